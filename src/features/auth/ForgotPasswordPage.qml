import QtQuick
import QtQuick.Layouts
import Orva

// Password reset ("/forgot-password") and change ("/change-password?email=..."): the e-mail, the
// new password, then the e-mailed code. In change mode the e-mail step is skipped and success
// closes the screen with true, after which the settings screen signs the user out.
Item {
    id: page
    objectName: "forgotPasswordPage"
    property string email
    readonly property ForgotPasswordCubit cubit: ScreenHolders.forgotPassword(page)
    readonly property bool changeMode: email !== ""
    // Field errors (-1: none): e-mail, new password, confirmation, code.
    property int emailError: -1
    property int passwordError: -1
    property int confirmError: -1
    property int codeError: -1
    property string emailText
    property string passwordText
    property string confirmText
    property string codeText
    readonly property bool loading: cubit.loading
    readonly property int step: cubit.step

    Component.onCompleted: {
        if (changeMode)
            cubit.skipToNewPassword(email)
    }
    Component.onDestruction: {
        cubit.close()
    }

    Connections {
        target: page.cubit
        function onStateChanged() {
            if (page.cubit.success) {
                if (page.changeMode) {
                    AppToast.success(qsTr("Password changed"))
                    AppRouter.pop(true)
                } else {
                    AppToast.success(qsTr("Password reset successful"))
                    AppRouter.go("/login")
                }
            } else if (page.cubit.hasError) {
                AppToast.error(page.cubit.errorText)
            }
        }
    }

    function submitEmail() {
        if (loading)
            return
        emailError = AuthValidation.validateEmailField(emailText)
        if (emailError >= 0)
            focusField("emailField")
        else
            cubit.enterEmail(emailText.trim())
    }

    function submitPassword() {
        if (loading)
            return
        passwordError = AuthValidation.validateNewPassword(passwordText)
        confirmError = AuthValidation.validateConfirmPassword(confirmText, passwordText)
        if (passwordError >= 0)
            focusField("newPasswordField")
        else if (confirmError >= 0)
            focusField("confirmPasswordField")
        else
            cubit.sendOtp(confirmText, passwordText)
    }

    function submitCode() {
        if (loading)
            return
        codeError = AuthValidation.validateCodeField(codeText)
        if (codeError >= 0)
            focusField("codeField")
        else
            cubit.confirm(codeText.trim())
    }

    function focusField(name) {
        const field = findChild(stepLoader.item, name)
        if (field)
            field.forceFieldFocus()
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChild(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function errorText(code) {
        return code >= 0 ? AuthValidation.errorText(code, AuthValidation.revision) : ""
    }

    component Heading: AppText {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.textPrimary
        style: Theme.Headline
        font.weight: Font.Bold
    }
    component Note: AppText {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        style: Theme.Body
    }

    AppBackground {
        anchors.fill: parent
    }

    SharedAppBar {
        id: bar
        title: page.changeMode ? qsTr("Change password") : qsTr("Reset password")
        showBack: true
    }

    KeyboardDismiss {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        AuthForm {
            anchors.fill: parent
            Loader {
                id: stepLoader
                Layout.fillWidth: true
                sourceComponent: page.step === ForgotPasswordCubit.Otp ? otpStep
                               : page.step === ForgotPasswordCubit.NewPassword ? passwordStep : emailStep
            }
        }
    }

    Component {
        id: emailStep
        ColumnLayout {
            objectName: "forgotEmailStep"
            spacing: 14
            Heading { text: qsTr("Forgot password?") }
            Note { text: qsTr("Enter the email tied to your account") }
            AppTextField {
                objectName: "emailField"
                Layout.fillWidth: true
                hint: qsTr("Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                enabled: !page.loading
                text: page.emailText
                errorText: page.errorText(page.emailError)
                onTextEdited: (t) => {
                    page.emailText = t
                    page.emailError = t === "" ? -1 : AuthValidation.validateEmailField(t)
                }
                onSubmitted: page.submitEmail()
            }
            AppButton {
                objectName: "continueButton"
                Layout.fillWidth: true
                text: qsTr("Continue")
                enabled: !page.loading
                onClicked: page.submitEmail()
            }
        }
    }

    Component {
        id: passwordStep
        ColumnLayout {
            objectName: "forgotPasswordStep"
            spacing: 14
            Heading { text: qsTr("Choose a new password") }
            AppTextField {
                objectName: "newPasswordField"
                Layout.fillWidth: true
                hint: qsTr("New password")
                obscure: true
                enabled: !page.loading
                text: page.passwordText
                errorText: page.errorText(page.passwordError)
                onTextEdited: (t) => {
                    page.passwordText = t
                    page.passwordError = t === "" ? -1 : AuthValidation.validateNewPassword(t)
                    if (page.confirmText !== "")
                        page.confirmError = AuthValidation.validateConfirmPassword(page.confirmText, t)
                }
                onSubmitted: page.focusField("confirmPasswordField")
            }
            AppTextField {
                objectName: "confirmPasswordField"
                Layout.fillWidth: true
                hint: qsTr("Confirm password")
                obscure: true
                enabled: !page.loading
                text: page.confirmText
                errorText: page.errorText(page.confirmError)
                onTextEdited: (t) => {
                    page.confirmText = t
                    page.confirmError = t === "" ? -1 : AuthValidation.validateConfirmPassword(t, page.passwordText)
                }
                onSubmitted: page.submitPassword()
            }
            AppButton {
                objectName: "sendCodeButton"
                Layout.fillWidth: true
                text: qsTr("Send code")
                busy: page.loading
                enabled: !page.loading
                onClicked: page.submitPassword()
            }
            AuthTextButton {
                objectName: "backButton"
                Layout.alignment: Qt.AlignHCenter
                visible: !page.changeMode
                text: qsTr("Back")
                enabled: !page.loading
                onClicked: page.cubit.back()
            }
        }
    }

    Component {
        id: otpStep
        ColumnLayout {
            objectName: "forgotOtpStep"
            spacing: 14
            Heading { text: qsTr("Enter verification code") }
            Note {
                objectName: "codeSentTo"
                text: qsTr("Code sent to %1").arg(page.cubit ? page.cubit.email : "")
            }
            AppTextField {
                id: codeField
                objectName: "codeField"
                Layout.fillWidth: true
                hint: qsTr("6-digit code")
                inputMethodHints: Qt.ImhDigitsOnly
                enabled: !page.loading
                text: page.codeText
                errorText: page.errorText(page.codeError)
                onTextEdited: (t) => {
                    const kept = AuthValidation.sanitizeCode(t)
                    if (kept !== t)
                        codeField.text = kept
                    page.codeText = kept
                    page.codeError = -1
                }
                onSubmitted: page.submitCode()
            }
            AppButton {
                objectName: "resetPasswordButton"
                Layout.fillWidth: true
                text: qsTr("Reset password")
                busy: page.loading
                enabled: !page.loading
                onClicked: page.submitCode()
            }
            AuthTextButton {
                objectName: "backButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Back")
                enabled: !page.loading
                onClicked: page.cubit.back()
            }
        }
    }
}
