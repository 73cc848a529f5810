import QtQuick
import QtQuick.Layouts
import Orva

// Password reset ("/forgot-password") and change ("/change-password?email=..."): the e-mail, the
// new password, then the e-mailed code. In change mode the e-mail step is skipped and success
// closes the screen with true, after which the settings screen signs the user out.
AuthFlowPage {
    id: page
    objectName: "forgotPasswordPage"
    property string email
    readonly property ForgotPasswordCubit cubit: ScreenHolders.forgotPassword(page)
    readonly property bool changeMode: email !== ""
    // Field errors (-1: none) beside the e-mail's and the code's: new password, confirmation.
    property int passwordError: -1
    property int confirmError: -1
    property string passwordText
    property string confirmText

    title: changeMode ? qsTr("Change password") : qsTr("Reset password")
    loading: cubit.loading
    currentStep: cubit.step === ForgotPasswordCubit.Otp ? otpStep
               : cubit.step === ForgotPasswordCubit.NewPassword ? passwordStep : emailStep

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

    Component {
        id: emailStep
        ColumnLayout {
            id: step
            objectName: "forgotEmailStep"
            required property ForgotPasswordPage host
            spacing: 14
            AuthHeading { text: qsTr("Forgot password?") }
            AuthNote { text: qsTr("Enter the email tied to your account") }
            AuthEmailField {
                Layout.fillWidth: true
                host: step.host
                hint: qsTr("Email")
                onSubmitted: step.host.submitEmail()
            }
            AppButton {
                objectName: "continueButton"
                Layout.fillWidth: true
                text: qsTr("Continue")
                enabled: !step.host.loading
                onClicked: step.host.submitEmail()
            }
        }
    }

    Component {
        id: passwordStep
        ColumnLayout {
            id: step
            objectName: "forgotPasswordStep"
            required property ForgotPasswordPage host
            spacing: 14
            AuthHeading { text: qsTr("Choose a new password") }
            AppTextField {
                objectName: "newPasswordField"
                Layout.fillWidth: true
                hint: qsTr("New password")
                obscure: true
                enabled: !step.host.loading
                text: step.host.passwordText
                errorText: step.host.errorText(step.host.passwordError)
                onTextEdited: (t) => {
                    step.host.passwordText = t
                    step.host.passwordError = t === "" ? -1 : AuthValidation.validateNewPassword(t)
                    if (step.host.confirmText !== "")
                        step.host.confirmError = AuthValidation.validateConfirmPassword(step.host.confirmText, t)
                }
                onSubmitted: step.host.focusField("confirmPasswordField")
            }
            AppTextField {
                objectName: "confirmPasswordField"
                Layout.fillWidth: true
                hint: qsTr("Confirm password")
                obscure: true
                enabled: !step.host.loading
                text: step.host.confirmText
                errorText: step.host.errorText(step.host.confirmError)
                onTextEdited: (t) => {
                    step.host.confirmText = t
                    step.host.confirmError = t === "" ? -1 : AuthValidation.validateConfirmPassword(t, step.host.passwordText)
                }
                onSubmitted: step.host.submitPassword()
            }
            AppButton {
                objectName: "sendCodeButton"
                Layout.fillWidth: true
                text: qsTr("Send code")
                busy: step.host.loading
                enabled: !step.host.loading
                onClicked: step.host.submitPassword()
            }
            AuthTextButton {
                objectName: "backButton"
                Layout.alignment: Qt.AlignHCenter
                visible: !step.host.changeMode
                text: qsTr("Back")
                enabled: !step.host.loading
                onClicked: step.host.cubit.back()
            }
        }
    }

    Component {
        id: otpStep
        ColumnLayout {
            id: step
            objectName: "forgotOtpStep"
            required property ForgotPasswordPage host
            spacing: 14
            AuthHeading { text: qsTr("Enter verification code") }
            AuthNote {
                objectName: "codeSentTo"
                text: qsTr("Code sent to %1").arg(step.host.cubit ? step.host.cubit.email : "")
            }
            AuthCodeField {
                Layout.fillWidth: true
                host: step.host
                hint: qsTr("6-digit code")
                onSubmitted: step.host.submitCode()
            }
            AppButton {
                objectName: "resetPasswordButton"
                Layout.fillWidth: true
                text: qsTr("Reset password")
                busy: step.host.loading
                enabled: !step.host.loading
                onClicked: step.host.submitCode()
            }
            AuthTextButton {
                objectName: "backButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Back")
                enabled: !step.host.loading
                onClicked: step.host.cubit.back()
            }
        }
    }
}
