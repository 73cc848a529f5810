import QtQuick
import Orva

// The four built-in benefits, two per row; every tile takes the tallest tile's height, so both
// tiles of a row line up in every language.
Grid {
    id: grid
    columns: 2
    spacing: 12
    readonly property var benefits: [
        { icon: "zap", text: qsTr("Unlimited high-speed bandwidth") },
        { icon: "globe", text: qsTr("Access to all premium nodes") },
        { icon: "shield", text: qsTr("Military-grade encryption") },
        { icon: "crown", text: qsTr("Priority connection & support") }
    ]
    readonly property real tileWidth: (width - spacing) / 2
    readonly property real rowHeight: {
        let h = 96
        for (let i = 0; i < tiles.count; ++i) {
            const t = tiles.itemAt(i)
            if (t)
                h = Math.max(h, t.needed)
        }
        return h
    }
    Repeater {
        id: tiles
        model: grid.benefits
        GlassSurface {
            id: benefitTile
            required property var modelData
            readonly property real needed: tile.implicitHeight + 28
            width: grid.tileWidth
            height: grid.rowHeight
            Column {
                id: tile
                x: 12
                y: 14
                width: parent.width - 24
                spacing: 8
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: Icons.benefitIcon(benefitTile.modelData.icon)
                    size: 26
                    color: Theme.accent
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: benefitTile.modelData.text
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    style: Theme.Label
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
