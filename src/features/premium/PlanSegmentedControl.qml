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

    Flickable {
        anchors.fill: parent
        anchors.margins: 6
        contentWidth: row.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        interactive: control.scrolls
        clip: true
        Row {
            id: row
            spacing: 6
            Repeater {
                model: control.cells
                Rectangle {
                    required property var modelData
                    required property int index
                    id: cell
                    objectName: "planCell" + index
                    readonly property bool selected: index === control.selectedIndex
                    width: control.cellWidth
                    height: Math.max(68, control.height - 12)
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
                            text: control.escapeHtml(cell.modelData.price)
                                  + (cell.modelData.unit.length > 0 ? " <span style='font-size:" + Theme.smallSize + "px; color:" + Theme.textSecondary + "; font-weight:400'>" + cell.modelData.unit + "</span>" : "")
                            color: cell.selected ? Theme.accent : Theme.textPrimary
                            font.family: Theme.fontFamily
                            style: Theme.Title
                            font.weight: Font.ExtraBold
                        }
                    }
                    HoverOverlay { anchors.fill: parent; radius: 10 }
                    TapHandler { onTapped: control.picked(cell.index) }
                }
            }
        }
    }

    function escapeHtml(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
