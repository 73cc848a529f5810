import QtQuick
import QtQuick.Controls
import Orva

// Overrides the service API's base address; a successful save ends the client so that the next
// start uses it. A tap outside or Cancel closes it and changes nothing.
Item {
    id: root
    objectName: "baseUrlDialog"
    readonly property DevMenuController controller: DiagnosticsScreens.devMenu(root)
    property string error: ""

    function close() { root.destroy() }
    function save() {
        const message = controller.save(field.text)
        if (message !== "")
            root.error = message
        // A successful save closes the dialog once the controller is restarting; a change of service
        // origin first deletes the tokens, and the dialog stays open until that is done.
    }

    Connections {
        target: root.controller
        function onSaveFailed(message) { root.error = message }
        function onStateChanged() {
            if (root.controller.restarting) {
                root.visible = false
                root.close()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.pageBase, Theme.backdropTint)
        MouseArea { anchors.fill: parent; onClicked: root.close() }
    }
    Rectangle {
        id: box
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 460)
        height: content.height + 48
        radius: 16
        color: Theme.surface
        MouseArea { anchors.fill: parent }
        Column {
            id: content
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 12
            AppText {
                text: "Change Base URL API"
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Title
            }
            Column {
                width: parent.width
                spacing: 4
                TextField {
                    id: field
                    objectName: "baseUrlField"
                    width: parent.width
                    text: root.controller.effectiveBaseUrl
                    placeholderText: root.controller.builtInBaseUrl
                    placeholderTextColor: Theme.textTertiary
                    color: Theme.textPrimary
                    font.family: Theme.monoFontFamily
                    font.pixelSize: Theme.labelSize
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                    selectByMouse: true
                    background: Rectangle {
                        color: Theme.transparent
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: root.error !== "" ? Theme.error : Theme.inputBorder }
                    }
                    onTextEdited: if (root.error !== "") root.error = ""
                    onAccepted: root.save()
                }
                AppText {
                    objectName: "baseUrlError"
                    visible: root.error !== ""
                    width: parent.width
                    text: root.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.error
                    font.family: Theme.fontFamily
                    style: Theme.Small
                }
            }
            AppText {
                width: parent.width
                text: "Leave blank to clear the override and fall back to the environment value. The app must restart to apply."
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textTertiary
                font.family: Theme.fontFamily
                style: Theme.Small
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                DiagnosticsActionPill {
                    objectName: "baseUrlCancel"
                    glyph: ""
                    label: "Cancel"
                    accent: Theme.textSecondary
                    onTapped: root.close()
                }
                DiagnosticsActionPill {
                    objectName: "baseUrlSave"
                    glyph: ""
                    label: "Save & Restart"
                    onTapped: root.save()
                }
            }
        }
    }
}
