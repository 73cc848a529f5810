import QtQuick
import Orva

// A selectable row of a sheet: optional leading view, title over an optional one-line subtitle,
// optional trailing view. Selection shows only in the fill and border. Emits `tapped`. The views are
// items written where the tile is used: `leading: Icon { glyph: Icons.globe }`.
Item {
    id: root
    property Item leading: null
    property string title
    property string subtitle
    property Item trailing: null
    property bool selected: false
    signal tapped()

    implicitWidth: 300
    implicitHeight: Math.max(56, row.implicitHeight + 24)
    width: parent ? parent.width : implicitWidth

    Rectangle {
        objectName: "tileFrame"
        anchors.fill: parent
        radius: 16
        color: root.selected ? Theme.white10 : Theme.white05
        border.width: 1
        border.color: root.selected ? Theme.white28 : Theme.white10
    }

    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 24
        spacing: 0
        AppSlot {
            id: lead
            anchors.verticalCenter: parent.verticalCenter
            item: root.leading
        }
        Item { width: lead.filled ? 12 : 0; height: 1 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - (lead.filled ? lead.width + 12 : 0) - (trail.filled ? trail.width + 8 : 0)
            spacing: 2
            AppText {
                objectName: "tileTitle"
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textPrimary
                style: Theme.Subtitle
                font.weight: Font.Bold
            }
            AppText {
                objectName: "tileSubtitle"
                visible: root.subtitle !== ""
                width: parent.width
                text: root.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.white60
                style: Theme.Label
            }
        }
        Item { width: trail.filled ? 8 : 0; height: 1 }
        AppSlot {
            id: trail
            anchors.verticalCenter: parent.verticalCenter
            item: root.trailing
        }
    }

    HoverOverlay { radius: 16 }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
