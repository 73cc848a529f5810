import QtQuick
import Orva

// One payment method: the token icon, title and subtitle; outlined in the accent when chosen.
GlassCard {
    id: tile
    property string title
    property string subtitle
    property string symbol
    property string iconUrl
    property bool selected: false
    tappable: true
    width: Math.max(96, content.implicitWidth + 28)
    height: 56
    borderColor: selected ? Theme.accent : Theme.glassBorder
    Row {
        id: content
        x: 14
        height: 56
        spacing: 10
        TokenIcon {
            objectName: "paymentMethodLogo"
            anchors.verticalCenter: parent.verticalCenter
            size: 24
            symbol: tile.symbol
            iconUrl: tile.iconUrl
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                text: tile.title
                textFormat: Text.PlainText
                color: tile.selected ? Theme.accent : Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Body
                font.weight: Font.Bold
            }
            AppText {
                visible: tile.subtitle.length > 0
                text: tile.subtitle
                textFormat: Text.PlainText
                color: tile.selected ? Theme.accent : Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Small
            }
        }
    }
}
