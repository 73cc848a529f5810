import QtQuick
import Orva

// One notification of the list: a glass card that can be swiped from right to left to delete it
// (a red bin shows behind it) and, for money-movement notices, tapped to show its details.
// Everything the service wrote is shown as plain text.
Item {
    id: row
    required property int index
    required property string itemId // the whole 64-bit id, as text
    required property bool hasId
    required property string title
    required property string content
    required property string createdAt
    required property bool expandable
    required property bool expanded
    required property int glyph
    required property color plateColor
    required property var detailRows
    signal deleteRequested(string id)
    signal toggleRequested(string id)

    objectName: "notificationRow_" + (hasId ? itemId : "none")
    height: card.height
    clip: true

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.alpha(Theme.error, Theme.dangerWashTint)
        visible: card.x < 0
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            glyph: AccountIcons.bin
            size: 22
            color: Theme.error
        }
    }

    GlassSurface {
        id: card
        objectName: "notificationCard"
        width: row.width
        height: body.implicitHeight + 28
        radius: 14

        Column {
            id: body
            x: 14
            y: 14
            width: card.width - 28
            spacing: 8

            Row {
                width: parent.width
                spacing: 10
                Rectangle {
                    width: 32
                    height: 32
                    radius: 16
                    color: Theme.alpha(row.plateColor, Theme.notificationPlateTint)
                    Icon {
                        anchors.centerIn: parent
                        glyph: AccountIcons.notificationGlyph(row.glyph)
                        size: 18
                        color: Theme.textPrimary
                    }
                }
                AppText {
                    objectName: "notificationTitle"
                    width: parent.width - 42 - (chevron.visible ? 30 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    color: Theme.white
                    font.family: Theme.fontFamily
                    style: Theme.BodyLarge
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Icon {
                    id: chevron
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.expandable
                    glyph: AccountIcons.expandMore
                    size: 20
                    color: Theme.white50
                    rotation: row.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
            }

            AppText {
                objectName: "notificationContent"
                width: parent.width
                text: row.content
                color: Theme.white60
                font.family: Theme.fontFamily
                style: Theme.Label
                wrapMode: Text.Wrap
                maximumLineCount: row.expanded ? 100000 : 2
                elide: row.expanded ? Text.ElideNone : Text.ElideRight
                textFormat: Text.PlainText
            }

            Column {
                objectName: "detailRows"
                visible: row.expanded && row.expandable && row.detailRows.length > 0
                width: parent.width
                spacing: 6
                topPadding: 4
                Repeater {
                    model: row.expanded && row.expandable ? row.detailRows : []
                    delegate: Item {
                        id: detailRow
                        required property var modelData
                        width: parent.width
                        height: Math.max(label.implicitHeight, valueText.implicitHeight)
                        AppText {
                            id: label
                            text: detailRow.modelData.label
                            color: Theme.white45
                            font.family: Theme.fontFamily
                            style: Theme.Small
                        }
                        Row {
                            anchors.right: parent.right
                            width: Math.min(implicitWidth, parent.width - label.implicitWidth - 16)
                            spacing: 6
                            Rectangle {
                                visible: detailRow.modelData.isState
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                radius: 4
                                color: detailRow.modelData.ok ? Theme.accent : Theme.error
                            }
                            AppText {
                                id: valueText
                                objectName: "detailValue"
                                width: Math.min(implicitWidth, parent.parent.width - label.implicitWidth - 30)
                                horizontalAlignment: Text.AlignRight
                                text: detailRow.modelData.value
                                color: Theme.white85
                                font.family: Theme.fontFamily
                                style: Theme.Small
                                wrapMode: Text.WrapAnywhere
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }

            AppText {
                objectName: "notificationTime"
                text: row.createdAt
                color: Theme.white35
                font.family: Theme.fontFamily
                style: Theme.Caption
                textFormat: Text.PlainText
            }
        }

        HoverOverlay {
            radius: 14
            visible: row.expandable
            active: row.expandable
        }
        TapHandler {
            enabled: row.expandable && row.hasId
            onTapped: row.toggleRequested(row.itemId)
        }
        DragHandler {
            id: swipe
            objectName: "swipeHandler"
            // The glass surface puts its children in an inner filler item; move the card itself.
            target: card
            yAxis.enabled: false
            xAxis.minimum: -row.width
            xAxis.maximum: 0
            onActiveChanged: {
                if (active)
                    return
                if (card.x < -row.width * 0.4 && row.hasId) {
                    row.deleteRequested(row.itemId)
                } else {
                    card.x = 0
                }
            }
        }
        Behavior on x {
            enabled: !swipe.active
            NumberAnimation { duration: 150 }
        }
    }
}
