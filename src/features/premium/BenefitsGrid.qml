import QtQuick
import Orva

// The four built-in benefits, two per row; both tiles of a row take the taller height.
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
    property real rowHeight: 96
    Repeater {
        model: grid.benefits
        GlassSurface {
            width: grid.tileWidth
            height: Math.max(grid.rowHeight, tile.implicitHeight + 28)
            Column {
                id: tile
                x: 12
                y: 14
                width: parent.width - 24
                spacing: 8
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: PremiumStyle.benefitIcon(modelData.icon)
                    size: 26
                    color: Theme.accent
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.text
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: PremiumStyle.small
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
