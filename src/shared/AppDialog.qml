import QtQuick
import Orva

// The standard glass dialog: optional icon plate in the intent colour (red when any action is
// destructive, else green), the title, then either `content` or the message, and a row of action
// buttons of equal width. Usually shown through Overlays.showAppDialog(...); a screen may also place
// it itself. `actionTriggered(index)` tells the host which button was pressed. `content` is an item
// written by the host (`content: Column { ... }`); the dialog gives it its text column's width.
Item {
    id: root
    objectName: "appDialog"
    property string title
    property string message
    property string icon
    property Item content: null
    // AppDialogAction objects or plain objects with the same fields.
    property var actions: []
    signal actionTriggered(int index)

    readonly property bool destructive: {
        for (let i = 0; i < actions.length; ++i)
            if (actions[i] && actions[i].isDestructive)
                return true
        return false
    }
    readonly property color intent: destructive ? Theme.error : Theme.accent

    implicitWidth: 400
    implicitHeight: card.implicitHeight

    GlassCard {
        id: card
        width: parent.width
        implicitHeight: column.implicitHeight + 2 * 22
        radius: 22
        borderColor: Theme.white24
        // Dense like the sheets: whatever page or sheet lies behind stays out of the dialog's text.
        fill: Theme.overlayFill

        Column {
            id: column
            x: 22
            y: 22
            width: card.width - 44
            spacing: 14

            Rectangle {
                objectName: "dialogIconPlate"
                visible: root.icon !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52
                height: 52
                radius: 16
                color: Theme.alpha(root.intent, Theme.dialogIconPlateTint)
                Icon {
                    anchors.centerIn: parent
                    glyph: root.icon
                    size: 26
                    color: root.intent
                }
            }
            AppText {
                objectName: "dialogTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                style: Theme.TitleSmall
                font.weight: Font.Bold
            }
            AppSlot {
                objectName: "dialogContent"
                width: parent.width
                fillWidth: true
                item: root.content
            }
            AppText {
                objectName: "dialogMessage"
                visible: root.content === null && root.message !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.5
                color: Theme.textSecondary
                style: Theme.Label
            }
            Row {
                id: actionRow
                objectName: "dialogActions"
                visible: root.actions.length > 0
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.actions.length
                    // The buttons learn their action and width here, where the dialog is in reach.
                    onItemAdded: (index, item) => {
                        item.action = Qt.binding(() => root.actions[index] || {})
                        item.width = Qt.binding(() => (actionRow.width - 10 * (root.actions.length - 1)) / root.actions.length)
                        item.clicked.connect(() => root.actionTriggered(index))
                    }
                    AppDialogButton {
                        required property int index
                        objectName: "dialogAction" + index
                        property var action: ({})
                        label: action.label || ""
                        isPrimary: !!action.isPrimary
                        isDestructive: !!action.isDestructive
                    }
                }
            }
        }
    }
}
