import QtQuick

// One 36-high row: leading items at the start, trailing items at the end, 8 apart within a group.
Item {
    id: root
    property alias leading: leadRow.data
    property alias trailing: trailRow.data
    property real gap: 8
    implicitHeight: 36
    height: 36
    Row {
        id: leadRow
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.gap
    }
    Row {
        id: trailRow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.gap
    }
}
