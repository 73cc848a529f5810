import QtQuick
import Orva

// A label on the left, after its icon when it has one, and its value on the right. The value
// takes `valueColor` when given, else the accent colour when highlighted (then also semi-bold),
// else the light text colour.
Item {
    id: row
    property string label
    property string value
    property string icon // a glyph of Icons; none by default
    property bool highlight: false
    property color valueColor: Theme.transparent
    width: parent ? parent.width : 300
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 8

    Icon {
        id: leadingIcon
        objectName: "rowIcon"
        visible: row.icon.length > 0
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? size : 0
        glyph: row.icon
        size: 16
        color: Theme.textSecondary
    }
    AppText {
        id: labelText
        anchors.left: leadingIcon.right
        anchors.leftMargin: leadingIcon.visible ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.55 - leadingIcon.width - anchors.leftMargin)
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
