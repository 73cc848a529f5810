import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// GlassSurface's diagonal highlight, clipped to the surface's radius. A shader effect: GlassSurface
// loads it only where the scene graph draws shaders, so the effects module stays unloaded elsewhere.
LinearGradient {
    id: highlight
    property real radius: 0
    // Drawn once per size and reused: pages with a ticking clock repaint every second.
    cached: true
    start: Qt.point(0, 0)
    end: Qt.point(width * 0.4, height * 0.4)
    source: Rectangle { width: highlight.width; height: highlight.height; radius: highlight.radius }
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.glassHighlight }
        GradientStop { position: 1.0; color: Theme.transparent }
    }
}
