import QtQuick
import Qt5Compat.GraphicalEffects

// What lies behind a GlassSurface, blurred with sigma 18 and clipped to its radius. Loaded by the
// surface only while it has a backdrop.
Item {
    id: blur
    property Item backdrop: null
    property real radius: 0

    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        sourceItem: blur.backdrop
        sourceRect: blur.backdrop ? blur.mapToItem(blur.backdrop, 0, 0, blur.width, blur.height) : Qt.rect(0, 0, 0, 0)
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
        maskSource: Rectangle { width: blur.width; height: blur.height; radius: blur.radius }
    }
}
