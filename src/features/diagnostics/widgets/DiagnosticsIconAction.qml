import QtQuick
import Orva

// A compact icon button with a tooltip on hover.
Item {
    id: root
    property string glyph
    property string tooltip
    signal tapped()
    implicitWidth: 32
    implicitHeight: 32
    width: 32
    height: 32
    Icon {
        anchors.centerIn: parent
        glyph: root.glyph
        size: 18
        color: root.enabled ? Theme.textSecondary : Theme.textTertiary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: true
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
    ToolTipText { visible: root.tooltip !== "" && area.containsMouse; text: root.tooltip }
}
