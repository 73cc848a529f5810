import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// The filled primary button of the theme: green with black text, radius 10; grey when disabled.
// `busy` shows a small spinner in place of the label and takes no taps.
Item {
    id: root
    property string text
    property bool busy: false
    property color fill: Theme.accent
    property real radius: 10
    property real fontSize: 16
    signal clicked()
    implicitWidth: label.implicitWidth + 48
    implicitHeight: label.implicitHeight + 28
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.enabled ? root.fill : Theme.disabledFill
    }
    Text {
        id: label
        objectName: "buttonLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        visible: !root.busy
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.enabled ? "black" : Theme.textTertiary
        font.pixelSize: root.fontSize
        font.weight: Font.DemiBold
    }
    B.BusyIndicator {
        objectName: "buttonBusy"
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: root.busy
        running: root.busy
    }
    HoverOverlay { radius: root.radius; active: root.enabled && !root.busy; visible: active }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled && !root.busy
        onClicked: root.clicked()
    }
    Keys.onReturnPressed: if (enabled && !busy) clicked()
    Keys.onSpacePressed: if (enabled && !busy) clicked()
}
