import QtQuick
import Orva

// The 36 px square behind a node row's flag or icon.
Rectangle {
    default property alias content: holder.data
    width: 36
    height: 36
    radius: 10
    color: Theme.white05
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
