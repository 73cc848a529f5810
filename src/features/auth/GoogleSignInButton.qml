import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Orva

// "or" divider, an optional input (the children given, e.g. an invite-code field) and the outlined
// "Continue with Google" button. Nothing at all when Google sign-in is not configured.
ColumnLayout {
    id: root
    objectName: "googleSignIn"
    property bool supported: false
    property bool busy: false
    property bool disabled: false
    default property alias input: inputSlot.data
    signal activated()

    visible: supported
    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        visible: root.supported
        spacing: 12
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.alpha(Theme.textPrimary, Theme.dividerLineTint) }
        AppText {
            text: qsTr("or")
            textFormat: Text.PlainText
            color: Theme.textTertiary
            style: Theme.Label
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.alpha(Theme.textPrimary, Theme.dividerLineTint) }
    }

    ColumnLayout {
        id: inputSlot
        Layout.fillWidth: true
        visible: root.supported && children.length > 0
    }

    Item {
        id: button
        objectName: "googleButton"
        Layout.fillWidth: true
        visible: root.supported
        implicitHeight: 48
        enabled: !root.disabled
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Theme.transparent
            border.width: 1
            border.color: button.enabled ? Theme.white24 : Theme.white08
        }
        Row {
            anchors.centerIn: parent
            spacing: 10
            Item {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                // The Google mark, drawn as its blue "G".
                AppText {
                    objectName: "googleLogo"
                    anchors.centerIn: parent
                    visible: !root.busy
                    text: "G"
                    color: Theme.googleBlue
                    style: Theme.TitleSmall
                    font.weight: Font.Bold
                }
                B.BusyIndicator {
                    objectName: "googleBusy"
                    anchors.fill: parent
                    visible: root.busy
                    running: root.busy
                    palette.dark: Theme.accent
                }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Continue with Google")
                textFormat: Text.PlainText
                color: button.enabled ? Theme.textPrimary : Theme.textTertiary
                style: Theme.BodyLarge
                font.weight: Font.DemiBold
            }
        }
        HoverOverlay { radius: 10; active: button.enabled; visible: active }
        TapHandler {
            enabled: button.enabled
            onTapped: root.activated()
        }
    }
}
