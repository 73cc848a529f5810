import QtQuick
import Orva

// Data allowance (always unlimited), the live latency while connected and the device allowance.
// The latency comes from the statistics store (ClashStatsStore) unless one is given.
GlassCard {
    id: root
    objectName: "trafficCard"
    property bool premium: false
    property bool connected: false
    readonly property var latency: ClashStatsStore.latency
    radius: 16
    padding: 12
    implicitHeight: column.implicitHeight + 24

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: Math.max(dataStat.height, unlimited.height)
            IconStat { id: dataStat; glyph: Icons.data; label: qsTr("Available data") }
            AppText {
                id: unlimited
                anchors.right: parent.right
                text: qsTr("Unlimited")
                color: Theme.accent
                style: Theme.Body
                font.bold: true
            }
        }
        Item { width: 1; height: 6 }
        Rectangle {
            width: parent.width
            height: 8
            radius: 30
            color: Theme.barTrack
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: 33
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Theme.alpha(Theme.trafficGreen, Theme.trafficBarTint) }
                    GradientStop { position: 1.0; color: Theme.alpha(Theme.accent, Theme.trafficBarTint) }
                }
            }
        }
        Item { width: 1; height: 16 }
        Item {
            width: parent.width
            height: devices.height
            IconStat {
                objectName: "latencyStat"
                visible: root.connected
                glyph: Icons.latency
                label: (root.latency === undefined || root.latency === null ? "—" : root.latency) + " ms"
            }
            IconStat {
                id: devices
                objectName: "deviceStat"
                anchors.right: parent.right
                glyph: Icons.devices
                label: root.premium ? "3/3" : "2/3"
            }
        }
    }
}
