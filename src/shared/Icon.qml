import QtQuick
import Orva

// One glyph of the bundled icon font: Icon { glyph: Icons.home; size: 20; color: Theme.accent }
// A raw Text: a glyph is sized by `size`, not by AppText's type scale, and is never outside text.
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
