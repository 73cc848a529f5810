import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// The connection status pill: a dot and text by status; while connected it spans the width and
// shows the elapsed time (ticking once a second) and the live rates. The dot pulses only while
// the connection changes; the ticker runs only while connected and shown.
Item {
    id: root
    objectName: "statusPill"
    property int status: ConnectStatus.Disconnected
    property var connectedAt: undefined
    readonly property bool connected: status === ConnectStatus.Connected
    readonly property bool changing: status === ConnectStatus.Connecting || status === ConnectStatus.Disconnecting
    property double now: Date.now()
    readonly property string elapsedText: {
        root.now // re-evaluated on every tick
        return connectedAt instanceof Date && !isNaN(connectedAt.getTime()) ? Kit.elapsedSince(connectedAt) : Kit.formatElapsed(0)
    }
    readonly property string text: HomeTexts.statusText(status, elapsedText, HomeTexts.revision)
    readonly property color tone: status === ConnectStatus.Connected ? Theme.accent : changing ? Theme.textPrimary : Theme.textSecondary

    height: 48
    width: parent ? parent.width : 400

    // The ticker fires just after each shown second turns over (each wait is measured again, so
    // it does not drift): the text changes on time, and in the same frame as the free-time
    // countdown, which began with the connection too. It runs only while connected and shown.
    readonly property bool ticking: connected && visible
    onTickingChanged: tick()
    onConnectedAtChanged: tick()
    Component.onCompleted: tick()
    function tick() {
        ticker.stop()
        if (!ticking)
            return
        now = Date.now()
        const since = connectedAt instanceof Date && !isNaN(connectedAt.getTime()) ? now - connectedAt.getTime() : 0
        ticker.interval = 1000 - ((since % 1000) + 1000) % 1000 + 2
        ticker.start()
    }
    Timer {
        id: ticker
        objectName: "elapsedTicker"
        onTriggered: root.tick()
    }

    GlassCard {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height
        width: root.connected ? root.width : Math.min(root.width, content.implicitWidth + 32)
        radius: 16
        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }

        Row {
            id: content
            x: root.connected ? 14 : 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Item {
                width: 8
                height: 8
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    id: dot
                    anchors.fill: parent
                    radius: 4
                    color: root.tone
                    // Only read while changing, when the animation below drives it.
                    property real t
                    scale: root.changing ? 0.82 + 0.32 * t : 1
                    opacity: root.changing ? Theme.pulseLowOpacity + (1 - Theme.pulseLowOpacity) * t : 1
                    SequentialAnimation on t {
                        running: root.changing && root.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 0; to: 1; duration: 1100; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: 1; to: 0; duration: 1100; easing.type: Easing.InOutQuad }
                    }
                }
                RectangularGlow {
                    anchors.fill: dot
                    z: -1
                    glowRadius: 4
                    cornerRadius: 4 + glowRadius
                    color: Theme.alpha(root.tone, Theme.statusDotGlowTint)
                    scale: dot.scale
                    opacity: dot.opacity
                }
            }
            AppText {
                id: label
                objectName: "statusText"
                anchors.verticalCenter: parent.verticalCenter
                width: root.connected ? Math.min(implicitWidth, pill.width - 28 - 16 - speeds.width - 12)
                                      : Math.min(implicitWidth, root.width - 32 - 16)
                text: root.text
                color: root.tone
                style: Theme.Body
                font.weight: Font.DemiBold
                elide: root.connected ? Text.ElideNone : Text.ElideRight
                fontSizeMode: root.connected ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: 9
            }
        }
        HomeSpeedStats {
            id: speeds
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: root.connected
        }
    }
}
