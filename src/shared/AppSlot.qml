import QtQuick

// Where a kit container shows an item its caller wrote for one of its slots. The caller declares the
// item in its own file (`trailing: Item { ... }`), so the item sees every id there; the container
// places it here, and an item that leaves the slot leaves the scene: it waits, hidden, in `offstage`,
// so that whatever runs only while it is visible (a busy bar) stops. The slot is as large as
// its item unless `fill` is set, in which case the item takes the slot's size; with `fillWidth` it
// takes only the slot's width and the slot takes the item's height.
//   property Item trailing: null
//   AppSlot { item: root.trailing }
Item {
    id: root
    property Item item: null
    property bool fill: false
    property bool fillWidth: false
    readonly property bool filled: item !== null

    implicitWidth: item && !fill && !fillWidth ? item.width : 0
    implicitHeight: item && !fill ? item.height : 0
    visible: filled

    // The item shown last, so that it can be taken out when another one comes in.
    property Item placed: null
    readonly property Item offstage: Item { visible: false }

    function place() {
        if (placed && placed !== item)
            placed.parent = offstage
        placed = item
        if (!item)
            return
        item.parent = root
        if (fill) {
            item.x = 0
            item.y = 0
            item.width = Qt.binding(() => root.width)
            item.height = Qt.binding(() => root.height)
        } else if (fillWidth) {
            item.x = 0
            item.width = Qt.binding(() => root.width)
        }
    }

    onItemChanged: place()
    Component.onCompleted: place()
}
