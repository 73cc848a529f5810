import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// The big power button: dark discs with a ring pattern that turns once every 3 s only while the
// connection changes (it stands still otherwise, so an idle window costs nothing), a power glyph
// or a progress ring in the centre, and a green glow while connected. Taps call `toggled`, except
// while disconnecting.
Item {
    id: root
    objectName: "powerButton"
    property int status: ConnectStatus.Disconnected
    readonly property bool connected: status === ConnectStatus.Connected
    readonly property bool changing: status === ConnectStatus.Connecting || status === ConnectStatus.Disconnecting
    readonly property bool tappable: status !== ConnectStatus.Disconnecting
    readonly property color ringColor: connected ? Theme.accent : Theme.white90
    signal toggled()

    width: 180
    height: 180

    RectangularGlow {
        anchors.fill: parent
        glowRadius: 28
        cornerRadius: width / 2 + glowRadius
        cached: true
        color: Theme.alpha(Theme.accent, Theme.powerGlowTint)
        opacity: root.connected ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
    }

    Canvas {
        id: discs
        anchors.fill: parent
        renderStrategy: Canvas.Cooperative
        onPaint: {
            const ctx = getContext("2d")
            const R = Math.min(width, height) / 2
            const cx = width / 2, cy = height / 2
            ctx.reset()
            const g = ctx.createLinearGradient(cx - R, cy - R, cx + R, cy + R)
            g.addColorStop(0, String(Theme.powerFaceTop))
            g.addColorStop(1, String(Theme.powerFaceBottom))
            function disc(r, fill) { ctx.beginPath(); ctx.arc(cx, cy, r, 0, 2 * Math.PI); ctx.fillStyle = fill; ctx.fill() }
            disc(R, g)
            disc(0.818 * R, String(Theme.powerRim))
            disc(0.636 * R, String(Theme.powerRing))
            disc(0.546 * R, String(Theme.powerCore))
        }
    }

    Canvas {
        id: rings
        objectName: "powerRings"
        anchors.fill: parent
        property color tint: root.ringColor
        onTintChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const R = Math.min(width, height) / 2
            const a = 0.546 * R
            ctx.reset()
            ctx.save()
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, a - 1, 0, 2 * Math.PI)
            ctx.clip()
            ctx.translate(width / 2, height / 2)
            ctx.strokeStyle = Theme.alpha(tint, tint.a * Theme.powerPetalTint)
            ctx.lineWidth = 0.8
            for (let i = 0; i < 12; ++i) {
                ctx.rotate(Math.PI / 12)
                ctx.beginPath()
                ctx.ellipse(-0.95 * a, -0.39 * a, 1.9 * a, 0.78 * a)
                ctx.stroke()
            }
            ctx.restore()
        }
        RotationAnimator on rotation {
            id: spin
            from: rings.rotation
            to: rings.rotation + 360
            duration: 3000
            loops: Animation.Infinite
            running: root.changing && root.visible
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 0.203 * parent.width
        height: width
        radius: width / 2
        color: Theme.black
    }

    Icon {
        objectName: "powerGlyph"
        anchors.centerIn: parent
        visible: !root.changing
        glyph: Icons.power
        size: 20
        color: root.connected ? Theme.accent : Theme.white
    }
    AppProgressRing {
        anchors.centerIn: parent
        visible: root.changing
        running: root.changing
        width: 18
        height: 18
        color: Theme.white
    }

    HoverOverlay {
        radius: width / 2
        active: root.tappable
        visible: root.tappable
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.toggled()
    }
}
