import QtQuick
import Orva

// A small check box and its label; a tap anywhere on the row runs the action. Without an action
// (`interactive` false) it ignores taps and shows no hover highlight.
Item {
    id: root
    objectName: "rememberMe"
    property bool value: false
    property string label
    property bool interactive: true
    signal toggled()

    implicitWidth: row.implicitWidth + 8
    implicitHeight: Math.max(32, row.implicitHeight + 8)

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 4
        spacing: 8
        Rectangle {
            objectName: "rememberMeBox"
            width: 18
            height: 18
            radius: 4
            anchors.verticalCenter: parent.verticalCenter
            color: root.value ? Theme.accent : Theme.transparent
            border.width: root.value ? 0 : 1
            border.color: Theme.alpha(Theme.textPrimary, Theme.checkboxBorderTint)
            Icon {
                anchors.centerIn: parent
                visible: root.value
                glyph: "\ue5ca"
                size: 14
                color: Theme.black
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            color: Theme.textSecondary
            style: Theme.Label
        }
    }
    HoverOverlay { radius: 8; active: root.interactive; visible: active }
    TapHandler {
        enabled: root.interactive
        onTapped: root.toggled()
    }
}
