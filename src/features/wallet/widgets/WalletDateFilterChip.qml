import QtQuick
import Orva

// The calendar button of the history filters: the range when one is set (active, green), else
// the caller's "Select time".
Rectangle {
    id: root
    property string label
    property bool active: false
    signal tapped()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    radius: 17
    color: active ? Theme.alpha(Theme.accent, Theme.selectedTint) : Theme.transparent
    border.width: 1
    border.color: active ? Theme.accent : Theme.white30

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            glyph: WalletIcons.of("calendar")
            size: 16
            color: root.active ? Theme.accent : Theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            objectName: "dateChipLabel"
            text: root.label
            color: root.active ? Theme.accent : Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Label
            font.weight: root.active ? Font.DemiBold : Font.Medium
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    HoverOverlay { anchors.fill: parent; radius: root.radius }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.tapped() }
}
