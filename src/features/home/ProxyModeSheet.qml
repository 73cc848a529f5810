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

    function closeSheet() {
        if (root.sheet)
            root.sheet.close(undefined)
    }

    Repeater {
        model: root.modes.map((mode, i) => ({ mode: mode, name: root.modeNames[i] }))
        // After the tile's own handler has chosen the mode, the sheet closes.
        onItemAdded: (index, item) => item.tapped.connect(root.closeSheet)
        AppSheetOptionTile {
            id: modeTile
            required property var modelData
            readonly property int mode: modelData.mode
            objectName: "proxyMode_" + modelData.name
            title: HomeTexts.proxyModeLabel(modeTile.mode, HomeTexts.revision)
            subtitle: HomeTexts.proxyModeDescription(modeTile.mode, HomeTexts.revision)
            selected: ConnectCubit.proxyMode === modeTile.mode
            onTapped: ConnectCubit.selectProxyMode(modeTile.mode)
        }
    }
}
