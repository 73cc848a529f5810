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
        AppSheetOptionTile {
            id: optionTile
            required property var modelData
            required property int index
            objectName: "sheetOption"
            width: parent ? parent.width : 300
            title: modelData.title || ""
            subtitle: modelData.subtitle || ""
            selected: !!modelData.selected
            leading: root.withIcons ? tokenIcon : null
            onTapped: root.done(index)
            Component {
                id: tokenIcon
                TokenIcon { size: 32; symbol: optionTile.modelData.symbol || ""; iconUrl: optionTile.modelData.iconUrl || "" }
            }
        }
    }
}
