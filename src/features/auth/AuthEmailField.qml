import QtQuick
import Orva

// The e-mail field of an e-mailed-code screen. Its text and mark live on the page, so they outlast the
// step; the mark follows each edit, none while the field is empty. The page gives the hint.
AppTextField {
    id: root
    required property AuthFlowPage host
    objectName: "emailField"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    enabled: !root.host.loading
    text: root.host.emailText
    errorText: root.host.errorText(root.host.emailError)
    onTextEdited: (t) => {
        root.host.emailText = t
        root.host.emailError = t === "" ? -1 : AuthValidation.validateEmailField(t)
    }
}
