import QtQuick
import Orva

// The filled primary button of the theme: green with black text, radius 10; grey when disabled.
// `busy` shows a small spinner in place of the label and takes no taps. The outlined and tinted
// row buttons of the account screens are the same button with their own colours, an optional
// icon, the kit's progress ring while busy and a fade instead of grey while disabled.
Item {
    id: root
    property string text
    property bool busy: false
    property color fill: Theme.accent
    property real radius: 10
    property real fontSize: 16
    property int fontWeight: Font.DemiBold
    property color textColor: Theme.black
    property color borderColor: Theme.transparent
    property real borderWidth: 0
    property string glyph: ""
    property bool fadeWhenDisabled: false
    property bool ringWhenBusy: false
    property color busyColor: Theme.accent
    property real busySize: 20
    readonly property bool looksEnabled: enabled || fadeWhenDisabled
    signal clicked()
    implicitWidth: content.implicitWidth + 48
    implicitHeight: label.implicitHeight + 28
    activeFocusOnTab: true
    opacity: fadeWhenDisabled && !enabled ? Theme.disabledButtonOpacity : 1

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.looksEnabled ? root.fill : Theme.disabledFill
        border.width: root.borderWidth
        border.color: root.borderColor
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        visible: !root.busy
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.glyph !== ""
            glyph: root.glyph
            size: 18
            color: root.textColor
        }
        AppText {
            id: label
            objectName: "buttonLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 16)
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.looksEnabled ? root.textColor : Theme.textTertiary
            font.pixelSize: root.fontSize
            font.weight: root.fontWeight
        }
    }
    // By URL, so the controls library behind the spinner loads with the first busy button only.
    Loader {
        anchors.centerIn: parent
        active: root.busy && !root.ringWhenBusy
        source: "qrc:/Orva/shared/AppButtonBusy.qml"
    }
    AppProgressRing {
        anchors.centerIn: parent
        width: root.busySize
        height: root.busySize
        color: root.busyColor
        visible: root.busy && root.ringWhenBusy
        running: visible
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
