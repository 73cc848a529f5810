import QtQuick
import Orva

// A small stat row: a green glyph, 8 px, then the label.
Row {
    property string glyph
    property string label
    spacing: 8
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        glyph: parent.glyph
        size: 17
        color: Theme.statIcon
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: parent.label
        textFormat: Text.PlainText
        color: Theme.textPrimary
        style: Theme.Body
    }
}
