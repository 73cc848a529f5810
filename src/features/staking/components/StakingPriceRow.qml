import QtQuick
import Orva

// A row of a price breakdown. A total row is bold and coloured: accent when `positive`, amber
// when not.
Item {
    id: row
    property string label
    property string value
    property bool total: false
    property bool positive: true
    width: parent ? parent.width : 300
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 16

    AppText {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.5)
        style: Theme.Body
        text: row.label
        textFormat: Text.PlainText
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    AppText {
        id: valueText
        objectName: "value"
        anchors.right: parent.right
        anchors.left: labelText.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        style: row.total ? Theme.BodyLarge : Theme.Body
        text: row.value
        textFormat: Text.PlainText
        color: !row.total ? Theme.textPrimary : (row.positive ? Theme.accent : Theme.warning)
        font.weight: row.total ? Font.Bold : Font.Normal
        wrapMode: Text.Wrap
    }
}
