import QtQuick
import Orva

// A round minus or plus of the quantity picker; inactive it is dimmed and shows no hover.
Rectangle {
    id: button
    property string glyphText
    property bool active: true
    signal tapped()
    width: 44
    height: 44
    radius: 22
    color: Theme.white06
    border.color: Theme.glassBorder
    border.width: 1
    opacity: active ? 1 : Theme.atLimitOpacity

    AppText {
        anchors.centerIn: parent
        style: Theme.Title
        text: button.glyphText
        color: Theme.textPrimary
    }
    HoverOverlay { anchors.fill: parent; radius: 22; active: button.active }
    MouseArea {
        anchors.fill: parent
        enabled: button.active
        cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.tapped()
    }
}
