import QtQuick
import Orva

// A secondary button: transparent with a thin light border and light text.
Item {
    id: root
    property string text
    property color textColor: Theme.textPrimary
    signal clicked()
    implicitWidth: label.implicitWidth + 40
    implicitHeight: label.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.transparent
        border.width: 1
        border.color: root.enabled ? Theme.white24 : Theme.white08
    }
    AppText {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.enabled ? root.textColor : Theme.textTertiary
        style: Theme.Body
        font.weight: Font.DemiBold
    }
    HoverOverlay { radius: 10; active: root.enabled }
    MouseArea { anchors.fill: parent; enabled: root.enabled; onClicked: root.clicked() }
}
