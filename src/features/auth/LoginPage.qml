import QtQuick
import QtQuick.Layouts
import Orva

// The sign-in screen ("/login"): e-mail and password with remember-me, or Google; links to sign-up,
// password reset and the language picker.
Item {
    id: page
    objectName: "loginPage"
    readonly property LoginCubit cubit: ScreenHolders.login(page)
    property bool rememberMe: false
    property int emailError: -1
    property int passwordError: -1
    property url languageSheet: "qrc:/Orva/features/locale/LanguagePickerSheet.qml"
    // Outlives the page: a dialog answer after the page has gone is ignored.
    property var life: ({ alive: true })
    readonly property bool loading: cubit.loading

    Component.onCompleted: {
        cubit.requestSavedCredentials()
    }
    Component.onDestruction: {
        life.alive = false
        cubit.close()
    }

    Connections {
        target: page.cubit
        function onSavedCredentialsLoaded(email, password) {
            emailField.text = email
            passwordField.text = password
            page.rememberMe = true
        }
        function onStateChanged() {
            page.react()
        }
    }

    function react() {
        if (cubit.status === LoginCubit.Success) {
            UpdateCubit.checkOnSignIn()
            AppRouter.go("/home")
        } else if (cubit.status === LoginCubit.Error) {
            if (cubit.hasLinkExistingEmail)
                showLinkExistingDialog(cubit.linkExistingEmail)
            else
                AppToast.error(cubit.errorText)
        }
    }

    function submit() {
        if (loading)
            return
        const normalized = AuthValidation.normalizeEmail(emailField.text)
        if (normalized !== emailField.text)
            emailField.text = normalized
        emailError = AuthValidation.validateEmailField(emailField.text)
        passwordError = AuthValidation.passwordRequiredIfEmpty(passwordField.text)
        if (emailError >= 0)
            emailField.forceFieldFocus()
        else if (passwordError >= 0)
            passwordField.forceFieldFocus()
        else
            cubit.submit(normalized, passwordField.text, rememberMe)
    }

    function showLinkExistingDialog(email) {
        const known = email !== ""
        const message = known
            ? qsTr("%1 already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.").arg(email)
            : qsTr("This email already has an account. Sign in with your password. Linking a Google account is only available in the mobile app.")
        const life = page.life
        Overlays.showAppDialog({
            title: qsTr("Email already registered"),
            message: message,
            icon: "\ue158",
            actions: [
                { label: qsTr("Cancel") },
                { label: qsTr("Sign in with password"), isPrimary: true, onPressed: function () {
                    if (!life.alive)
                        return
                    if (known) {
                        emailField.text = email
                        page.emailError = -1
                        passwordField.forceFieldFocus()
                    } else {
                        emailField.forceFieldFocus()
                    }
                } }
            ]
        })
    }

    function openLanguagePicker() {
        const component = Qt.createComponent(languageSheet)
        if (component.status === Component.Ready)
            Overlays.showAppSheet(component, {}, true)
    }

    AppBackground {
        anchors.fill: parent
    }

    KeyboardDismiss {
        anchors.fill: parent

        AuthForm {
            id: form
            anchors.fill: parent
            topMargin: 56

            AppText {
                Layout.fillWidth: true
                text: qsTr("Sign in")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textPrimary
                style: Theme.DisplaySmall
                font.weight: Font.Bold
            }
            AppText {
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                text: qsTr("Connect to nodes around the world")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                style: Theme.Body
            }
            AppTextField {
                id: emailField
                objectName: "emailField"
                Layout.fillWidth: true
                hint: qsTr("Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                enabled: !page.loading
                errorText: page.emailError >= 0 ? AuthValidation.errorText(page.emailError, AuthValidation.revision) : ""
                onTextEdited: (t) => page.emailError = t === "" ? -1 : AuthValidation.validateEmailField(t)
                onSubmitted: passwordField.forceFieldFocus()
            }
            AppTextField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                hint: qsTr("Password")
                obscure: true
                enabled: !page.loading
                errorText: page.passwordError >= 0 ? AuthValidation.errorText(page.passwordError, AuthValidation.revision) : ""
                onTextEdited: page.passwordError = -1
                onSubmitted: page.submit()
            }
            RowLayout {
                Layout.fillWidth: true
                RememberMeCheckbox {
                    value: page.rememberMe
                    label: qsTr("Remember me")
                    interactive: !page.loading
                    onToggled: page.rememberMe = !page.rememberMe
                }
                Item { Layout.fillWidth: true }
                AuthTextButton {
                    objectName: "forgotPasswordButton"
                    text: qsTr("Forgot password?")
                    enabled: !page.loading
                    onClicked: AppRouter.push("/forgot-password")
                }
            }
            AppButton {
                objectName: "signInButton"
                Layout.fillWidth: true
                text: qsTr("Sign in")
                busy: page.cubit.emailBusy
                enabled: !page.loading
                onClicked: page.submit()
            }
            GoogleSignInButton {
                Layout.fillWidth: true
                supported: page.cubit.googleSupported
                busy: page.cubit.googleBusy
                disabled: page.loading
                onActivated: page.cubit.submitGoogle("")
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 2
                AppText {
                    text: qsTr("Don't have an account?")
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    style: Theme.Label
                }
                AuthTextButton {
                    objectName: "signUpButton"
                    text: qsTr("Sign up")
                    enabled: !page.loading
                    onClicked: AppRouter.push("/register")
                }
            }
        }
    }

    Item {
        id: languageButton
        objectName: "loginLanguageButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 40
        height: 40
        Icon {
            anchors.centerIn: parent
            glyph: "\ue894"
            size: 24
            color: Theme.textPrimary
        }
        HoverOverlay { radius: 20 }
        TapHandler { onTapped: page.openLanguagePicker() }
    }
}
