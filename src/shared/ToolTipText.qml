import QtQuick
import Orva

// A small tooltip bubble below its parent (shown by the parent while hovered).
Rectangle {
    property alias text: label.text
    anchors.top: parent.bottom
    anchors.topMargin: 6
    anchors.horizontalCenter: parent.horizontalCenter
    width: label.implicitWidth + 16
    height: label.implicitHeight + 8
    radius: 6
    color: Theme.disabledFill
    border.width: 1
    border.color: Theme.white10
    z: 100
    AppText {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: Theme.textPrimary
        style: Theme.Small
    }
}
