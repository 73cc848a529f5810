import QtQuick
import Orva

// The look shared by the back, action and bell buttons of the app bar: a 40 px square, radius 13,
// faint fill and border, a light icon and the hover highlight; taps anywhere on the square.
Item {
    id: root
    property string glyph
    property real iconSize: 18
    property string tooltip
    signal tapped()
    width: 40
    height: 40

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: Theme.white02
        border.width: 1
        border.color: Theme.white08
    }
    Icon {
        anchors.centerIn: parent
        glyph: root.glyph
        size: root.iconSize
        color: Theme.textPrimary
    }
    HoverOverlay { id: hover; radius: 13 }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }

    ToolTipText {
        visible: root.tooltip !== "" && hover.hovered
        text: root.tooltip
    }
}
