import QtQuick
import QtQuick.Layouts
import Orva

// The sign-up screen ("/register"): an e-mailed code first, then the details that create the account;
// Google sign-up with an optional invite code beside the first step.
AuthFlowPage {
    id: page
    objectName: "registerPage"
    readonly property RegisterCubit cubit: ScreenHolders.registration(page)
    readonly property LoginCubit googleCubit: ScreenHolders.login(page)
    // Field errors (-1: none) beside the e-mail's and the code's: nickname, password, invite, Google invite.
    property int nicknameError: -1
    property int passwordError: -1
    property int inviteError: -1
    property int googleInviteError: -1
    property string nicknameText
    property string passwordText
    property string inviteText
    property string googleInviteText

    title: qsTr("Create account")
    loading: cubit.loading
    currentStep: cubit.step === RegisterCubit.Details ? detailsStep : emailStep

    Component.onDestruction: {
        cubit.close()
        googleCubit.close()
    }

    Connections {
        target: page.cubit
        function onStateChanged() {
            if (page.cubit.success) {
                UpdateCubit.checkOnSignIn()
                AppRouter.go("/home")
            } else if (page.cubit.hasError) {
                AppToast.error(page.cubit.errorText)
            }
        }
    }
    Connections {
        target: page.googleCubit
        function onStateChanged() {
            const g = page.googleCubit
            if (g.status === LoginCubit.Success) {
                if (!g.userIsNew && page.googleInviteText.trim() !== "")
                    AppToast.info(qsTr("This account already exists, so your invite code wasn't recorded."))
                UpdateCubit.checkOnSignIn()
                AppRouter.go("/home")
            } else if (g.status === LoginCubit.Error) {
                if (g.hasLinkExistingEmail)
                    AppToast.info(qsTr("This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app."))
                else
                    AppToast.error(g.errorText)
            }
        }
    }

    function sendOtp() {
        if (loading)
            return
        emailError = AuthValidation.validateEmailField(emailText)
        if (emailError >= 0)
            focusField("emailField")
        else
            cubit.sendOtp(emailText.trim())
    }

    function onGoogle() {
        googleInviteError = AuthValidation.validateInviteCode(googleInviteText)
        if (googleInviteError >= 0)
            focusField("googleInviteField")
        else
            googleCubit.submitGoogle(googleInviteText.trim())
    }

    function submit() {
        if (loading)
            return
        codeError = AuthValidation.validateCodeField(codeText)
        nicknameError = AuthValidation.validateNickname(nicknameText)
        passwordError = AuthValidation.validatePassword(passwordText)
        inviteError = AuthValidation.validateInviteCode(inviteText)
        if (codeError >= 0)
            focusField("codeField")
        else if (nicknameError >= 0)
            focusField("nicknameField")
        else if (passwordError >= 0)
            focusField("passwordField")
        else if (inviteError >= 0)
            focusField("inviteField")
        else
            cubit.submit(codeText.trim(), inviteText.trim(), nicknameText.trim(), passwordText)
    }

    Component {
        id: emailStep
        ColumnLayout {
            id: step
            objectName: "registerEmailStep"
            required property RegisterPage host
            spacing: 14
            AuthHeading { text: qsTr("Enter your email") }
            AuthNote { text: qsTr("We will send a 6-digit code to verify your account") }
            AuthEmailField {
                Layout.fillWidth: true
                host: step.host
                hint: qsTr("Email")
                onSubmitted: step.host.sendOtp()
            }
            AppButton {
                objectName: "sendCodeButton"
                Layout.fillWidth: true
                text: qsTr("Send code")
                busy: step.host.loading
                enabled: !step.host.loading
                onClicked: step.host.sendOtp()
            }
            GoogleSignInButton {
                Layout.fillWidth: true
                supported: step.host.googleCubit.googleSupported
                busy: step.host.googleCubit.googleBusy
                disabled: step.host.loading || step.host.googleCubit.googleBusy
                onActivated: step.host.onGoogle()
                AppTextField {
                    objectName: "googleInviteField"
                    Layout.fillWidth: true
                    hint: qsTr("Invite code for Google (optional)")
                    enabled: !step.host.loading
                    text: step.host.googleInviteText
                    errorText: step.host.errorText(step.host.googleInviteError)
                    onTextEdited: (t) => {
                        step.host.googleInviteText = t
                        step.host.googleInviteError = AuthValidation.validateInviteCode(t)
                    }
                }
            }
        }
    }

    Component {
        id: detailsStep
        ColumnLayout {
            id: step
            objectName: "registerDetailsStep"
            required property RegisterPage host
            spacing: 14
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Icon {
                    glyph: "\ue151"
                    size: 20
                    color: Theme.accent
                }
                AppText {
                    objectName: "codeSentTo"
                    Layout.fillWidth: true
                    text: qsTr("Code sent to %1").arg(step.host.cubit ? step.host.cubit.email : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: Theme.textSecondary
                    style: Theme.Label
                }
                AuthTextButton {
                    objectName: "changeEmailButton"
                    text: qsTr("Change")
                    enabled: !step.host.loading
                    onClicked: step.host.cubit.resetToEmail()
                }
            }
            AuthCodeField {
                Layout.fillWidth: true
                host: step.host
                hint: qsTr("6-digit code")
                onSubmitted: step.host.focusField("nicknameField")
            }
            AppTextField {
                objectName: "nicknameField"
                Layout.fillWidth: true
                hint: qsTr("Nickname")
                enabled: !step.host.loading
                text: step.host.nicknameText
                errorText: step.host.errorText(step.host.nicknameError)
                onTextEdited: (t) => {
                    step.host.nicknameText = t
                    step.host.nicknameError = t === "" ? -1 : AuthValidation.validateNickname(t)
                }
                onSubmitted: step.host.focusField("passwordField")
            }
            AppTextField {
                objectName: "passwordField"
                Layout.fillWidth: true
                hint: qsTr("Password")
                obscure: true
                enabled: !step.host.loading
                text: step.host.passwordText
                errorText: step.host.errorText(step.host.passwordError)
                onTextEdited: (t) => {
                    step.host.passwordText = t
                    step.host.passwordError = t === "" ? -1 : AuthValidation.validatePassword(t)
                }
                onSubmitted: step.host.focusField("inviteField")
            }
            AppTextField {
                objectName: "inviteField"
                Layout.fillWidth: true
                hint: qsTr("Invite code (optional)")
                enabled: !step.host.loading
                text: step.host.inviteText
                errorText: step.host.errorText(step.host.inviteError)
                onTextEdited: (t) => {
                    step.host.inviteText = t
                    step.host.inviteError = AuthValidation.validateInviteCode(t)
                }
                onSubmitted: step.host.submit()
            }
            AppButton {
                objectName: "createAccountButton"
                Layout.fillWidth: true
                text: qsTr("Create account")
                busy: step.host.loading
                enabled: !step.host.loading
                onClicked: step.host.submit()
            }
        }
    }
}
