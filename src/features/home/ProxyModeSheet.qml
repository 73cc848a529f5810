import QtQuick
import Orva

// "Link Mode": one row per proxy mode; a tap selects it on the connection holder (an unchanged
// mode is ignored there) and closes the sheet. Opened through Overlays.showAppSheet.
AppSheetContainer {
    id: root
    objectName: "proxyModeSheet"
    title: qsTr("Link Mode")
    property QtObject connectCubit: Kit.holder("ConnectCubit")
    readonly property int current: connectCubit ? connectCubit.proxyMode : 0
    readonly property var modeNames: ["rule", "global", "direct"]

    Repeater {
        model: 3
        AppSheetOptionTile {
            objectName: "proxyMode_" + root.modeNames[index]
            title: HomeTexts.proxyModeLabel(index, HomeTexts.revision)
            subtitle: HomeTexts.proxyModeDescription(index, HomeTexts.revision)
            selected: root.current === index
            onTapped: {
                if (root.connectCubit)
                    root.connectCubit.selectProxyModeByName(root.modeNames[index])
                if (root.sheet)
                    root.sheet.close(undefined)
            }
        }
    }
}
