import QtQuick
import Orva

// One label-value row of the confirm-billing card; long values wrap on the right.
Item {
    id: row
    property string label
    property string value
    property bool highlight: false
    width: parent ? parent.width : 0
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 28
    AppText {
        id: labelText
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 14
        width: parent.width * 0.4
        text: row.label
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Body
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    AppText {
        id: valueText
        objectName: "value"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 14
        width: parent.width * 0.58
        horizontalAlignment: Text.AlignRight
        text: row.value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: row.highlight ? Theme.accent : Theme.textPrimary
        font.family: Theme.fontFamily
        style: Theme.Body
        font.weight: row.highlight ? Font.Bold : Font.Normal
    }
}
