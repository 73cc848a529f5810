import QtQuick
import Orva

// The chosen payment token: its icon, its symbol and a down arrow; a tap opens the token picker.
GlassCard {
    id: button
    property string symbol
    property string iconUrl
    radius: 12
    tappable: true
    implicitHeight: 56

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        TokenIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: 28
            symbol: button.symbol
            iconUrl: button.iconUrl
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            style: Theme.BodyLarge
            text: button.symbol
            textFormat: Text.PlainText
            font.weight: Font.DemiBold
        }
    }
    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.chevronDown
        size: 20
        color: Theme.textSecondary
    }
}
