import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// The outlined text field of the theme (radius 10, grey border, green when focused, red with an
// error line under it when `errorText` is not empty). With `obscure` and no `suffix`, an eye button
// shows and hides the text; the text starts hidden. `suffix` is an item written where the field is
// used (`suffix: Icon { glyph: Icons.search }`), shown at the right inside the border.
//   AppTextField { hint: qsTr("Password"); obscure: true; errorText: form.passwordError
//                  onTextEdited: (t) => cubit.setPassword(t); onSubmitted: (t) => cubit.submit() }
Item {
    id: root
    property alias text: input.text
    property string hint
    property bool obscure: false
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    property alias maximumLength: input.maximumLength
    property alias field: input
    property string errorText
    property Item suffix: null
    // Starts from `obscure` the first time it is needed; flipped by the eye button.
    property bool obscured: false
    Component.onCompleted: obscured = obscure
    readonly property bool hasError: errorText !== ""
    signal textEdited(string text)
    signal submitted(string text)

    implicitWidth: 320
    implicitHeight: box.height + (hasError ? 6 + errorLine.implicitHeight : 0)

    function forceFieldFocus() { input.forceActiveFocus() }

    Rectangle {
        id: box
        width: parent.width
        height: Math.max(48, input.implicitHeight + 28)
        radius: 10
        color: Theme.transparent
        border.width: root.hasError || input.activeFocus ? 1.4 : 1
        border.color: root.hasError ? Theme.error : input.activeFocus ? Theme.accent : Theme.inputBorder

        B.TextField {
            id: input
            objectName: "textInput"
            anchors.left: parent.left
            anchors.right: suffixSlot.left
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 16
            rightPadding: suffixSlot.filled ? 4 : 16
            topPadding: 14
            bottomPadding: 14
            background: null
            enabled: root.enabled
            color: Theme.textPrimary
            placeholderText: root.hint
            placeholderTextColor: Theme.textTertiary
            selectionColor: Theme.alpha(Theme.accent, Theme.textSelectionTint)
            selectedTextColor: Theme.textPrimary
            font.pixelSize: Theme.bodyLargeSize
            selectByMouse: true
            echoMode: root.obscured ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            onTextEdited: root.textEdited(text)
            onAccepted: root.submitted(text)
        }

        AppSlot {
            id: suffixSlot
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            item: root.suffix !== null ? root.suffix : root.obscure ? eye : null
        }
    }

    // The eye button stands in the suffix slot of an obscured field without a suffix of its own.
    readonly property Item obscureToggle: Item {
        id: eye
        objectName: "obscureToggle"
        width: 40
        height: 40
        Icon {
            objectName: "obscureIcon"
            anchors.centerIn: parent
            glyph: root.obscured ? Icons.eyeOff : Icons.eyeOpen
            size: 20
            color: Theme.textSecondary
        }
        HoverOverlay { radius: 10 }
        MouseArea { anchors.fill: parent; onClicked: root.obscured = !root.obscured }
    }

    AppText {
        id: errorLine
        objectName: "errorText"
        visible: root.hasError
        anchors.top: box.bottom
        anchors.topMargin: 6
        width: parent.width
        text: root.errorText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.error
        style: Theme.Small
    }
}
