import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// A glass surface on a soft dark drop glow. With `tappable` it scales to 0.98 while pressed, shows
// the hover highlight and emits `tapped` on a completed tap (dragging off cancels it).
//   GlassCard { radius: 16; padding: 12; tappable: true; onTapped: ...; AppText { ... } }
Item {
    id: root
    default property alias content: surface.content
    property real radius: 16
    property real padding: 0
    property int shape: GlassShape.Squircle
    property color borderColor: Theme.glassBorder
    property real borderWidth: 1
    property bool tappable: false
    property Item backdrop: null
    // A fill under the glass for cards that stand above other content without a backdrop blur
    // (dialogs), so the text behind cannot show through theirs. Transparent by default.
    property color fill: Theme.transparent
    readonly property bool pressed: tap.pressed
    signal tapped()


    RectangularGlow {
        x: 10
        y: 10 + 8
        width: parent.width - 20
        height: parent.height - 20
        glowRadius: 12
        spread: 0.1
        // The shadow only changes with the card's size; reuse it between frames.
        cached: true
        cornerRadius: root.radius + glowRadius
        color: Theme.cardShadow
    }

    Rectangle {
        objectName: "glassFill"
        anchors.fill: parent
        radius: root.radius
        color: root.fill
        visible: root.fill.a > 0
    }

    GlassSurface {
        id: surface
        anchors.fill: parent
        radius: root.radius
        padding: root.padding
        shape: root.shape
        borderColor: root.borderColor
        borderWidth: root.borderWidth
        backdrop: root.backdrop
    }

    HoverOverlay {
        radius: root.radius
        visible: root.tappable
        active: root.tappable
    }

    MouseArea {
        anchors.fill: parent
        id: tap
        enabled: root.tappable
        onClicked: root.tapped()
    }

    scale: tap.pressed ? 0.98 : 1.0
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutCubic } }
}
