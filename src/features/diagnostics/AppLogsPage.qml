import QtQuick
import QtQuick.Controls
import Orva

// The in-app log viewer: the app's own HTTP exchange lines, newest at the bottom. Its colours come
// from the screen that opens it. It covers the window and closes with its back button.
Rectangle {
    id: root
    objectName: "appLogsPage"
    property AppLogCollector collector: DiagnosticsScreens.appLogs
    property string title: "App logs"
    property color textColor: Theme.textPrimary
    property color cardColor: Theme.surface
    signal closed()
    color: Theme.pageBase

    function close() {
        root.closed()
        root.destroy()
    }

    // Opens the viewer over the whole window (the overlay host), or over `fallbackParent`.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: wheel => wheel.accepted = true }
    Keys.onEscapePressed: root.close()
    Component.onCompleted: forceActiveFocus()

    Item {
        id: bar
        width: parent.width
        height: 56
        Rectangle {
            id: back
            objectName: "appLogsBack"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: backArea.containsMouse ? root.cardColor : Theme.transparent
            Icon { anchors.centerIn: parent; glyph: Icons.back; size: 22; color: root.textColor }
            MouseArea { id: backArea; anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.PointingHandCursor; onClicked: root.close() }
        }
        AppText {
            objectName: "appLogsTitle"
            anchors.left: back.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            color: root.textColor
            font.family: Theme.fontFamily
            style: Theme.Title
            font.weight: Font.DemiBold
        }
        DiagnosticsIconAction {
            objectName: "appLogsClear"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.clearAll
            tooltip: "Clear"
            enabled: root.collector !== null && root.collector.count > 0
            onTapped: root.collector.clear()
        }
    }
    Rectangle {
        id: card
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        radius: 12
        color: root.cardColor
        AppText {
            objectName: "appLogsEmpty"
            visible: !root.collector || root.collector.count === 0
            anchors.centerIn: parent
            text: "No app logs yet."
            textFormat: Text.PlainText
            color: root.textColor
            opacity: Theme.emptyStateOpacity
            font.family: Theme.fontFamily
            style: Theme.Small
        }
    }
    // On the card, but a child of the page itself: its rows find the page's colours through it.
    ListView {
        id: list
        objectName: "appLogsList"
        anchors.fill: card
        anchors.margins: 8
        clip: true
        model: root.collector
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { id: appLogsScrollBar; objectName: "appLogsScrollBar" }
        LogFollow { view: list; held: appLogsScrollBar.pressed }
        delegate: AppText {
            id: row
            required property string time
            required property string line
            readonly property AppLogsPage page: ListView.view.parent as AppLogsPage
            width: ListView.view ? ListView.view.width : 0
            text: row.time + "  " + row.line
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            color: row.page ? row.page.textColor : Theme.textPrimary
            font.family: Theme.monoFontFamily
            style: Theme.Caption
            bottomPadding: 4
        }
    }
}
