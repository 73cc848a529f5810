import QtQuick
import Orva

// Desktop hover highlight: place it last inside the item it highlights (it fills its parent).
// White at 6 % over the item while the mouse is on it; the click cursor when enabled. It never
// takes taps, so the item underneath keeps working.
Item {
    id: root
    property real radius: 0
    property bool active: true
    readonly property bool hovered: hover.hovered
    anchors.fill: parent

    HoverHandler {
        id: hover
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.white
        opacity: root.active && hover.hovered ? Theme.hoverOverlayOpacity : 0
        Behavior on opacity { NumberAnimation { duration: Theme.hoverMs } }
    }
}
