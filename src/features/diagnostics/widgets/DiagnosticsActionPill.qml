import QtQuick
import Orva

// A small pill button: icon and label in the accent colour; grey and inert without `enabled`.
Rectangle {
    id: root
    property string glyph
    property string label
    property color accent: Theme.accent
    property string tooltip
    signal tapped()
    readonly property color ink: enabled ? accent : Theme.textTertiary
    radius: 8
    color: Theme.alpha(accent, enabled ? Theme.actionTint : Theme.actionDisabledTint)
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    width: implicitWidth
    height: implicitHeight
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon { glyph: root.glyph; size: 14; color: root.ink; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            objectName: "pillLabel"
            text: root.label
            textFormat: Text.PlainText
            color: root.ink
            font.family: Theme.fontFamily
            style: Theme.Small
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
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
