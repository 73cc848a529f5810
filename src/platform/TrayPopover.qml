import QtQuick
import Orva

// The tray's popover: status, the node picker and the main actions, drawn only from what the
// client sent to the tray host.
Rectangle {
    id: root
    required property TrayHost host
    readonly property var st: host.status
    readonly property string statusName: st.status !== undefined ? String(st.status) : "disconnected"
    readonly property bool on: statusName === "connected" || statusName === "connecting"

    function statusLabel() {
        switch (statusName) {
        case "connected": return host.label("statusConnected")
        case "connecting": return host.label("statusConnecting")
        case "disconnecting": return host.label("statusDisconnecting")
        case "error": return host.label("statusError")
        default: return host.label("statusDisconnected")
        }
    }

    color: Theme.surface
    radius: 14
    border.color: Theme.glassBorder
    focus: true
    Keys.onEscapePressed: host.setPopoverShown(false)

    Column {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        Text {
            objectName: "trayTitle"
            text: root.host.label("appName")
            color: Theme.textPrimary
            font.pixelSize: 16
            font.weight: Font.Bold
        }
        Row {
            spacing: 8
            Rectangle {
                width: 10; height: 10; radius: 5
                anchors.verticalCenter: parent.verticalCenter
                color: root.statusName === "connected" ? Theme.accent
                       : root.statusName === "error" ? Theme.error : Theme.textTertiary
            }
            Text {
                objectName: "trayStatus"
                text: root.statusLabel()
                color: Theme.textPrimary
                font.pixelSize: 14
            }
        }
        Row {
            spacing: 8
            Image {
                width: 24; height: 18
                visible: status === Image.Ready
                source: root.host.flagSource(root.st.nodeCode !== undefined ? root.st.nodeCode : "")
            }
            Text {
                objectName: "trayNode"
                text: root.st.smartMode ? root.host.label("smart")
                      : (root.st.nodeName ? root.st.nodeName : root.host.label("noNode"))
                color: Theme.textSecondary
                font.pixelSize: 13
            }
        }
        Text {
            visible: root.statusName === "connected"
            text: root.host.label("latency") + ": " + (root.st.latencyMs !== undefined ? root.st.latencyMs : 0) + " ms"
            color: Theme.textSecondary
            font.pixelSize: 12
        }
        Rectangle {
            objectName: "trayToggle"
            width: parent.width; height: 38; radius: 10
            color: root.on ? Theme.error : Theme.accent
            opacity: root.statusName === "disconnecting" ? 0.5 : 1
            Text {
                anchors.centerIn: parent
                text: root.statusName === "connecting" ? root.host.label("cancel")
                      : root.on ? root.host.label("disconnect") : root.host.label("connect")
                color: Theme.background
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.statusName !== "disconnecting"
                onClicked: root.host.toggle()
            }
        }
        Text {
            text: root.host.label("node")
            color: Theme.textTertiary
            font.pixelSize: 12
        }
        ListView {
            objectName: "trayNodes"
            width: parent.width
            height: parent.height - y - 40
            clip: true
            model: [{ id: "", name: root.host.label("smart"), code: "", latencyMs: -1, locked: false }, ...root.host.nodes]
            delegate: Rectangle {
                id: nodeRow
                required property var modelData
                width: ListView.view.width
                height: 30
                radius: 6
                color: (modelData.id === root.host.selectedId) ? Theme.alpha(Theme.accent, 0.18) : "transparent"
                opacity: modelData.locked ? 0.45 : 1
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 8
                    Image {
                        width: 20; height: 15
                        source: root.host.flagSource(nodeRow.modelData.code)
                        visible: status === Image.Ready
                    }
                    Text {
                        text: nodeRow.modelData.name
                        color: Theme.textPrimary
                        font.pixelSize: 13
                    }
                    Text {
                        visible: nodeRow.modelData.latencyMs >= 0
                        text: nodeRow.modelData.latencyMs + " ms"
                        color: Theme.textTertiary
                        font.pixelSize: 12
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !nodeRow.modelData.locked
                    onClicked: root.host.selectNode(nodeRow.modelData.id)
                }
            }
        }
        Row {
            spacing: 16
            Text {
                objectName: "trayOpen"
                text: root.host.label("openApp")
                color: Theme.accent
                font.pixelSize: 13
                MouseArea { anchors.fill: parent; onClicked: root.host.openApp() }
            }
            Text {
                objectName: "trayQuit"
                text: root.host.label("quit")
                color: Theme.textSecondary
                font.pixelSize: 13
                MouseArea { anchors.fill: parent; onClicked: root.host.quit() }
            }
        }
    }
}
