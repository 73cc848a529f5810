import QtQuick
import Orva

// "Order" and the order number, selectable so that it can be copied for support.
Item {
    id: row
    property string orderNo
    implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)
    AppText {
        id: label
        anchors.left: parent.left
        text: qsTr("Order")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Label
    }
    TextEdit {
        id: value
        objectName: "orderNumber"
        anchors.right: parent.right
        width: parent.width - label.implicitWidth - 12
        horizontalAlignment: Text.AlignRight
        text: row.orderNo
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        color: Theme.textPrimary
        selectionColor: Theme.accent
        selectedTextColor: Theme.onAccent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelSize
        font.weight: Font.DemiBold
    }
}
