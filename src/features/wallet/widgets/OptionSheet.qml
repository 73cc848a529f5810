import QtQuick
import Orva

// A sheet of options (tokens or networks); closes with the tapped option's index.
AppSheetContainer {
    id: root
    property var options: []   // [{title, subtitle, symbol, iconUrl, selected}]
    property bool withIcons: false
    signal done(var result)

    Repeater {
        model: root.options
        onItemAdded: (index, item) => {
            item.withIcon = Qt.binding(() => root.withIcons)
            item.tapped.connect(() => root.done(index))
        }
        AppSheetOptionTile {
            id: optionTile
            required property var modelData
            required property int index
            // Set by the sheet: whether its options show a token's logo.
            property bool withIcon: false
            objectName: "sheetOption"
            width: parent ? parent.width : 300
            title: modelData.title || ""
            subtitle: modelData.subtitle || ""
            selected: !!modelData.selected
            leading: withIcon ? tokenIcon : null
            // Fetches no logo while unused.
            readonly property Item tokenIcon: TokenIcon {
                size: 32
                symbol: optionTile.modelData.symbol || ""
                iconUrl: optionTile.withIcon ? optionTile.modelData.iconUrl || "" : ""
            }
        }
    }
}
