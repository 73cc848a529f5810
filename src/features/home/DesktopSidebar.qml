import QtQuick
import Orva

// The fixed 220 px sidebar: the tab entries at the top and the power button at the bottom.
// Sizes here are plain pixels.
Rectangle {
    id: root
    objectName: "desktopSidebar"
    property int selectedIndex: 0
    property list<AppNavDestination> destinations
    property int status: ConnectStatus.Disconnected
    signal selected(int index)
    signal powerTapped()
    width: 220
    color: Theme.surface

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.sidebarLine
    }

    Column {
        y: 48
        x: 12
        width: parent.width - 24
        spacing: 4
        Repeater {
            model: root.destinations
            // An entry learns here whether it is the selected one and reports its taps here.
            onItemAdded: (index, item) => {
                item.isSelected = Qt.binding(() => index === root.selectedIndex)
                item.tapped.connect(() => root.selected(index))
            }
            Rectangle {
                id: item
                required property int index
                required property var modelData
                objectName: "sidebarItem" + index
                property bool isSelected: false
                signal tapped()
                readonly property color tone: isSelected ? Theme.accent : hover.hovered ? Theme.textPrimary : Theme.textSecondary
                width: parent.width
                height: 44
                radius: 8
                color: isSelected ? Theme.alpha(Theme.accent, Theme.navSelectedTint) : hover.hovered ? Theme.white04 : Theme.transparent
                border.width: isSelected ? 1 : 0
                border.color: Theme.alpha(Theme.accent, Theme.navSelectedBorderTint)
                Behavior on color { ColorAnimation { duration: 200 } }
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Icon { anchors.verticalCenter: parent.verticalCenter; glyph: item.modelData.glyph; size: 20; color: item.tone }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.label
                        color: item.tone
                        style: Theme.Body
                        font.bold: item.isSelected
                    }
                }
                Rectangle {
                    visible: item.isSelected
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: Theme.accent
                }
                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                MouseArea { anchors.fill: parent; onClicked: item.tapped() }
            }
        }
    }

    Column {
        id: powerColumn
        objectName: "sidebarPower"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        spacing: 8
        readonly property bool connected: root.status === ConnectStatus.Connected
        readonly property bool changing: root.status === ConnectStatus.Connecting || root.status === ConnectStatus.Disconnecting
        Rectangle {
            id: power
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            radius: 28
            border.width: 2
            color: powerColumn.connected ? Theme.alpha(Theme.accent, Theme.selectedTint) : powerHover.hovered ? Theme.white06 : Theme.disabledFill
            border.color: powerColumn.connected ? Theme.alpha(Theme.accent, Theme.outlineTint) : powerHover.hovered ? Theme.white20 : Theme.white08
            Behavior on color { ColorAnimation { duration: 200 } }
            Behavior on border.color { ColorAnimation { duration: 200 } }
            Icon {
                anchors.centerIn: parent
                visible: !powerColumn.changing
                glyph: Icons.power
                size: 24
                color: powerColumn.connected ? Theme.accent : Theme.textSecondary
            }
            AppProgressRing {
                anchors.centerIn: parent
                visible: powerColumn.changing
                running: visible
                color: Theme.accent
                width: 22
                height: 22
            }
            HoverHandler { id: powerHover; cursorShape: powerColumn.changing ? Qt.ArrowCursor : Qt.PointingHandCursor }
            MouseArea {
                anchors.fill: parent
                objectName: "sidebarPowerTap"
                onClicked: if (root.status !== ConnectStatus.Disconnecting) root.powerTapped()
            }
        }
        AppText {
            objectName: "sidebarPowerLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: powerColumn.connected ? qsTr("Connected") : qsTr("Connect")
            color: powerColumn.connected ? Theme.accent : Theme.textSecondary
            style: Theme.Label
        }
    }
}
