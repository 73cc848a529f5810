import QtQuick
import Orva

// A label over a bold value on a glass card.
GlassCard {
    id: card
    property string label
    property string value
    radius: 12
    padding: 12
    implicitHeight: column.implicitHeight + 24

    Column {
        id: column
        width: card.width - 24
        spacing: 4
        AppText {
            width: parent.width
            style: Theme.Small
            text: card.label
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
        AppText {
            objectName: "value"
            width: parent.width
            style: Theme.Body
            text: card.value
            textFormat: Text.PlainText
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }
}
