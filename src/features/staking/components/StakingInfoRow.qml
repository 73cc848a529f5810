import QtQuick
import Orva

// A label on the left and its value on the right. The value takes `valueColor` when given, else
// the accent colour when highlighted (then also semi-bold), else the light text colour.
Item {
    id: row
    property string label
    property string value
    property bool highlight: false
    property color valueColor: "transparent"
    width: parent ? parent.width : 300
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 8

    AppText {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.55)
        style: Theme.Body
        text: row.label
        color: Theme.textSecondary
        elide: Text.ElideRight
    }
    AppText {
        id: valueText
        objectName: "value"
        anchors.right: parent.right
        anchors.left: labelText.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        style: Theme.Body
        text: row.value
        textFormat: Text.PlainText
        color: row.valueColor.a > 0 ? row.valueColor : (row.highlight ? Theme.accent : Theme.textPrimary)
        font.weight: row.highlight ? Font.DemiBold : Font.Normal
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
