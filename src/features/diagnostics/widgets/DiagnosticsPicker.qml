import QtQuick
import QtQuick.Controls
import Orva

// A drop-down of plain text options; does not open while disabled.
Rectangle {
    id: root
    property string current
    property var options: []
    signal picked(string value)
    readonly property bool opened: menu.opened
    color: DiagnosticsStyle.pickerFill
    border.width: 1
    border.color: DiagnosticsStyle.border
    radius: 8
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    width: implicitWidth
    height: implicitHeight
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Text {
            objectName: "pickerValue"
            text: root.current
            textFormat: Text.PlainText
            color: root.enabled ? DiagnosticsStyle.text : DiagnosticsStyle.dim
            font.family: DiagnosticsStyle.mono
            font.pixelSize: DiagnosticsStyle.sizeBody
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon { glyph: DiagnosticsStyle.icons.dropDown; size: 16; color: DiagnosticsStyle.dim; anchors.verticalCenter: parent.verticalCenter }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.open()
    }
    function open() {
        if (root.enabled)
            menu.open()
    }
    function choose(value) {
        menu.close()
        root.picked(value)
    }
    Menu {
        id: menu
        y: root.height
        background: Rectangle { implicitWidth: 140; color: DiagnosticsStyle.card; border.color: DiagnosticsStyle.border; radius: 8 }
        Repeater {
            model: root.options
            MenuItem {
                id: option
                required property string modelData
                height: 48
                highlighted: modelData === root.current
                contentItem: Text {
                    text: option.modelData
                    textFormat: Text.PlainText
                    color: DiagnosticsStyle.text
                    font.family: DiagnosticsStyle.mono
                    font.pixelSize: DiagnosticsStyle.sizeBody
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle { color: option.highlighted ? DiagnosticsStyle.alpha(DiagnosticsStyle.accent, 0.12) : "transparent" }
                onTriggered: root.choose(option.modelData)
            }
        }
    }
}
