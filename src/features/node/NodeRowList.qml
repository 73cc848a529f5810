import QtQuick
import Orva

// The list of the nodes sheet: Smart Connect on top, one row per node of `rows`, and a line when
// the filter leaves none. Taps are reported; the sheet decides what they do.
ListView {
    id: list
    required property NodeSheetModel rows
    signal smartPicked()
    signal rowPicked(int row)

    clip: true
    spacing: 8
    bottomMargin: 16
    cacheBuffer: 200
    reuseItems: true
    boundsBehavior: Flickable.DragOverBounds
    model: rows
    header: Column {
        id: head
        readonly property NodeRowList owner: ListView.view as NodeRowList
        width: ListView.view.width
        AppSheetOptionTile {
            objectName: "smartConnectRow"
            width: parent.width
            leading: NodeLeadingBox { Icon { glyph: Icons.globe; size: 20; color: Theme.textPrimary } }
            title: qsTr("Smart Connect")
            subtitle: qsTr("Auto-select · lowest latency first")
            selected: head.owner !== null && head.owner.rows.smartMode
            onTapped: head.owner.smartPicked()
        }
        Item { width: 1; height: 8 }
    }
    footer: AppText {
        readonly property NodeRowList owner: ListView.view as NodeRowList
        readonly property bool none: owner !== null && owner.rows.count === 0
        objectName: "noMatch"
        width: ListView.view.width
        height: none ? 48 : 0
        visible: none
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("No nodes match this filter")
        color: Theme.textSecondary
        style: Theme.Body
    }
    delegate: Item {
        id: slot
        required property int index
        required property string name
        required property string subtitle
        required property string flag
        required property bool premium
        required property bool locked
        required property bool selected
        required property string latencyText
        readonly property NodeRowList owner: ListView.view as NodeRowList
        width: ListView.view.width
        height: tile.implicitHeight
        AppSheetOptionTile {
            id: tile
            objectName: "nodeRow_" + slot.index
            width: parent.width
            // Locked rows stay tappable: they explain the premium offer.
            opacity: slot.locked ? Theme.lockedOpacity : 1
            title: slot.name
            subtitle: slot.subtitle
            selected: slot.selected
            leading: NodeLeadingBox {
                CountryFlagGlyph {
                    flagEmoji: slot.flag
                    size: 20
                    fallback: Icon { glyph: Icons.globe; size: 20; color: Theme.textSecondary }
                }
            }
            trailing: Row {
                spacing: 6
                Image {
                    visible: slot.premium
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/Orva/assets/icons/home/ic_crown.svg"
                    sourceSize.width: 28
                    sourceSize.height: 28
                    width: 14
                    height: 14
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: slot.latencyText
                    color: Theme.textTertiary
                    style: Theme.Small
                }
            }
            onTapped: slot.owner.rowPicked(slot.index)
        }
    }
    add: Transition { NumberAnimation { properties: "opacity,scale"; from: 0; to: 1; duration: 200 } }
    remove: Transition { NumberAnimation { properties: "opacity,scale"; to: 0; duration: 200 } }
    move: Transition { NumberAnimation { property: "y"; duration: 220; easing.type: Easing.OutCubic } }
    displaced: Transition { NumberAnimation { property: "y"; duration: 220; easing.type: Easing.OutCubic } }
}
