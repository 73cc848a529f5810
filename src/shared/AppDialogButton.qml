import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// A button of the dialog's action row: filled green (primary) or red (destructive) with a glow,
// else a ghost button.
Item {
    id: root
    property string label
    property bool isPrimary: false
    property bool isDestructive: false
    signal clicked()
    readonly property bool filled: isPrimary || isDestructive
    readonly property color fill: isDestructive ? Theme.error : Theme.accent
    implicitHeight: 46

    RectangularGlow {
        visible: root.filled
        anchors.fill: face
        anchors.topMargin: 6
        anchors.bottomMargin: -6
        glowRadius: 8
        spread: 0.1
        cornerRadius: 13 + glowRadius
        color: Theme.alpha(root.fill, Theme.buttonGlowTint)
    }
    Rectangle {
        id: face
        objectName: "buttonFace"
        anchors.fill: parent
        radius: 13
        color: root.filled ? root.fill : Theme.transparent
        border.width: 1
        border.color: root.filled ? Theme.white22 : Theme.white18
        gradient: root.filled ? null : ghost
        Gradient {
            id: ghost
            GradientStop { position: 0.0; color: Theme.white15 }
            GradientStop { position: 1.0; color: Theme.white05 }
        }
        // A raw Text: the label is 14.5 px (set in points), between AppText's whole-pixel sizes.
        Text {
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            elide: Text.ElideRight
            color: root.filled ? Theme.black : Theme.textPrimary
            textFormat: Text.PlainText
            font.pointSize: 14.5 * 0.75
            font.weight: Font.Bold
        }
    }
    HoverOverlay { radius: 13 }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
}
