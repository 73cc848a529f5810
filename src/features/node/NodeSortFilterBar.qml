import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// Sort field menu, direction pill and the Premium / All filter of the nodes sheet. Every choice
// (also the current one) asks for a fresh sort.
Item {
    id: root
    property int sortField: NodeListEnums.Latency
    property int sortDirection: NodeListEnums.Ascending
    property int filter: NodeListEnums.All
    signal sortFieldChosen(int field)
    signal sortDirectionChosen(int direction)
    signal filterChosen(int filter)
    height: 40

    // The menu's items draw with the theme: light text on the dark menu, a faint highlight.
    component SortMenuItem: B.MenuItem {
        id: item
        contentItem: AppText {
            text: item.text
            color: Theme.textPrimary
            style: Theme.Body
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            implicitWidth: 140
            implicitHeight: 36
            radius: 6
            color: item.highlighted ? Theme.alpha(Theme.textPrimary, Theme.menuHighlightTint) : Theme.transparent
        }
    }

    // One half of the direction pill.
    component DirectionOption: Rectangle {
        id: option
        property string glyph
        property bool chosen: false
        signal tapped()
        width: 28
        height: 26
        radius: 10
        color: chosen ? Theme.white12 : Theme.transparent
        Icon {
            anchors.centerIn: parent
            glyph: option.glyph
            size: 16
            color: option.chosen ? Theme.textPrimary : Theme.textTertiary
        }
        MouseArea { anchors.fill: parent; onClicked: option.tapped() }
    }

    // One choice of the filter.
    component FilterOption: AppText {
        id: option
        property bool chosen: false
        signal tapped()
        color: chosen ? Theme.accent : Theme.textSecondary
        style: Theme.Body
        font.weight: Font.Medium
        MouseArea { anchors.fill: parent; onClicked: option.tapped() }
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
                    text: root.sortField === NodeListEnums.Name ? qsTr("Name") : qsTr("Latency")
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
                    text: (root.sortField === NodeListEnums.Latency ? "✓ " : "") + qsTr("Latency")
                    onTriggered: root.sortFieldChosen(NodeListEnums.Latency)
                }
                SortMenuItem {
                    objectName: "sortByName"
                    text: (root.sortField === NodeListEnums.Name ? "✓ " : "") + qsTr("Name")
                    onTriggered: root.sortFieldChosen(NodeListEnums.Name)
                }
            }
        }
        Rectangle {
            width: dirRow.implicitWidth + 8
            height: 32
            radius: 12
            color: Theme.white05
            Row {
                id: dirRow
                anchors.centerIn: parent
                spacing: 2
                DirectionOption {
                    objectName: "sortAscending"
                    glyph: Icons.arrowUp
                    chosen: root.sortDirection === NodeListEnums.Ascending
                    onTapped: root.sortDirectionChosen(NodeListEnums.Ascending)
                }
                DirectionOption {
                    objectName: "sortDescending"
                    glyph: Icons.arrowDown
                    chosen: root.sortDirection === NodeListEnums.Descending
                    onTapped: root.sortDirectionChosen(NodeListEnums.Descending)
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        FilterOption {
            objectName: "filterPremium"
            text: qsTr("Premium")
            chosen: root.filter === NodeListEnums.Premium
            onTapped: root.filterChosen(NodeListEnums.Premium)
        }
        FilterOption {
            objectName: "filterAll"
            text: qsTr("All")
            chosen: root.filter === NodeListEnums.All
            onTapped: root.filterChosen(NodeListEnums.All)
        }
    }
}
