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
        model: root.modes.map((mode, i) => ({ mode: mode, name: root.modeNames[i] }))
        AppSheetOptionTile {
            id: modeTile
            required property var modelData
            readonly property int mode: modelData.mode
            objectName: "proxyMode_" + modelData.name
            title: HomeTexts.proxyModeLabel(modeTile.mode, HomeTexts.revision)
            subtitle: HomeTexts.proxyModeDescription(modeTile.mode, HomeTexts.revision)
            selected: ConnectCubit.proxyMode === modeTile.mode
            onTapped: {
                ConnectCubit.selectProxyMode(modeTile.mode)
                if (root.sheet)
                    root.sheet.close(undefined)
            }
        }
    }
}
