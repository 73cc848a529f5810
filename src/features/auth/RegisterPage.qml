import QtQuick
import QtQuick.Layouts
import Orva

// The sign-up screen ("/register"): an e-mailed code first, then the details that create the account;
// Google sign-up with an optional invite code beside the first step.
Item {
    id: page
    objectName: "registerPage"
    readonly property RegisterCubit cubit: ScreenHolders.registration(page)
    readonly property LoginCubit googleCubit: ScreenHolders.login(page)
    // Field errors (-1: none), in the order e-mail, code, nickname, password, invite, Google invite.
    property int emailError: -1
    property int codeError: -1
    property int nicknameError: -1
    property int passwordError: -1
    property int inviteError: -1
    property int googleInviteError: -1
    // The inputs live here so that they keep their text across the steps.
    property string emailText
    property string codeText
    property string nicknameText
    property string passwordText
    property string inviteText
    property string googleInviteText
    readonly property bool loading: cubit.loading
    readonly property bool detailsStep: cubit.step === RegisterCubit.Details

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

    AppBackground {
        anchors.fill: parent
    }

    SharedAppBar {
        id: bar
        title: qsTr("Create account")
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
                sourceComponent: page.detailsStep ? detailsStep : emailStep
            }
        }
    }

    Component {
        id: emailStep
        ColumnLayout {
            objectName: "registerEmailStep"
            spacing: 14
            AppText {
                Layout.fillWidth: true
                text: qsTr("Enter your email")
                textFormat: Text.PlainText
                color: Theme.textPrimary
                style: Theme.Headline
                font.weight: Font.Bold
            }
            AppText {
                Layout.fillWidth: true
                text: qsTr("We will send a 6-digit code to verify your account")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                style: Theme.Body
            }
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
                onSubmitted: page.sendOtp()
            }
            AppButton {
                objectName: "sendCodeButton"
                Layout.fillWidth: true
                text: qsTr("Send code")
                busy: page.loading
                enabled: !page.loading
                onClicked: page.sendOtp()
            }
            GoogleSignInButton {
                Layout.fillWidth: true
                supported: page.googleCubit.googleSupported
                busy: page.googleCubit.googleBusy
                disabled: page.loading || page.googleCubit.googleBusy
                onActivated: page.onGoogle()
                input: Component {
                    AppTextField {
                        objectName: "googleInviteField"
                        hint: qsTr("Invite code for Google (optional)")
                        enabled: !page.loading
                        text: page.googleInviteText
                        errorText: page.errorText(page.googleInviteError)
                        onTextEdited: (t) => {
                            page.googleInviteText = t
                            page.googleInviteError = AuthValidation.validateInviteCode(t)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: detailsStep
        ColumnLayout {
            objectName: "registerDetailsStep"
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
                    text: qsTr("Code sent to %1").arg(page.cubit ? page.cubit.email : "")
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: Theme.textSecondary
                    style: Theme.Label
                }
                AuthTextButton {
                    objectName: "changeEmailButton"
                    text: qsTr("Change")
                    enabled: !page.loading
                    onClicked: page.cubit.resetToEmail()
                }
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
                onSubmitted: page.focusField("nicknameField")
            }
            AppTextField {
                objectName: "nicknameField"
                Layout.fillWidth: true
                hint: qsTr("Nickname")
                enabled: !page.loading
                text: page.nicknameText
                errorText: page.errorText(page.nicknameError)
                onTextEdited: (t) => {
                    page.nicknameText = t
                    page.nicknameError = t === "" ? -1 : AuthValidation.validateNickname(t)
                }
                onSubmitted: page.focusField("passwordField")
            }
            AppTextField {
                objectName: "passwordField"
                Layout.fillWidth: true
                hint: qsTr("Password")
                obscure: true
                enabled: !page.loading
                text: page.passwordText
                errorText: page.errorText(page.passwordError)
                onTextEdited: (t) => {
                    page.passwordText = t
                    page.passwordError = t === "" ? -1 : AuthValidation.validatePassword(t)
                }
                onSubmitted: page.focusField("inviteField")
            }
            AppTextField {
                objectName: "inviteField"
                Layout.fillWidth: true
                hint: qsTr("Invite code (optional)")
                enabled: !page.loading
                text: page.inviteText
                errorText: page.errorText(page.inviteError)
                onTextEdited: (t) => {
                    page.inviteText = t
                    page.inviteError = AuthValidation.validateInviteCode(t)
                }
                onSubmitted: page.submit()
            }
            AppButton {
                objectName: "createAccountButton"
                Layout.fillWidth: true
                text: qsTr("Create account")
                busy: page.loading
                enabled: !page.loading
                onClicked: page.submit()
            }
        }
    }
}
