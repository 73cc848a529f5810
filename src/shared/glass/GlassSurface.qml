import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// Frosted glass: a faint white fill under a diagonal highlight, clipped to the radius, with a thin
// light border in front. Children go inside the padding. When `backdrop` is set (the item drawn
// behind, e.g. the page), what lies behind the surface is blurred with sigma 18.
Item {
    id: root
    default property alias content: inner.data
    property int shape: GlassShape.Squircle
    property real radius: 16
    property real padding: 0
    property color borderColor: Theme.glassBorder
    property real borderWidth: 1
    property Item backdrop: null

    Loader {
        anchors.fill: parent
        active: root.backdrop !== null
        sourceComponent: Item {
            ShaderEffectSource {
                id: behind
                anchors.fill: parent
                sourceItem: root.backdrop
                sourceRect: root.backdrop ? root.mapToItem(root.backdrop, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
                visible: false
                live: true
            }
            FastBlur {
                id: blurred
                anchors.fill: parent
                source: behind
                radius: 36
                visible: false
            }
            OpacityMask {
                anchors.fill: parent
                source: blurred
                maskSource: Rectangle { width: root.width; height: root.height; radius: root.radius }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.glassFill
    }
    // The highlight is a shader effect: where the scene graph draws without shaders (the software
    // renderer) it would show nothing yet still hold two window-sized layers, so it is not made.
    Loader {
        anchors.fill: parent
        active: GraphicsInfo.api !== GraphicsInfo.Software
        sourceComponent: LinearGradient {
            // Drawn once per size and reused: pages with a ticking clock repaint every second.
            cached: true
            start: Qt.point(0, 0)
            end: Qt.point(width * 0.4, height * 0.4)
            source: Rectangle { width: root.width; height: root.height; radius: root.radius }
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.glassHighlight }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.padding
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.color: root.borderColor
        border.width: root.borderWidth
    }
}
