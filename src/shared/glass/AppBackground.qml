import QtQuick
import QtQuick.Shapes
import Orva

// The page background: a solid base with two soft radial glows whose colours follow the VPN status
// (slate when off, cyan while the connection changes, green when connected, red on error) and ease
// to a new status over 800 ms. Children are drawn on top.
//   AppBackground { anchors.fill: parent; MyPage { anchors.fill: parent } }
// `status` follows the app-wide connection holder; a test or preview may set it directly.
Rectangle {
    id: root
    default property alias content: holder.data
    // ConnectStatus order: disconnected, connecting, connected, disconnecting, error.
    property int status: ConnectCubit.status

    readonly property color firstTarget: status === ConnectStatus.Connecting || status === ConnectStatus.Disconnecting ? Theme.cyan
                                       : status === ConnectStatus.Connected ? Theme.accent
                                       : status === ConnectStatus.Error ? Theme.error : Theme.slate
    readonly property color secondTarget: status === ConnectStatus.Connecting || status === ConnectStatus.Disconnecting ? Theme.cyan : Theme.slate

    property color firstGlow: firstTarget
    property color secondGlow: secondTarget
    Behavior on firstGlow { ColorAnimation { duration: Theme.backgroundFadeMs } }
    Behavior on secondGlow { ColorAnimation { duration: Theme.backgroundFadeMs } }

    color: Theme.pageBase

    component Glow: Shape {
        id: glow
        property color tint
        property real strength
        property real alignX
        property real alignY
        property real radiusFactor
        readonly property real cx: width / 2 * (1 + alignX)
        readonly property real cy: height / 2 * (1 + alignY)
        readonly property real r: Math.max(1, radiusFactor * Math.min(width, height))
        anchors.fill: parent
        function stop(k) { return Theme.alpha(tint, strength * k) }
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.cx; centerY: glow.cy; centerRadius: glow.r
                focalX: glow.cx; focalY: glow.cy
                GradientStop { position: 0.0; color: glow.stop(1.0) }
                GradientStop { position: 0.3; color: glow.stop(0.49) }
                GradientStop { position: 0.55; color: glow.stop(0.2) }
                GradientStop { position: 0.8; color: glow.stop(0.04) }
                GradientStop { position: 1.0; color: glow.stop(0.0) }
            }
            startX: 0; startY: 0
            PathLine { x: glow.width; y: 0 }
            PathLine { x: glow.width; y: glow.height }
            PathLine { x: 0; y: glow.height }
            PathLine { x: 0; y: 0 }
        }
    }

    // The two glows are drawn once into a texture and reused while the status stays: the page
    // above repaints every second while connected (clock, traffic), and two window-sized gradient
    // passes per frame cost more than the rest of the frame without a GPU. A page that stays still
    // turns it off and saves a window-sized texture.
    property bool cacheGlows: true
    Item {
        anchors.fill: parent
        layer.enabled: root.cacheGlows
        Glow { objectName: "firstGlow"; tint: root.firstGlow; strength: Theme.firstGlowOpacity; alignX: -0.6; alignY: -0.75; radiusFactor: 1.1 }
        Glow { objectName: "secondGlow"; tint: root.secondGlow; strength: Theme.secondGlowOpacity; alignX: 0.725; alignY: 0.65; radiusFactor: 1.2 }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
