import QtQuick
import QtQuick.Shapes
import Orva

// The splash's stage: a dark radial glow, expanding signal rings and the logo, which fades in and
// grows to full size once. With reduced motion the logo stands still and one static ring is drawn.
Item {
    id: stage
    objectName: "splashStage"

    property real intro: 0 // 0..1 over 900 ms, once
    property real pulse: 0 // 0..1 over 2600 ms, repeating
    readonly property bool reducedMotion: ReducedMotion.enabled
    // The logo's opacity: the first half of the intro, eased out.
    readonly property real markFade: {
        const t = Math.min(1, Math.max(0, intro / 0.5))
        return 1 - Math.pow(1 - t, 2)
    }
    // The logo's scale: 0.9 → 1.0 over the whole intro, ease-out cubic.
    readonly property real markScale: 0.9 + 0.1 * (1 - Math.pow(1 - intro, 3))

    function applyMotionSetting() {
        if (reducedMotion) {
            introAnimation.stop()
            intro = 1
            pulseAnimation.stop()
        } else {
            if (intro < 1 && !introAnimation.running)
                introAnimation.start()
            if (!pulseAnimation.running)
                pulseAnimation.start()
        }
    }
    onReducedMotionChanged: applyMotionSetting()
    Component.onCompleted: {
        ReducedMotion.refresh()
        applyMotionSetting()
    }

    NumberAnimation {
        id: introAnimation
        target: stage
        property: "intro"
        from: stage.intro
        to: 1
        duration: 900 * (1 - stage.intro)
    }
    NumberAnimation {
        id: pulseAnimation
        target: stage
        property: "pulse"
        from: 0
        to: 1
        duration: 2600
        loops: Animation.Infinite
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBase
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: stage.width / 2
                centerY: stage.height / 2
                focalX: centerX
                focalY: centerY
                centerRadius: 0.72 * Math.min(stage.width, stage.height)
                focalRadius: 0
                GradientStop { position: 0.0; color: Theme.splashGlow }
                GradientStop { position: 0.4; color: Theme.splashGlowFade }
                GradientStop { position: 1.0; color: Theme.transparent }
            }
            startX: 0; startY: 0
            PathLine { x: stage.width; y: 0 }
            PathLine { x: stage.width; y: stage.height }
            PathLine { x: 0; y: stage.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Item {
        id: square
        readonly property real side: 260 * Adaptive.w
        width: side
        height: side
        anchors.centerIn: parent
        // Shrunk to fit a smaller window, never enlarged.
        scale: Math.min(1, stage.width / side, stage.height / side)

        Canvas {
            id: rings
            objectName: "signalRings"
            anchors.fill: parent
            renderStrategy: Canvas.Cooperative
            property real progress: stage.pulse
            property real fade: stage.markFade
            property bool reduced: stage.reducedMotion
            onProgressChanged: requestPaint()
            onFadeChanged: requestPaint()
            onReducedChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                if (fade <= 0)
                    return
                const w = width, h = height
                const cx = w / 2, cy = h / 2
                const r0 = 0.32 * w, r1 = 0.54 * w
                ctx.lineWidth = 1.4
                function ring(radius, alpha) {
                    ctx.strokeStyle = Theme.alpha(Theme.accent, alpha)
                    ctx.beginPath()
                    ctx.arc(cx, cy, radius, 0, 2 * Math.PI)
                    ctx.stroke()
                }
                if (reduced) {
                    ring(r0, Theme.splashRingTint * fade)
                    return
                }
                for (let i = 0; i < 3; ++i) {
                    const t = (i / 3 + progress) % 1
                    const u = 1 - t
                    ring(r0 + (1 - u * u * u) * (r1 - r0), Theme.splashWaveTint * u * u * fade)
                }
            }
        }

        Image {
            objectName: "splashMark"
            anchors.centerIn: parent
            width: 168 * Adaptive.w
            height: width * (implicitWidth > 0 ? implicitHeight / implicitWidth : 1)
            source: "qrc:/Orva/assets/icons/logo.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
            opacity: stage.markFade
            scale: stage.markScale
        }
    }
}
