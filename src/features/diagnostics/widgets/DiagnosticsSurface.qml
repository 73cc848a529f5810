import QtQuick
import Orva

// The card every diagnostics panel draws on.
Rectangle {
    id: root
    property real insetLeft: 0
    property real insetTop: 0
    property real insetRight: 0
    property real insetBottom: 0
    default property alias content: holder.data
    color: Theme.surface
    radius: 14
    Item {
        id: holder
        x: root.insetLeft
        y: root.insetTop
        width: root.width - root.insetLeft - root.insetRight
        height: root.height - root.insetTop - root.insetBottom
    }
}
