import QtQuick
import Orva

// "Link Mode": one row per proxy mode; a tap selects it on the connection holder (an unchanged
// mode is ignored there) and closes the sheet. Opened through Overlays.showAppSheet.
AppSheetContainer {
    id: root
    objectName: "proxyModeSheet"
    title: qsTr("Link Mode")
    readonly property int current: ConnectCubit.proxyMode
    readonly property var modeNames: ["rule", "global", "direct"]

    Repeater {
        model: 3
        AppSheetOptionTile {
            objectName: "proxyMode_" + root.modeNames[index]
            title: HomeTexts.proxyModeLabel(index)
            subtitle: HomeTexts.proxyModeDescription(index)
            selected: root.current === index
            onTapped: {
                ConnectCubit.selectProxyModeByName(root.modeNames[index])
                if (root.sheet)
                    root.sheet.close(undefined)
            }
        }
    }
}
