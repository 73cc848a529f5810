import QtQuick
import Orva

// "Link Mode": one row per proxy mode; a tap selects it on the connection holder (an unchanged
// mode is ignored there) and closes the sheet. Opened through Overlays.showAppSheet.
AppSheetContainer {
    id: root
    objectName: "proxyModeSheet"
    title: qsTr("Link Mode")
    readonly property int current: ConnectCubit.proxyMode
    readonly property var modes: [ProxyMode.Rule, ProxyMode.Global, ProxyMode.Direct]
    readonly property var modeNames: ["rule", "global", "direct"]

    Repeater {
        model: root.modes.length
        AppSheetOptionTile {
            required property int index
            objectName: "proxyMode_" + root.modeNames[index]
            title: HomeTexts.proxyModeLabel(root.modes[index], HomeTexts.revision)
            subtitle: HomeTexts.proxyModeDescription(root.modes[index], HomeTexts.revision)
            selected: root.current === root.modes[index]
            onTapped: {
                ConnectCubit.selectProxyMode(root.modes[index])
                if (root.sheet)
                    root.sheet.close(undefined)
            }
        }
    }
}
