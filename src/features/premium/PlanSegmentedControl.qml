import QtQuick
import Orva

// The plan cells: up to four share the row; more scroll sideways at a fixed width.
Rectangle {
    id: control
    objectName: "planControl"
    property var cells: []
    property int selectedIndex: 0
    signal picked(int index)
    height: 84
    radius: 14
    color: Theme.glassFill
    border.color: Theme.glassBorder
    border.width: 1

    readonly property bool scrolls: cells.length > 4
    readonly property real cellWidth: scrolls ? 92 : (width - 12 - 6 * Math.max(0, cells.length - 1)) / Math.max(1, cells.length)

    ListView {
        anchors.fill: parent
        anchors.margins: 6
        orientation: ListView.Horizontal
        spacing: 6
        interactive: control.scrolls
        clip: true
        model: control.cells
        delegate: Rectangle {
            id: cell
            required property var modelData
            required property int index
            // The cells sit in this list, a child of the control; they read the control through it.
            readonly property PlanSegmentedControl host: ListView.view.parent as PlanSegmentedControl
            objectName: "planCell" + index
            readonly property bool selected: cell.host !== null && cell.index === cell.host.selectedIndex
            width: cell.host ? cell.host.cellWidth : 0
            height: Math.max(68, cell.host ? cell.host.height - 12 : 0)
            radius: 10
            color: selected ? Theme.alpha(Theme.accent, Theme.selectedTint) : Theme.transparent
            border.color: selected ? Theme.accent : Theme.transparent
            border.width: 1
            Behavior on color { ColorAnimation { duration: 160 } }
            Column {
                anchors.centerIn: parent
                width: parent.width - 8
                spacing: 4
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: cell.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: cell.selected ? Theme.accent : Theme.textSecondary
                    font.family: Theme.fontFamily
                    style: Theme.Small
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "price"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.RichText
                    elide: Text.ElideRight
                    // The unit is drawn as a second run; server text is escaped first.
                    text: cell.escapeHtml(cell.modelData.price)
                          + (cell.modelData.unit.length > 0 ? " <span style='font-size:" + Theme.smallSize + "px; color:" + Theme.textSecondary + "; font-weight:400'>" + cell.escapeHtml(cell.modelData.unit) + "</span>" : "")
                    color: cell.selected ? Theme.accent : Theme.textPrimary
                    font.family: Theme.fontFamily
                    style: Theme.Title
                    font.weight: Font.ExtraBold
                }
            }
            HoverOverlay { anchors.fill: parent; radius: 10 }

            function escapeHtml(text) {
                return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            }
            TapHandler { onTapped: cell.host.picked(cell.index) }
        }
    }
}
