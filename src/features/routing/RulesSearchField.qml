import QtQuick
import Orva

// The service search: a search icon, the text and, while there is text, a clear button. Every
// change reports the text as typed.
Rectangle {
    id: root
    objectName: "rulesSearch"
    signal search(string text)
    property alias text: input.text
    height: 46
    radius: 12
    color: Theme.white04
    border.width: 1
    border.color: input.activeFocus ? Theme.accent : Theme.inputBorder

    Icon { id: lens; x: 12; anchors.verticalCenter: parent.verticalCenter; glyph: Icons.search; size: 20; color: Theme.textTertiary }
    TextInput {
        id: input
        objectName: "rulesSearchInput"
        anchors.left: lens.right
        anchors.leftMargin: 8
        anchors.right: clear.left
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textPrimary
        font.pixelSize: Theme.bodyLargeSize
        clip: true
        selectByMouse: true
        onTextChanged: root.search(text)
        AppText {
            visible: input.text === ""
            text: qsTr("Search services")
            color: Theme.textTertiary
            style: Theme.BodyLarge
        }
    }
    Item {
        id: clear
        objectName: "rulesSearchClear"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 32 : 0
        height: 32
        visible: input.text !== ""
        Icon { anchors.centerIn: parent; glyph: Icons.close; size: 18; color: Theme.textSecondary }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                input.text = ""
                input.focus = false
                root.forceActiveFocus()
            }
        }
    }
}
