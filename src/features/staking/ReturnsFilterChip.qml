import QtQuick
import Orva

// One date filter chip: accent outline and text when selected, grey otherwise.
Rectangle {
    id: chip
    property string label
    property bool selected: false
    signal tapped()
    height: 34
    width: chipText.implicitWidth + 28
    radius: 17
    color: Theme.transparent
    border.width: selected ? 1.5 : 1
    border.color: selected ? Theme.accent : Theme.textTertiary
    AppText {
        id: chipText
        anchors.centerIn: parent
        text: chip.label
        textFormat: Text.PlainText
        style: Theme.Label
        color: chip.selected ? Theme.accent : Theme.textSecondary
        font.weight: chip.selected ? Font.DemiBold : Font.Normal
    }
    HoverOverlay { radius: chip.radius }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.tapped()
    }
}
