import QtQuick
import Orva

// The tray's popover: status, the node picker and the main actions, drawn only from what the
// client sent to the tray host. Every text is plain: node names and the account come from the
// service, and rich text would fetch whatever images they name.
Rectangle {
    id: root
    required property TrayHost host
    readonly property var st: host.status
    readonly property int kind: host.statusKind
    readonly property bool on: kind === TrayStatus.Connected || kind === TrayStatus.Connecting

    readonly property bool connected: kind === TrayStatus.Connected
    readonly property string account: st.account !== undefined ? String(st.account) : ""
    readonly property string proxyText: st.proxyHost && st.proxyPort ? st.proxyHost + ":" + st.proxyPort : ""
    property bool justCopied: false

    // Read through the labels property, so every text follows a new "labels" message (a language
    // switch) at once; the host's label() is a plain call that a binding does not follow.
    function label(key) {
        const text = host.labels[key]
        return text !== undefined ? String(text) : ""
    }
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
        const { number, unit } = Kit.formatRate(num(v))
        return number + " " + unit
    }
    function session() {
        const at = num(st.connectedAt)
        return at > 0 ? Kit.formatElapsed(Math.max(0, (Date.now() - at) / 1000)) : "—"
    }
    function modeLabel() {
        switch (root.host.modeKind) {
        case TrayMode.Global: return root.label("modeGlobal")
        case TrayMode.Direct: return root.label("modeDirect")
        default: return root.label("modeRule")
        }
    }
    function nodeText() {
        const name = st.nodeName ? String(st.nodeName) : ""
        if (st.smartMode)
            return name.length > 0 ? root.label("smart") + " · " + name : root.label("smart")
        return name.length > 0 ? name : root.label("noNode")
    }

    function statusLabel() {
        switch (kind) {
        case TrayStatus.Connected: return root.label("statusConnected")
        case TrayStatus.Connecting: return root.label("statusConnecting")
        case TrayStatus.Disconnecting: return root.label("statusDisconnecting")
        case TrayStatus.Error: return root.label("statusError")
        default: return root.label("statusDisconnected")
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

        AppText {
            objectName: "trayTitle"
            textFormat: Text.PlainText
            text: root.label("appName")
            color: Theme.textPrimary
            style: Theme.Subtitle
            font.weight: Font.Bold
        }
        AppText {
            objectName: "trayAccount"
            textFormat: Text.PlainText
            visible: root.account.length > 0
            width: parent.width
            text: root.account
            elide: Text.ElideRight
            color: Theme.textTertiary
            style: Theme.Small
        }
        Row {
            spacing: 8
            Rectangle {
                width: 10; height: 10; radius: 5
                anchors.verticalCenter: parent.verticalCenter
                color: root.kind === TrayStatus.Connected ? Theme.accent
                       : root.kind === TrayStatus.Error ? Theme.error : Theme.textTertiary
            }
            AppText {
                objectName: "trayStatus"
                textFormat: Text.PlainText
                text: root.statusLabel()
                color: Theme.textPrimary
                style: Theme.Body
            }
        }
        Row {
            spacing: 8
            Image {
                width: 24; height: 18
                visible: status === Image.Ready
                source: root.host.flagSource(root.st.nodeCode !== undefined ? root.st.nodeCode : "")
            }
            AppText {
                objectName: "trayNode"
                textFormat: Text.PlainText
                text: root.nodeText()
                color: Theme.textSecondary
                style: Theme.Label
            }
        }
        // The connection's figures, as the client reports them while connected.
        Grid {
            id: details
            objectName: "trayDetails"
            visible: root.connected
            width: parent.width
            columns: 2
            columnSpacing: 12
            rowSpacing: 3
            Repeater {
                // Each row's whole text is made here, so the row reads nothing of the popover.
                model: [
                    root.label("latency") + ": " + (root.num(root.st.latencyMs) > 0 ? root.num(root.st.latencyMs) + " ms" : "—"),
                    root.label("session") + ": " + root.session(),
                    root.label("download") + ": " + root.rate(root.st.downRate),
                    root.label("upload") + ": " + root.rate(root.st.upRate),
                    root.label("downloadTotal") + ": " + root.bytes(root.st.downloadTotal),
                    root.label("uploadTotal") + ": " + root.bytes(root.st.uploadTotal),
                    root.label("connections") + ": " + String(root.num(root.st.connections)),
                    root.label("memory") + ": " + root.bytes(root.st.memory),
                    root.label("mode") + ": " + root.modeLabel()
                ]
                delegate: AppText {
                    required property string modelData
                    textFormat: Text.PlainText
                    width: (parent.width - (parent as Grid).columnSpacing) / 2
                    text: modelData
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    style: Theme.Small
                }
            }
        }
        AppText {
            objectName: "trayProxy"
            textFormat: Text.PlainText
            visible: root.connected && root.proxyText.length > 0
            width: parent.width
            text: root.label("localProxy") + ": " + root.proxyText
                  + (root.justCopied ? "  ✓ " + root.label("copied") : "")
            elide: Text.ElideRight
            color: root.justCopied ? Theme.accent : Theme.textSecondary
            style: Theme.Small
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
            opacity: root.kind === TrayStatus.Disconnecting ? Theme.disabledOpacity : 1
            AppText {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.kind === TrayStatus.Connecting ? root.label("cancel")
                      : root.on ? root.label("disconnect") : root.label("connect")
                color: Theme.background
                style: Theme.Body
                font.weight: Font.DemiBold
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.kind !== TrayStatus.Disconnecting
                onClicked: root.host.toggle()
            }
        }
        AppText {
            objectName: "trayNodeHeader"
            textFormat: Text.PlainText
            text: root.label("node")
            color: Theme.textTertiary
            style: Theme.Small
        }
        TrayNodeList {
            objectName: "trayNodes"
            host: root.host
            width: parent.width
            height: parent.height - y - 40
            model: [{ id: "", name: root.label("smart"), code: "", latencyMs: -1, locked: false }, ...root.host.nodes]
        }
        Row {
            spacing: 16
            AppText {
                objectName: "trayOpen"
                textFormat: Text.PlainText
                text: root.label("openApp")
                color: Theme.accent
                style: Theme.Label
                MouseArea { anchors.fill: parent; onClicked: root.host.openApp() }
            }
            AppText {
                objectName: "trayQuit"
                textFormat: Text.PlainText
                text: root.label("quit")
                color: Theme.textSecondary
                style: Theme.Label
                MouseArea { anchors.fill: parent; onClicked: root.host.quit() }
            }
        }
    }
}
