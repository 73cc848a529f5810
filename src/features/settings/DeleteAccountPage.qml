import QtQuick
import Orva

// The account-deletion screen ("/delete-account?email=..."): a warning with a button that e-mails
// a code, then the code entry. It draws its own background and owns its holder.
Item {
    id: root
    objectName: "deleteAccountPage"
    property string email
    readonly property DeleteAccountCubit cubit: ScreenHolders.deleteAccount(root, email)
    // The local error under the code field.
    property string codeError: ""

    Component.onDestruction: if (cubit) cubit.close()

    Connections {
        target: root.cubit
        function onStateChanged() {
            if (root.cubit.deleted) {
                AppToast.success(qsTr("Account deleted"))
                AppRouter.go("/login")
            }
        }
        function onErrorRaised(text) { AppToast.error(text) }
    }

    function submitCode() {
        const error = AuthValidation.validateCodeField(codeField.text)
        codeError = error < 0 ? "" : AuthValidation.errorText(error)
        if (error < 0)
            cubit.startConfirm(codeField.text.trim())
        else
            codeField.field.forceActiveFocus()
    }

    AppBackground {
        anchors.fill: parent
    }

    KeyboardDismiss {
        anchors.fill: parent

        SharedAppBar {
            id: bar
            title: qsTr("Delete account")
            showBack: true
        }

        Item {
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            Column {
                objectName: "confirmStep"
                visible: root.cubit && root.cubit.step === DeleteStep.Confirm
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 16
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: AccountIcons.warning
                    size: 56
                    color: Theme.error
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Delete this account?")
                    color: Theme.white
                    font.family: Theme.fontFamily
                    style: Theme.Headline
                    font.weight: Font.Bold
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("This action cannot be undone. All session data and tokens tied to your account will be permanently removed.")
                    color: Theme.white60
                    font.family: Theme.fontFamily
                    style: Theme.Body
                    wrapMode: Text.WordWrap
                }
                GlassSurface {
                    width: parent.width
                    height: 48
                    radius: 12
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 14
                        spacing: 10
                        Icon { glyph: AccountIcons.mail; size: 18; color: Theme.white70 }
                        AppText {
                            objectName: "emailText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.email
                            color: Theme.white
                            font.family: Theme.fontFamily
                            style: Theme.Body
                            textFormat: Text.PlainText
                        }
                    }
                }
                AppButton {
                    objectName: "sendCodeButton"
                    width: parent.width
                    fill: Theme.error
                    text: qsTr("Send confirmation code")
                    busy: root.cubit && root.cubit.loading
                    enabled: !(root.cubit && root.cubit.loading)
                    onClicked: root.cubit.startRequestOtp()
                }
            }

            Column {
                objectName: "otpStep"
                visible: root.cubit && root.cubit.step === DeleteStep.Otp
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 16
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Confirm deletion")
                    color: Theme.white
                    font.family: Theme.fontFamily
                    style: Theme.Headline
                    font.weight: Font.Bold
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("A 6-digit code was sent to %1").arg(root.email)
                    color: Theme.white60
                    font.family: Theme.fontFamily
                    style: Theme.Body
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
                AppTextField {
                    id: codeField
                    objectName: "codeField"
                    width: parent.width
                    hint: qsTr("6-digit code")
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
                    maximumLength: 6
                    enabled: !(root.cubit && root.cubit.loading)
                    errorText: root.codeError
                    onTextEdited: if (root.codeError !== "") root.codeError = ""
                    onSubmitted: root.submitCode()
                }
                AppButton {
                    objectName: "deleteButton"
                    width: parent.width
                    fill: Theme.error
                    text: qsTr("Permanently delete")
                    busy: root.cubit && root.cubit.loading
                    enabled: !(root.cubit && root.cubit.loading)
                    onClicked: root.submitCode()
                }
            }
        }
    }
}
