import QtQuick
import QtQuick.Layouts
import Orva

// The frame of the account screens that go through an e-mailed code (sign-up, password reset): the app
// bar and one step at a time in the form card. A step is made when the page reaches it and dropped
// when the page leaves it; its root declares `required property <ThisPage> host` and is handed the
// page, so it reads and writes the page through a typed property. The field texts and marks live on
// the page, so they survive a change of step.
Item {
    id: root
    property alias title: bar.title
    // The step to show.
    property Component currentStep
    readonly property Item stepItem: slot.item
    property bool loading: false
    // The fields every such flow has: texts and errors (-1: none) of the e-mail and the code.
    property int emailError: -1
    property int codeError: -1
    property string emailText
    property string codeText

    onCurrentStepChanged: slot.show()

    function focusField(name) {
        const field = findChild(stepItem, name)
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
        showBack: true
    }

    KeyboardDismiss {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        AuthForm {
            anchors.fill: parent
            FocusScope {
                id: slot
                property Item item: null
                property Component shown: null
                property bool ready: false
                Layout.fillWidth: true
                implicitWidth: item ? item.implicitWidth : 0
                implicitHeight: item ? item.implicitHeight : 0
                Component.onCompleted: {
                    ready = true
                    show()
                }

                // Like a Loader, except that the step gets its host as it is made.
                function show() {
                    if (!ready || shown === root.currentStep)
                        return
                    const old = item
                    if (old) {
                        old.visible = false
                        old.parent = null
                        old.destroy()
                    }
                    shown = root.currentStep
                    item = shown ? shown.createObject(slot, { host: root, width: Qt.binding(() => slot.width) }) : null
                }
            }
        }
    }
}
