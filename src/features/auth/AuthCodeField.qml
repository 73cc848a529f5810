import QtQuick
import Orva

// The field of the e-mailed 6-digit code. It keeps only the first six digits of what is typed or
// pasted; its text lives on the page and its mark clears on each edit. The page gives the hint.
AppTextField {
    id: root
    required property AuthFlowPage host
    objectName: "codeField"
    inputMethodHints: Qt.ImhDigitsOnly
    enabled: !root.host.loading
    text: root.host.codeText
    errorText: root.host.errorText(root.host.codeError)
    onTextEdited: (t) => {
        const kept = AuthValidation.sanitizeCode(t)
        if (kept !== t)
            root.text = kept
        root.host.codeText = kept
        root.host.codeError = -1
    }
}
