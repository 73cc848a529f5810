import QtQuick

// Centres the form card of the sign-in, sign-up and password screens and gives it the full width
// available, at most 420 logical pixels.
Item {
    id: root
    default property alias content: box.data
    property real maxWidth: 420
    implicitHeight: box.childrenRect.height

    Item {
        id: box
        width: Math.min(root.width, root.maxWidth)
        height: childrenRect.height
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
