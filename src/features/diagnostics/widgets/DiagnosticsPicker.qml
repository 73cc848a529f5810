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
    color: Theme.disabledFill
    border.width: 1
    border.color: Theme.inputBorder
    radius: 8
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    width: implicitWidth
    height: implicitHeight
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppText {
            objectName: "pickerValue"
            text: root.current
            textFormat: Text.PlainText
            color: root.enabled ? Theme.textPrimary : Theme.textTertiary
            font.family: Theme.monoFontFamily
            style: Theme.Small
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon { glyph: Icons.dropDown; size: 16; color: Theme.textTertiary; anchors.verticalCenter: parent.verticalCenter }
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
        background: Rectangle { implicitWidth: 140; color: Theme.surface; border.color: Theme.inputBorder; radius: 8 }
        Repeater {
            model: root.options
            MenuItem {
                id: option
                required property string modelData
                // The menu hangs off the picker, so an option reaches the picker through its menu.
                readonly property DiagnosticsPicker picker: option.menu ? option.menu.parent as DiagnosticsPicker : null
                objectName: "pickerOption_" + modelData
                height: 48
                highlighted: picker !== null && modelData === picker.current
                contentItem: AppText {
                    text: option.modelData
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font.family: Theme.monoFontFamily
                    style: Theme.Small
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle { color: option.highlighted ? Theme.alpha(Theme.accent, Theme.selectedTint) : Theme.transparent }
                onTriggered: option.picker.choose(option.modelData)
            }
        }
    }
}
