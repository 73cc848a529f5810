import QtQuick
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

    // The effects are files of their own, loaded only when drawn: a page of glass cards does not
    // load the effects module (and its shader compiler) where nothing would show them.
    Loader {
        anchors.fill: parent
        active: root.backdrop !== null
        source: "GlassBackdropBlur.qml"
        onLoaded: {
            item.backdrop = Qt.binding(function () { return root.backdrop })
            item.radius = Qt.binding(function () { return root.radius })
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.glassFill
    }
    // The highlight is a shader effect: where the scene graph draws without shaders (the software
    // renderer) it would show nothing yet still hold two surface-sized layers, so it is not made.
    Loader {
        anchors.fill: parent
        active: GraphicsInfo.api !== GraphicsInfo.Software
        source: "GlassHighlight.qml"
        onLoaded: item.radius = Qt.binding(function () { return root.radius })
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: root.padding
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.transparent
        border.color: root.borderColor
        border.width: root.borderWidth
    }
}
