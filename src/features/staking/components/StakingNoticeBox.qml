import QtQuick
import Orva

// A tinted box with an icon and one sentence: amber for a warning, accent for information.
Rectangle {
    id: box
    property string text
    property bool warning: true
    readonly property color tone: warning ? Theme.warning : Theme.accent
    width: parent ? parent.width : 300
    implicitHeight: line.implicitHeight + 24
    radius: 10
    color: Theme.alpha(tone, Theme.noticeTint)
    border.color: Theme.alpha(tone, Theme.noticeBorderTint)
    border.width: 1

    Icon {
        id: icon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: box.warning ? Icons.warningTriangle : Icons.infoCircle
        size: 18
        color: box.tone
    }
    AppText {
        id: line
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        style: Theme.Body
        text: box.text
        color: box.tone
        wrapMode: Text.Wrap
    }
}
