import QtQuick
import Orva

// A text-only button of the account screens ("Forgot password?", "Sign up", "Change", "Back").
Item {
    id: root
    property string text
    property color color: Theme.accent
    signal clicked()
    implicitWidth: label.implicitWidth + 12
    implicitHeight: Math.max(32, label.implicitHeight + 8)
    AppText {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.enabled ? root.color : Theme.textTertiary
        style: Theme.Label
        font.weight: Font.DemiBold
    }
    HoverOverlay { radius: 8; active: root.enabled; visible: active }
    TapHandler {
        enabled: root.enabled
        onTapped: root.clicked()
    }
}
