import QtQuick
import Orva

// Download and upload rates of the statistics store, in fixed-width boxes so the numbers do not
// shift the row while they change.
Row {
    id: root
    objectName: "speedStats"
    readonly property var down: Kit.formatRate(ClashStatsStore.downRate !== undefined ? ClashStatsStore.downRate : 0)
    readonly property var up: Kit.formatRate(ClashStatsStore.upRate !== undefined ? ClashStatsStore.upRate : 0)
    spacing: 32

    component SpeedStat: Row {
        property string glyph
        property var rate
        property string statName
        spacing: 0
        Icon { anchors.verticalCenter: parent.verticalCenter; glyph: parent.glyph; size: 17; color: Theme.statIcon }
        Item { width: 1; height: 1 }
        AppText {
            objectName: parent.statName + "Number"
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            horizontalAlignment: Text.AlignRight
            text: parent.rate.number
            color: Theme.textPrimary
            style: Theme.Body
            font.bold: true
            elide: Text.ElideNone
        }
        Item { width: 2; height: 1 }
        AppText {
            objectName: parent.statName + "Unit"
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            text: parent.rate.unit
            color: Theme.white50
            style: Theme.Small
        }
    }

    SpeedStat { glyph: Icons.download; rate: root.down; statName: "down" }
    SpeedStat { glyph: Icons.upload; rate: root.up; statName: "up" }
}
