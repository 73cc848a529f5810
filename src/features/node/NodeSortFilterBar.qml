import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// Sort field menu, direction pill and the Premium / All filter of the nodes sheet. Every choice
// (also the current one) asks for a fresh sort.
Item {
    id: root
    property int sortField: 0
    property int sortDirection: 0
    property int filter: 0
    signal sortFieldChosen(int field)
    signal sortDirectionChosen(int direction)
    signal filterChosen(int filter)
    height: 40

    // The menu's items draw with the theme: light text on the dark menu, a faint highlight.
    component SortMenuItem: B.MenuItem {
        id: item
        contentItem: Text {
            text: item.text
            color: Theme.textPrimary
            font.pixelSize: 14
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            implicitWidth: 140
            implicitHeight: 36
            radius: 6
            color: item.highlighted ? Theme.alpha(Theme.textPrimary, 0.1) : "transparent"
        }
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Item {
            id: fieldButton
            objectName: "sortFieldButton"
            width: fieldRow.implicitWidth + 16
            height: 32
            Row {
                id: fieldRow
                anchors.centerIn: parent
                spacing: 4
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.sortField === 1 ? qsTr("Name") : qsTr("Latency")
                    color: Theme.textPrimary
                    style: Theme.Body
                    font.weight: Font.Medium
                }
                Icon { anchors.verticalCenter: parent.verticalCenter; glyph: Icons.chevronDown; size: 18; color: Theme.textSecondary }
            }
            HoverOverlay { radius: 8 }
            MouseArea { anchors.fill: parent; onClicked: menu.open() }
            B.Menu {
                id: menu
                y: parent.height
                background: Rectangle { implicitWidth: 140; color: Theme.disabledFill; radius: 8 }
                SortMenuItem {
                    objectName: "sortByLatency"
                    text: (root.sortField === 0 ? "✓ " : "") + qsTr("Latency")
                    onTriggered: root.sortFieldChosen(0)
                }
                SortMenuItem {
                    objectName: "sortByName"
                    text: (root.sortField === 1 ? "✓ " : "") + qsTr("Name")
                    onTriggered: root.sortFieldChosen(1)
                }
            }
        }
        Rectangle {
            width: dirRow.implicitWidth + 8
            height: 32
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.05)
            Row {
                id: dirRow
                anchors.centerIn: parent
                spacing: 2
                Repeater {
                    model: [Icons.arrowUp, Icons.arrowDown]
                    Rectangle {
                        objectName: index === 0 ? "sortAscending" : "sortDescending"
                        width: 28
                        height: 26
                        radius: 10
                        color: root.sortDirection === index ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                        Icon {
                            anchors.centerIn: parent
                            glyph: modelData
                            size: 16
                            color: root.sortDirection === index ? Theme.textPrimary : Theme.textTertiary
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.sortDirectionChosen(index) }
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Repeater {
            model: [{ label: qsTr("Premium"), value: 1 }, { label: qsTr("All"), value: 0 }]
            AppText {
                objectName: modelData.value === 1 ? "filterPremium" : "filterAll"
                text: modelData.label
                color: root.filter === modelData.value ? Theme.accent : Theme.textSecondary
                style: Theme.Body
                font.weight: Font.Medium
                MouseArea { anchors.fill: parent; onClicked: root.filterChosen(modelData.value) }
            }
        }
    }
}
