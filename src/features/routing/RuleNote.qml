import QtQuick
import Orva

// An information note of the routing-rules screen: an icon beside a wrapped text.
Row {
    id: root
    property string glyph
    property string text
    spacing: 10
    Icon { glyph: root.glyph; size: 18; color: Theme.textSecondary }
    AppText {
        width: root.width - 28
        text: root.text
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        style: Theme.Label
        lineHeight: 1.3
    }
}
