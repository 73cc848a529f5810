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
                glyph: root.streaming ? Icons.stop : Icons.play
                label: root.streaming ? "Stop" : "Stream"
                accent: root.streaming ? Theme.error : Theme.accent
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
                color: root.streaming ? Theme.accent : Theme.textTertiary
                anchors.verticalCenter: parent.verticalCenter
                MouseArea { id: dotArea; anchors.fill: parent; anchors.margins: -6; hoverEnabled: true }
                ToolTipText { visible: dotArea.containsMouse; text: root.streaming ? "Streaming" : "Not streaming" }
            }
        ]
        trailing: [
            DiagnosticsIconAction {
                id: exportButton
                objectName: "exportButton"
                glyph: Icons.share
                tooltip: "Export"
                enabled: root.hasLines
                onTapped: exportMenu.open()
                Menu {
                    id: exportMenu
                    y: parent.height
                    x: parent.width - width
                    background: Rectangle { implicitWidth: 180; color: Theme.surface; border.color: Theme.inputBorder; radius: 8 }
                    MenuItem {
                        objectName: "exportAll"
                        contentItem: AppText { text: "Export all logs"; color: Theme.textPrimary; style: Theme.Small; font.family: Theme.fontFamily; verticalAlignment: Text.AlignVCenter }
                        onTriggered: root.exporter.exportLogs(false)
                    }
                    MenuItem {
                        objectName: "exportErrors"
                        contentItem: AppText { text: "Export errors only"; color: Theme.textPrimary; style: Theme.Small; font.family: Theme.fontFamily; verticalAlignment: Text.AlignVCenter }
                        onTriggered: root.exporter.exportLogs(true)
                    }
                }
            },
            DiagnosticsIconAction {
                objectName: "clearButton"
                glyph: Icons.clearAll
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
        AppText {
            id: errorText
            objectName: "logsError"
            visible: ClashLogStore.error !== ""
            width: parent.width
            text: ClashLogStore.error
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: Theme.fontFamily
            style: Theme.Small
        }
        Item { width: 1; height: 8; visible: banner.visible }
        Rectangle {
            id: banner
            objectName: "savedLogsBanner"
            visible: !root.streaming && root.hasLines
            width: parent.width
            height: retry.height + 16
            radius: 10
            color: Theme.alpha(Theme.warning, Theme.bannerTint)
            border.width: 1
            border.color: Theme.alpha(Theme.warning, Theme.bannerBorderTint)
            Icon { id: histIcon; x: 10; anchors.verticalCenter: parent.verticalCenter; glyph: Icons.history; size: 14; color: Theme.warning }
            AppText {
                anchors.left: histIcon.right
                anchors.leftMargin: 6
                anchors.right: retry.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: "Not streaming \u2014 showing saved logs"
                elide: Text.ElideRight
                color: Theme.warning
                font.family: Theme.fontFamily
                style: Theme.Small
            }
            DiagnosticsActionPill {
                id: retry
                objectName: "retryPill"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.refresh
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
        AppText {
            objectName: "logsEmpty"
            visible: !root.hasLines
            anchors.centerIn: parent
            text: root.streaming ? "Listening\u2026" : "No logs yet \u2014 connect the VPN or tap Stream."
            color: Theme.textTertiary
            font.family: Theme.fontFamily
            style: Theme.Small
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
                    color: Theme.logLevelMarked(rowItem.level) ? Theme.logLevelColor(rowItem.level) : Theme.transparent
                }
                AppText {
                    id: stamp
                    x: 6
                    y: 1.5
                    text: rowItem.timeText + " "
                    color: Theme.textTertiary
                    font.family: Theme.monoFontFamily
                    style: Theme.Caption
                }
                AppText {
                    id: lvl
                    x: stamp.x + stamp.width
                    y: 1.5
                    text: DiagnosticsTexts.paddedLevel(rowItem.level) + "  "
                    color: Theme.logLevelColor(rowItem.level)
                    font.family: Theme.monoFontFamily
                    style: Theme.Caption
                    font.bold: true
                }
                AppText {
                    id: line
                    x: lvl.x + lvl.width
                    y: 1.5
                    width: rowItem.width - x
                    text: rowItem.payload
                    wrapMode: Text.WrapAnywhere
                    lineHeight: 1.35
                    color: Theme.textPrimary
                    font.family: Theme.monoFontFamily
                    style: Theme.Caption
                }
            }
        }
    }
}
