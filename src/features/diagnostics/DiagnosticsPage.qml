import QtQuick
import QtQuick.Controls
import Orva

// The diagnostics screen ("/diagnostics"): the running VPN core's logs, proxy groups, connections
// and a raw API console. Only the shown tab's panel exists; leaving a tab ends its panel.
Item {
    id: root
    objectName: "diagnosticsPage"
    property int currentTab: 0
    readonly property var tabs: [
        { title: "Logs", glyph: Icons.logs },
        { title: "Proxies", glyph: Icons.hub },
        { title: "Connections", glyph: Icons.swap },
        { title: "Console", glyph: Icons.terminal }
    ]

    function openAppLogs() {
        return DiagnosticsNav.openAppLogs(root, Theme.pageBase, Theme.textPrimary, Theme.surface)
    }
    function openCrashTest() {
        crashSheet.open()
    }

    AppBackground { anchors.fill: parent }

    Item {
        id: bar
        width: parent.width
        height: 64
        Item {
            id: lead
            width: 64
            height: parent.height
            AppBackButton { x: 16; anchors.verticalCenter: parent.verticalCenter }
        }
        Column {
            anchors.left: lead.right
            anchors.right: actions.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "diagnosticsTitle"
                text: "Diagnostics"
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Title
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "envLine"
                width: parent.width
                text: DiagnosticsScreens.envLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textSecondary
                font.family: Theme.monoFontFamily
                style: Theme.Caption
            }
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            AppBarIconButton {
                objectName: "crashTestAction"
                visible: !DiagnosticsScreens.isProd
                glyph: Icons.warning
                tooltip: "Firebase crash test"
                rightPadding: 8
                onTapped: root.openCrashTest()
            }
            AppBarIconButton {
                objectName: "appLogsAction"
                glyph: Icons.appLogs
                tooltip: "App logs"
                rightPadding: 16
                onTapped: root.openAppLogs()
            }
        }
    }

    // The tabs scroll sideways when the window is narrow; each tab finds the page through the list.
    ListView {
        id: tabBar
        anchors.top: bar.bottom
        width: parent.width
        height: 48
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.tabs
        delegate: Item {
            id: tab
            required property var modelData
            required property int index
            readonly property DiagnosticsPage page: ListView.view.parent as DiagnosticsPage
            readonly property bool selected: tab.page !== null && tab.page.currentTab === tab.index
            objectName: "tab_" + modelData.title
            width: tabContent.implicitWidth + 32
            height: 48
            Row {
                id: tabContent
                anchors.centerIn: parent
                spacing: 6
                Icon { glyph: tab.modelData.glyph; size: 18; color: tab.selected ? Theme.accent : Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    text: tab.modelData.title
                    textFormat: Text.PlainText
                    color: tab.selected ? Theme.accent : Theme.textSecondary
                    font.family: Theme.fontFamily
                    style: Theme.Small
                    font.weight: tab.selected ? Font.DemiBold : Font.Normal
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Rectangle { visible: tab.selected; anchors.bottom: parent.bottom; width: parent.width; height: 2.5; color: Theme.accent }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: tab.page.currentTab = tab.index }
        }
    }

    // One panel at a time: a tab that is left is disposed with its timers and local state.
    Loader {
        id: body
        objectName: "tabBody"
        anchors.top: tabBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: [logsTab, proxiesTab, connectionsTab, consoleTab][root.currentTab]
        // A horizontal swipe moves to the neighbouring tab; vertical drags stay with the lists.
        DragHandler {
            target: null
            yAxis.enabled: false
            onActiveChanged: {
                if (active)
                    return
                if (translation.x < -80 && root.currentTab < root.tabs.length - 1)
                    root.currentTab += 1
                else if (translation.x > 80 && root.currentTab > 0)
                    root.currentTab -= 1
            }
        }
    }
    Component {
        id: logsTab
        Item {
            ClashLogsPanel {
                id: logsPanel
                x: 16; y: 12; width: parent.width - 32; height: parent.height - 28
                exporter: DiagnosticsScreens.logsExport(logsPanel)
            }
        }
    }
    Component {
        id: proxiesTab
        ClashProxiesPanel { id: proxiesPanel; cubit: DiagnosticsScreens.proxies(proxiesPanel) }
    }
    Component {
        id: connectionsTab
        Item {
            ClashConnectionsPanel {
                id: connectionsPanel
                x: 16; y: 12; width: parent.width - 32; height: parent.height - 28
                cubit: DiagnosticsScreens.connections(connectionsPanel)
            }
        }
    }
    Component {
        id: consoleTab
        ClashConsolePanel { id: consolePanel; cubit: DiagnosticsScreens.console(consolePanel) }
    }

    Popup {
        id: crashSheet
        objectName: "crashTestSheet"
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : 400
        y: parent ? parent.height - height : 0
        padding: 0
        background: Rectangle { color: Theme.surface; radius: 16; Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: parent.color } }
        contentItem: Column {
            leftPadding: 20; topPadding: 18; rightPadding: 20; bottomPadding: 24
            spacing: 8
            AppText {
                text: "Firebase Crashlytics test"
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Subtitle
                font.bold: true
            }
            AppText {
                width: crashSheet.width - 40
                text: DiagnosticsScreens.crashTestText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.4
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Small
            }
        }
    }
}
