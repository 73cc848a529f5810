import QtQuick

// The 36 px square behind a node row's flag or icon.
Rectangle {
    default property alias content: holder.data
    width: 36
    height: 36
    radius: 10
    color: Qt.rgba(1, 1, 1, 0.05)
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
