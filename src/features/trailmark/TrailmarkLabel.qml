import QtQuick
import Orva

// Text of the programme's screens: always plain text (names, labels and messages come from the
// service), sized by role so the screens share one scale.
//   TrailmarkLabel { role: "heading"; text: qsTr("Tasks") }
Text {
    property string role: "body"
    readonly property var sizes: ({ display: 26, value: 20, heading: 16, body: 14, small: 12, tiny: 11 })
    textFormat: Text.PlainText
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: sizes[role] !== undefined ? sizes[role] : sizes.body
    wrapMode: Text.Wrap
}
