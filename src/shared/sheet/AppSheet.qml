import QtQuick
import Orva

// One modal bottom sheet as the overlay host shows it: a dimming barrier (a click on it dismisses
// the sheet), the content slid up from the bottom edge, 10 px from the sides and the bottom.
// Made by AppOverlayHost.openSheet; content closes it with sheet.close(result) or by emitting
// `done(result)`; Escape and the barrier dismiss it without a result.
FocusScope {
    id: root
    objectName: "appSheet"
    anchors.fill: parent
    property Component component: null
    property var properties: ({})
    property bool scrollControlled: false
    property Item contentItem: null
    property bool closing: false
    signal finished(var result)

    // Dragging from the sheet's top: downwards it first shrinks a resizable sheet to its smallest
    // height, then slides the sheet down; upwards it undoes that in the reverse order.
    function dragBy(dy) {
        const c = root.contentItem
        if (!c || root.closing)
            return
        enter.stop()
        settle.stop()
        // Only the kit's sheet container can be shrunk.
        const box = c as AppSheetContainer
        const resizable = box !== null && box.resizable
        if (dy > 0) {
            const room = resizable ? Math.max(0, box.maxHeight - box.minHeight - box.shrink) : 0
            const take = Math.min(room, dy)
            if (take > 0)
                box.shrink += take
            slot.offset += dy - take
        } else if (dy < 0) {
            const back = Math.min(slot.offset, -dy)
            slot.offset -= back
            const rest = -dy - back
            if (rest > 0 && resizable)
                box.shrink = Math.max(0, box.shrink - rest)
        }
    }
    // End of a drag: far enough down (a quarter of the sheet, at least 60 px) or a downward fling
    // closes the sheet; otherwise it slides back up and keeps the size it was dragged to.
    function dragEnd(velocity) {
        if (closing)
            return
        const flung = velocity > 700
        if (slot.offset > Math.max(60, slot.height * 0.25) || flung)
            close(undefined)
        else if (slot.offset > 0)
            settle.start()
    }

    function close(result) {
        if (closing)
            return
        closing = true
        enter.stop()
        settle.stop()
        leave.result = result
        leave.start()
    }

    // Catches every press outside the sheet so nothing under the barrier reacts; a click dismisses.
    MouseArea {
        objectName: "sheetBarrier"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: root.close(undefined)
        onWheel: (w) => w.accepted = true
    }
    Rectangle {
        id: barrier
        anchors.fill: parent
        color: Theme.black
        opacity: slot.offset < root.height * 0.6 ? Theme.scrimOpacity * (1 - slot.offset / (root.height * 0.6)) : 0
    }

    Item {
        id: slot
        x: 10
        width: parent.width - 20
        height: root.contentItem ? root.contentItem.height : 0
        y: parent.height - 10 - height + offset
        property real offset: root.height
        // Taps inside the sheet never reach the barrier.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: (w) => w.accepted = true }
    }

    Keys.onEscapePressed: root.close(undefined)

    Component.onCompleted: {
        if (!component)
            return
        const props = Object.assign({}, properties)
        const item = component.createObject(slot, props)
        if (!item) {
            console.warn("AppSheet: the sheet content could not be made:", component.errorString())
            finished(undefined)
            return
        }
        item.width = Qt.binding(() => slot.width)
        const cap = scrollControlled ? root.height * 0.6 : Math.min(root.height * 0.6, root.height * 9 / 16)
        if (item.maxHeight !== undefined)
            item.maxHeight = cap
        if (item.hostHeight !== undefined)
            item.hostHeight = Qt.binding(() => root.height)
        if (item.sheet !== undefined)
            item.sheet = root
        if (item.done !== undefined && typeof item.done.connect === "function")
            item.done.connect(function (result) { root.close(result) })
        contentItem = item
        root.forceActiveFocus()
        enter.start()
    }

    SequentialAnimation {
        id: enter
        NumberAnimation { target: slot; property: "offset"; from: root.height * 0.6; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    NumberAnimation { id: settle; target: slot; property: "offset"; to: 0; duration: 200; easing.type: Easing.OutCubic }
    SequentialAnimation {
        id: leave
        property var result
        NumberAnimation { target: slot; property: "offset"; to: root.height * 0.6; duration: 200; easing.type: Easing.InCubic }
        ScriptAction { script: root.finished(leave.result) }
    }
}
