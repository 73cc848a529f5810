import QtQuick
import Orva

// One glyph of the bundled icon font: Icon { glyph: Icons.home; size: 20; color: Theme.accent }
Text {
    id: root
    property string glyph
    property real size: 24
    text: glyph
    color: Theme.textPrimary
    font.family: Theme.iconFontFamily
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: size
    height: size
}
