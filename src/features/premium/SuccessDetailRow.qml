import QtQuick
import Orva

// Icon, grey label and a right-aligned value of at most two lines.
Item {
    id: row
    property string glyph
    property string label
    property string value
    width: parent ? parent.width : 0
    implicitHeight: Math.max(32, valueText.implicitHeight + 16)
    Icon {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        glyph: row.glyph
        size: 18
        color: Theme.accent
    }
    AppText {
        id: labelText
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Body
    }
    AppText {
        id: valueText
        objectName: "value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - icon.width - labelText.implicitWidth - 30
        horizontalAlignment: Text.AlignRight
        text: row.value
        textFormat: Text.PlainText
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        style: Theme.Body
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
