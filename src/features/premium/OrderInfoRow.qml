import QtQuick
import Orva

// Grey label on the left, the value (plain text) on the right, or in its place the `trailing` item.
Item {
    id: row
    property string label
    property string value
    property Item trailing: null
    property bool strong: false
    width: parent ? parent.width : 0
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight, trailer.implicitHeight) + 4
    AppText {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.42
        text: row.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Label
    }
    AppText {
        id: valueText
        objectName: "value"
        visible: row.trailing === null
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.56
        horizontalAlignment: Text.AlignRight
        text: row.value
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        style: Theme.Label
        font.weight: row.strong ? Font.DemiBold : Font.Normal
    }
    AppSlot {
        id: trailer
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        item: row.trailing
    }
}
