import QtQuick
import Orva

// An app-bar action: the square button with an 18 px icon and a tooltip. `rightPadding` is the gap
// to the next item on its right (16, or 8 for the first of two neighbours).
Item {
    id: root
    property string glyph
    property string tooltip
    property real rightPadding: 16
    signal tapped()
    implicitWidth: 40 + rightPadding
    implicitHeight: 40
    SquareIconButton {
        glyph: root.glyph
        tooltip: root.tooltip
        iconSize: 18
        onTapped: root.tapped()
    }
}
