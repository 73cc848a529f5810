import QtQuick
import Orva

// The tray's popover: status, the node picker and the main actions, drawn only from what the
// client sent to the tray host.
Rectangle {
    id: root
    required property QtObject host
    readonly property var st: host.status
    readonly property string statusName: st.status !== undefined ? String(st.status) : "disconnected"
    readonly property bool on: statusName === "connected" || statusName === "connecting"

    readonly property bool connected: statusName === "connected"
    readonly property string account: st.account !== undefined ? String(st.account) : ""
    readonly property string proxyText: st.proxyHost && st.proxyPort ? st.proxyHost + ":" + st.proxyPort : ""
    property bool justCopied: false

    function num(v) {
        const n = Number(v)
        return isFinite(n) && n > 0 ? n : 0
    }
    function bytes(v) {
        const n = num(v)
        if (n >= 1073741824) return (n / 1073741824).toFixed(2) + " GB"
        if (n >= 1048576) return (n / 1048576).toFixed(1) + " MB"
        if (n >= 1024) return (n / 1024).toFixed(1) + " KB"
        return n.toFixed(0) + " B"
    }
    function rate(v) {
        const r = Kit.formatRate(num(v))
        return r.number + " " + r.unit
    }
    function session() {
        const at = num(st.connectedAt)
        return at > 0 ? Kit.formatElapsed(Math.max(0, (Date.now() - at) / 1000)) : "—"
    }
    function modeLabel() {
        switch (String(st.mode)) {
        case "global": return host.label("modeGlobal")
        case "direct": return host.label("modeDirect")
        default: return host.label("modeRule")
        }
    }
    function nodeText() {
        const name = st.nodeName ? String(st.nodeName) : ""
        if (st.smartMode)
            return name.length > 0 ? host.label("smart") + " · " + name : host.label("smart")
        return name.length > 0 ? name : host.label("noNode")
    }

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
        Text {
            objectName: "trayAccount"
            visible: root.account.length > 0
            width: parent.width
            text: root.account
            elide: Text.ElideRight
            color: Theme.textTertiary
            font.pixelSize: 12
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
                text: root.nodeText()
                color: Theme.textSecondary
                font.pixelSize: 13
            }
        }
        // The connection's figures, as the client reports them while connected.
        Grid {
            objectName: "trayDetails"
            visible: root.connected
            width: parent.width
            columns: 2
            columnSpacing: 12
            rowSpacing: 3
            Repeater {
                model: [
                    ["latency", root.num(root.st.latencyMs) > 0 ? root.num(root.st.latencyMs) + " ms" : "—"],
                    ["session", root.session()],
                    ["download", root.rate(root.st.downRate)],
                    ["upload", root.rate(root.st.upRate)],
                    ["downloadTotal", root.bytes(root.st.downloadTotal)],
                    ["uploadTotal", root.bytes(root.st.uploadTotal)],
                    ["connections", String(root.num(root.st.connections))],
                    ["memory", root.bytes(root.st.memory)],
                    ["mode", root.modeLabel()]
                ]
                delegate: Text {
                    required property var modelData
                    width: (parent.width - parent.columnSpacing) / 2
                    text: root.host.label(modelData[0]) + ": " + modelData[1]
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.pixelSize: 12
                }
            }
        }
        Text {
            objectName: "trayProxy"
            visible: root.connected && root.proxyText.length > 0
            width: parent.width
            text: root.host.label("localProxy") + ": " + root.proxyText
                  + (root.justCopied ? "  ✓ " + root.host.label("copied") : "")
            elide: Text.ElideRight
            color: root.justCopied ? Theme.accent : Theme.textSecondary
            font.pixelSize: 12
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    root.host.copyText(root.proxyText)
                    root.justCopied = true
                    copiedTimer.restart()
                }
            }
            Timer {
                id: copiedTimer
                interval: 1500
                onTriggered: root.justCopied = false
            }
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
            model: [{ id: "", name: root.host.label("smart"), code: "", latencyMs: -1, locked: false }].concat(root.host.nodes)
            delegate: Rectangle {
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
                        source: root.host.flagSource(modelData.code)
                        visible: status === Image.Ready
                    }
                    Text {
                        text: modelData.name
                        color: Theme.textPrimary
                        font.pixelSize: 13
                    }
                    Text {
                        visible: modelData.latencyMs >= 0
                        text: modelData.latencyMs + " ms"
                        color: Theme.textTertiary
                        font.pixelSize: 12
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !parent.modelData.locked
                    onClicked: root.host.selectNode(parent.modelData.id)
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
