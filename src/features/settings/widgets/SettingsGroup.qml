import QtQuick
import Orva

// A titled group of settings rows on one glass card, with a thin divider between neighbours.
// Rows that are not visible take no place and get no divider.
//   SettingsGroup { title: qsTr("Account"); SettingsRowTile { ... } SettingsRowTile { ... } }
Column {
    id: root
    property string title
    default property alias rows: list.data
    spacing: 8
    width: parent ? parent.width : 400

    function updateDividers() {
        let first = true
        let last = null
        for (let i = 0; i < list.children.length; ++i) {
            const row = list.children[i]
            if (row.dividerAbove === undefined || !row.visible)
                continue
            row.dividerAbove = !first
            row.lastInGroup = false
            first = false
            last = row
        }
        // The last row rounds its hover highlight to the card's bottom corners.
        if (last)
            last.lastInGroup = true
    }

    AppText {
        objectName: "groupTitle"
        visible: root.title !== ""
        x: 6
        text: root.title.toUpperCase()
        color: Theme.white40
        font.family: Theme.fontFamily
        style: Theme.Small
        font.weight: Font.DemiBold
        font.letterSpacing: 1.2
        textFormat: Text.PlainText
    }

    GlassCard {
        width: root.width
        height: list.implicitHeight
        radius: 18
        Column {
            id: list
            width: parent.width
            onChildrenChanged: root.updateDividers()
        }
    }

    Component.onCompleted: updateDividers()
}
