import QtQuick
import Orva

// The pull-down indicator of a Flickable: pulling past the threshold and letting go emits
// `refresh`; the spinner stays while `refreshing` is set (the page clears it when its load has
// ended). Place it inside the Flickable's parent. A list that must be pullable also when short or
// empty sets `flickableDirection: Flickable.VerticalFlick` and stays shown over its empty state.
Item {
    id: root
    required property Flickable flickable
    property bool refreshing: false
    // The list resists a pull past its top: 48 of travel is already a firm pull.
    property real threshold: 48
    // How far the list is pulled below where it rests. A list with a header (or a top margin)
    // rests at a negative contentY, so the pull counts from there, not from 0.
    readonly property real pull: flickable.originY - flickable.topMargin - flickable.contentY
    signal refresh()
    anchors.horizontalCenter: parent.horizontalCenter
    y: flickable.y + 8
    width: 32
    height: 32
    visible: refreshing || pull > 10

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.surface
        AppProgressRing {
            anchors.centerIn: parent
            width: 18
            height: 18
            running: root.refreshing
        }
    }

    Connections {
        target: root.flickable
        function onDragEnded() {
            if (root.pull > root.threshold && !root.refreshing) {
                root.refreshing = true
                root.refresh()
            }
        }
    }
}
