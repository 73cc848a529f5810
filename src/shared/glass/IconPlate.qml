import QtQuick
import Orva

// A 36 px plate with a faint green-to-white diagonal and a thin border, holding one icon (or any
// child, e.g. a flag) centred. `glyph` and `color` set the icon; children replace it.
Rectangle {
    id: root
    default property alias content: holder.data
    property string glyph
    property color iconColor: Theme.statIcon
    property bool showGlyph: true
    width: 36
    height: 36
    radius: 11
    border.width: 1
    border.color: Theme.white12
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Theme.iconPlateGlow }
        GradientStop { position: 0.8; color: Theme.iconPlateFade }
    }
    Icon {
        anchors.centerIn: parent
        visible: root.showGlyph
        glyph: root.glyph
        size: 20
        color: root.iconColor
    }
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
