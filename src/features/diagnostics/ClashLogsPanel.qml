import QtQuick
import QtQuick.Controls
import Orva

// The core's log lines from the app-wide store: start and stop the stream, pick its level, clear and
// export. The panel owns no lines; the store keeps them whether or not the panel is shown.
Item {
    id: root
    objectName: "clashLogsPanel"
    required property ClashLogsExport exporter
    readonly property bool streaming: ClashLogStore.streaming
    readonly property bool hasLines: ClashLogStore.count > 0

    DiagnosticsToolbar {
        id: toolbar
        width: parent.width
        leading: [
            DiagnosticsActionPill {
                objectName: "streamPill"
                glyph: root.streaming ? DiagnosticsStyle.icons.stop : DiagnosticsStyle.icons.play
                label: root.streaming ? "Stop" : "Stream"
                accent: root.streaming ? DiagnosticsStyle.red : DiagnosticsStyle.accent
                tooltip: "Starts automatically once the VPN tunnel connects \u2014 tap to control manually"
                anchors.verticalCenter: parent.verticalCenter
                onTapped: root.streaming ? ClashLogStore.stopStream() : ClashLogStore.startStream()
            },
            DiagnosticsPicker {
                objectName: "levelPicker"
                current: ClashLogStore.level
                options: ClashLogStore.levels
                enabled: !root.streaming
                anchors.verticalCenter: parent.verticalCenter
                onPicked: value => ClashLogStore.chooseLevel(value)
            },
            Rectangle {
                objectName: "liveDot"
                width: 8
                height: 8
                radius: 4
                color: root.streaming ? DiagnosticsStyle.accent : DiagnosticsStyle.dim
                anchors.verticalCenter: parent.verticalCenter
                MouseArea { id: dotArea; anchors.fill: parent; anchors.margins: -6; hoverEnabled: true }
                ToolTipText { visible: dotArea.containsMouse; text: root.streaming ? "Streaming" : "Not streaming" }
            }
        ]
        trailing: [
            DiagnosticsIconAction {
                id: exportButton
                objectName: "exportButton"
                glyph: DiagnosticsStyle.icons.share
                tooltip: "Export"
                enabled: root.hasLines
                onTapped: exportMenu.open()
                Menu {
                    id: exportMenu
                    y: parent.height
                    x: parent.width - width
                    background: Rectangle { implicitWidth: 180; color: DiagnosticsStyle.card; border.color: DiagnosticsStyle.border; radius: 8 }
                    MenuItem {
                        objectName: "exportAll"
                        contentItem: Text { text: "Export all logs"; textFormat: Text.PlainText; color: DiagnosticsStyle.text; font.pixelSize: DiagnosticsStyle.sizeBody; font.family: Theme.fontFamily; verticalAlignment: Text.AlignVCenter }
                        onTriggered: root.exporter.exportLogs(false)
                    }
                    MenuItem {
                        objectName: "exportErrors"
                        contentItem: Text { text: "Export errors only"; textFormat: Text.PlainText; color: DiagnosticsStyle.text; font.pixelSize: DiagnosticsStyle.sizeBody; font.family: Theme.fontFamily; verticalAlignment: Text.AlignVCenter }
                        onTriggered: root.exporter.exportLogs(true)
                    }
                }
            },
            DiagnosticsIconAction {
                objectName: "clearButton"
                glyph: DiagnosticsStyle.icons.clearAll
                tooltip: "Clear"
                enabled: root.hasLines
                onTapped: ClashLogStore.clear()
            }
        ]
    }

    Column {
        id: notes
        anchors.top: toolbar.bottom
        width: parent.width
        Item { width: 1; height: 6; visible: errorText.visible }
        Text {
            id: errorText
            objectName: "logsError"
            visible: ClashLogStore.error !== ""
            width: parent.width
            text: ClashLogStore.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: DiagnosticsStyle.red
            font.family: Theme.fontFamily
            font.pixelSize: DiagnosticsStyle.sizeBody
        }
        Item { width: 1; height: 8; visible: banner.visible }
        Rectangle {
            id: banner
            objectName: "savedLogsBanner"
            visible: !root.streaming && root.hasLines
            width: parent.width
            height: retry.height + 16
            radius: 10
            color: DiagnosticsStyle.alpha(DiagnosticsStyle.amber, 0.08)
            border.width: 1
            border.color: DiagnosticsStyle.alpha(DiagnosticsStyle.amber, 0.25)
            Icon { id: histIcon; x: 10; anchors.verticalCenter: parent.verticalCenter; glyph: DiagnosticsStyle.icons.history; size: 14; color: DiagnosticsStyle.amber }
            Text {
                anchors.left: histIcon.right
                anchors.leftMargin: 6
                anchors.right: retry.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: "Not streaming \u2014 showing saved logs"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: DiagnosticsStyle.amber
                font.family: Theme.fontFamily
                font.pixelSize: DiagnosticsStyle.sizeBody
            }
            DiagnosticsActionPill {
                id: retry
                objectName: "retryPill"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                glyph: DiagnosticsStyle.icons.refresh
                label: "Retry"
                onTapped: ClashLogStore.startStream()
            }
        }
        Item { width: 1; height: 8 }
    }

    DiagnosticsSurface {
        anchors.top: notes.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        insetLeft: 10
        insetRight: 10
        Text {
            objectName: "logsEmpty"
            visible: !root.hasLines
            anchors.centerIn: parent
            text: root.streaming ? "Listening\u2026" : "No logs yet \u2014 connect the VPN or tap Stream."
            textFormat: Text.PlainText
            color: DiagnosticsStyle.dim
            font.family: Theme.fontFamily
            font.pixelSize: DiagnosticsStyle.sizeBody
        }
        ListView {
            id: list
            objectName: "logsList"
            anchors.fill: parent
            visible: root.hasLines
            clip: true
            model: ClashLogStore.model
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            // Lines stream in by the hundred per frame: build only the rows in view.
            cacheBuffer: 0
            ScrollBar.vertical: ScrollBar { id: logsScrollBar; objectName: "logsScrollBar" }
            LogFollow { view: list; held: logsScrollBar.pressed }
            delegate: Item {
                id: rowItem
                required property string level
                required property string payload
                required property string timeText
                width: ListView.view ? ListView.view.width : 0
                height: line.implicitHeight + 3
                Rectangle {
                    width: 2
                    height: parent.height
                    color: DiagnosticsStyle.levelMarked(rowItem.level) ? DiagnosticsStyle.levelColor(rowItem.level) : "transparent"
                }
                Text {
                    id: stamp
                    x: 6
                    y: 1.5
                    text: rowItem.timeText + " "
                    textFormat: Text.PlainText
                    color: DiagnosticsStyle.dim
                    font.family: DiagnosticsStyle.mono
                    font.pixelSize: DiagnosticsStyle.sizeSmall
                }
                Text {
                    id: lvl
                    x: stamp.x + stamp.width
                    y: 1.5
                    text: DiagnosticsStyle.paddedLevel(rowItem.level) + "  "
                    textFormat: Text.PlainText
                    color: DiagnosticsStyle.levelColor(rowItem.level)
                    font.family: DiagnosticsStyle.mono
                    font.pixelSize: DiagnosticsStyle.sizeSmall
                    font.bold: true
                }
                Text {
                    id: line
                    x: lvl.x + lvl.width
                    y: 1.5
                    width: rowItem.width - x
                    text: rowItem.payload
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    lineHeight: 1.35
                    color: DiagnosticsStyle.text
                    font.family: DiagnosticsStyle.mono
                    font.pixelSize: DiagnosticsStyle.sizeSmall
                }
            }
        }
    }
}
