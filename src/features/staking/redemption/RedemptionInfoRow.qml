import QtQuick
import Orva

// A label at the left and its value at the right; the value in accent green and semi-bold when
// highlighted, else in `valueColor`.
Item {
    id: root
    property string label
    property string value
    property bool highlight: false
    property color valueColor: Theme.textPrimary
    // A row sized by its value alone keeps one height in every language (a CJK label's taller line
    // would otherwise grow it).
    property bool heightFromValue: false
    implicitHeight: (heightFromValue ? valueText.implicitHeight : Math.max(labelText.implicitHeight, valueText.implicitHeight)) + 20
    AppText {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width * 0.5)
        text: root.label
        elide: Text.ElideRight
        color: Theme.textSecondary
    }
    AppText {
        id: valueText
        objectName: "infoValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width - labelText.width - 16)
        horizontalAlignment: Text.AlignRight
        text: root.value
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: root.highlight ? Theme.accent : root.valueColor
        font.weight: root.highlight ? Font.DemiBold : Font.Normal
    }
}
