import QtQuick
import Orva

// The four built-in benefits, two per row; every tile takes the tallest tile's height, so both
// tiles of a row line up in every language.
Grid {
    id: grid
    objectName: "benefitsGrid"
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
            objectName: "benefitTile"
            required property var modelData
            // A tile sits in the grid itself and takes its size from it.
            readonly property BenefitsGrid host: parent as BenefitsGrid
            readonly property real needed: tile.implicitHeight + 28
            width: host ? host.tileWidth : 0
            height: host ? host.rowHeight : 0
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
