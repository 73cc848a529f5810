import QtQuick
import Orva

// One dialog of AppOverlayHost over a dimmed barrier: a click on the barrier or Escape closes it.
FocusScope {
    id: layer
    objectName: "appDialogLayer"
    anchors.fill: parent
    property var options: ({})
    property bool closed: false
    signal finished()
    function close() {
        if (closed)
            return
        closed = true
        finished()
    }
    Keys.onEscapePressed: close()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        objectName: "dialogBarrier"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: layer.close() }
    }
    AppDialog {
        id: dialog
        anchors.centerIn: parent
        width: Math.max(280, Math.min(400, layer.width - 32))
        title: layer.options.title || ""
        message: layer.options.message || ""
        icon: layer.options.icon || ""
        content: layer.options.content || null
        actions: layer.options.actions || []
        // Clicks on the card stay on the card.
        MouseArea { anchors.fill: parent; z: -1 }
        onActionTriggered: (index) => {
            const action = actions[index]
            if (action.popOnTap === undefined || action.popOnTap)
                layer.close()
            if (typeof action.onPressed === "function")
                action.onPressed()
        }
    }
}
