import QtQuick
import Orva

// Keeps a log list at its end while the reader is there (at it or within 60 px of it). Whether the
// reader is there is read from the list's own position just before new rows land, so a reader who
// scrolled up, by dragging, the wheel or the scroll bar, stays where they are until they come back.
Item {
    id: follow
    required property ListView view
    // The reader is holding the list (its scroll bar): no jump under their hand.
    property bool held: false
    property bool wasAtEnd: true
    // The height the list had when its end was last looked at: a list that grows or shrinks keeps
    // the reader at its end if they were there.
    property real seenHeight: 0
    visible: false

    function atEnd(height: real): bool {
        const l = follow.view
        return l.contentY >= l.originY + l.contentHeight - height - 60
    }
    // Jumping lays the rows out at once; while the window is hidden (in the tray) nobody sees
    // them, so the jump waits until it shows again.
    readonly property bool onScreen: follow.view.Window.window !== null && follow.view.Window.window.visible
    property bool jumpWaiting: false
    function jumpToEnd() {
        follow.seenHeight = follow.view.height
        if (!follow.onScreen) {
            follow.jumpWaiting = true
            return
        }
        follow.jumpWaiting = false
        if (!follow.view.moving && !follow.held) {
            // Rows that changed height in place are placed first, or the end moves after the jump.
            follow.view.forceLayout()
            follow.view.positionViewAtEnd()
        }
    }
    onOnScreenChanged: if (follow.onScreen && follow.jumpWaiting) jump.schedule()

    // The jump runs after the list has taken in what changed; a burst of changes ends in one jump.
    DeferredCall {
        id: jump
        onDue: follow.jumpToEnd()
    }

    // Rows take their final height once laid out at the list's width: the first look at the end
    // waits for that.
    Component.onCompleted: jump.schedule()

    Connections {
        target: follow.view
        function onHeightChanged() {
            if (follow.atEnd(follow.seenHeight))
                jump.schedule()
            else
                follow.seenHeight = follow.view.height
        }
    }
    Connections {
        target: follow.view.model
        function onRowsAboutToBeInserted() {
            follow.wasAtEnd = follow.atEnd(follow.view.height)
        }
        function onRowsInserted() {
            if (follow.wasAtEnd)
                jump.schedule()
        }
        // Every row replaced in place: their heights change once the view lays them out again.
        function onDataChanged() {
            if (follow.atEnd(follow.view.height))
                jump.schedule()
        }
    }
}
