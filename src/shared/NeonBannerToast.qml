import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// One toast banner: a dark bar with a glow in the kind's accent, the kind's icon in a ringed
// circle, the message (two lines at most) and an optional description, and a close cross.
Item {
    id: root
    property int toastId: 0
    // ToastCenter.Kind: success, error, warning, info.
    property int kind: ToastCenter.Success
    property string message
    property string description
    property real topPadding: 0
    signal closeRequested()

    readonly property color accent: kind === ToastCenter.Error ? Theme.error : kind === ToastCenter.Warning ? Theme.warning : Theme.accent
    readonly property string glyph: kind === ToastCenter.Success ? Icons.checkCircle : kind === ToastCenter.Error ? Icons.errorCircle
                                  : kind === ToastCenter.Warning ? Icons.warningTriangle : Icons.infoCircle

    implicitHeight: banner.height + 16

    RectangularGlow {
        anchors.fill: banner
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        glowRadius: 10
        spread: 0.1
        color: Theme.alpha(root.accent, Theme.toastGlowTint)
    }

    Rectangle {
        id: banner
        objectName: "toastBanner"
        width: parent.width
        height: root.topPadding + 8 + Math.max(34, texts.implicitHeight) + 12
        color: Theme.surface

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.alpha(root.accent, Theme.toastEdgeTint)
        }

        Rectangle {
            id: badge
            x: 16
            y: root.topPadding + 8
            width: 34
            height: 34
            radius: 17
            color: Theme.alpha(root.accent, Theme.toastTint)
            border.width: 1
            border.color: Theme.alpha(root.accent, Theme.toastBorderTint)
            Icon {
                anchors.centerIn: parent
                glyph: root.glyph
                size: 18
                color: root.accent
            }
        }

        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: close.left
            anchors.rightMargin: 8
            y: root.topPadding + 8 + Math.max(0, (34 - implicitHeight) / 2)
            spacing: 2
            AppText {
                objectName: "toastMessage"
                width: parent.width
                text: root.message
                textFormat: Text.PlainText
                color: Theme.textPrimary
                style: Theme.Body
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppText {
                objectName: "toastDescription"
                visible: root.description !== ""
                width: parent.width
                text: root.description
                textFormat: Text.PlainText
                color: Theme.textSecondary
                style: Theme.Body
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Item {
            id: close
            objectName: "toastClose"
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: root.topPadding + 8 + 3
            width: 28
            height: 28
            Icon {
                anchors.centerIn: parent
                glyph: Icons.close
                size: 16
                color: Theme.alpha(Theme.textPrimary, Theme.closeIconTint)
            }
            HoverOverlay { radius: 14 }
            MouseArea { anchors.fill: parent; onClicked: root.closeRequested() }
        }
    }

    Rectangle {
        anchors.top: banner.bottom
        width: parent.width
        height: 16
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.surface }
            GradientStop { position: 1.0; color: Theme.transparent }
        }
    }
}
