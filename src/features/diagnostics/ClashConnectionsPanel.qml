import QtQuick
import QtQuick.Controls
import Orva

// The core's open connections, polled every 1.5 s only while the user watches.
Item {
    id: root
    objectName: "clashConnectionsPanel"
    required property ClashConnectionsCubit cubit

    component Stat: Row {
        property string label
        property string value
        property color tint
        spacing: 4
        AppText { text: parent.label; textFormat: Text.PlainText; color: Theme.textTertiary; style: Theme.Caption; font.family: Theme.fontFamily; anchors.verticalCenter: parent.verticalCenter }
        AppText { text: parent.value; textFormat: Text.PlainText; color: parent.tint; font.family: Theme.monoFontFamily; style: Theme.Small; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
    }

    DiagnosticsToolbar {
        id: toolbar
        width: parent.width
        leading: [
            DiagnosticsActionPill {
                objectName: "watchPill"
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.cubit.watching ? Icons.stop : Icons.play
                label: root.cubit.watching ? "Stop" : "Watch"
                accent: root.cubit.watching ? Theme.error : Theme.accent
                onTapped: root.cubit.watching ? root.cubit.stop() : root.cubit.start()
            },
            DiagnosticsIconAction {
                objectName: "deleteAllButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.clearAll
                tooltip: "Delete all"
                enabled: root.cubit.count > 0
                onTapped: root.cubit.startDeleteAll()
            }
        ]
        trailing: [
            Row {
                objectName: "statBar"
                spacing: 12
                anchors.verticalCenter: parent.verticalCenter
                Stat { objectName: "activeStat"; label: "Active"; value: String(root.cubit.count); tint: Theme.accent }
                Stat { objectName: "upStat"; label: "\u2191"; value: DiagnosticsTexts.bytes(root.cubit.uploadTotal); tint: Theme.textSecondary }
                Stat { objectName: "downStat"; label: "\u2193"; value: DiagnosticsTexts.bytes(root.cubit.downloadTotal); tint: Theme.textSecondary }
            }
        ]
    }
    Column {
        id: notes
        anchors.top: toolbar.bottom
        width: parent.width
        Item { width: 1; height: 6; visible: connError.visible }
        AppText {
            id: connError
            objectName: "connectionsError"
            visible: root.cubit.error !== ""
            width: parent.width
            text: root.cubit.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: Theme.fontFamily
            style: Theme.Small
        }
        Item { width: 1; height: 8 }
    }
    DiagnosticsSurface {
        anchors.top: notes.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        AppText {
            objectName: "connectionsEmpty"
            visible: root.cubit.count === 0
            anchors.centerIn: parent
            text: root.cubit.watching ? "No active connections." : "Tap Watch to poll."
            textFormat: Text.PlainText
            color: Theme.textTertiary
            font.family: Theme.fontFamily
            style: Theme.Small
        }
        ListView {
            objectName: "connectionsList"
            anchors.fill: parent
            visible: root.cubit.count > 0
            clip: true
            model: root.cubit.rows
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: Item {
                id: tile
                required property string network
                required property string target
                required property string chain
                width: ListView.view ? ListView.view.width : 0
                height: 44
                Rectangle {
                    id: netTag
                    x: 10
                    y: 6
                    color: Theme.pageBase
                    radius: 3
                    width: netText.implicitWidth + 10
                    height: netText.implicitHeight + 2
                    AppText { id: netText; anchors.centerIn: parent; text: tile.network; textFormat: Text.PlainText; color: Theme.textTertiary; font.family: Theme.monoFontFamily; style: Theme.Tag; font.bold: true }
                }
                AppText {
                    anchors.left: netTag.right
                    anchors.leftMargin: 6
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: netTag.verticalCenter
                    text: tile.target
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    font.family: Theme.monoFontFamily
                    style: Theme.Caption
                }
                AppText {
                    x: 10
                    y: netTag.y + netTag.height + 2
                    width: parent.width - 20
                    text: tile.chain
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.accent
                    font.family: Theme.monoFontFamily
                    style: Theme.Tiny
                }
            }
        }
    }
}
