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
        Text { text: parent.label; textFormat: Text.PlainText; color: DiagnosticsStyle.dim; font.pixelSize: DiagnosticsStyle.sizeSmall; font.family: Theme.fontFamily; anchors.verticalCenter: parent.verticalCenter }
        Text { text: parent.value; textFormat: Text.PlainText; color: parent.tint; font.family: DiagnosticsStyle.mono; font.pixelSize: DiagnosticsStyle.sizeBody; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
    }

    DiagnosticsToolbar {
        id: toolbar
        width: parent.width
        leading: [
            DiagnosticsActionPill {
                objectName: "watchPill"
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.cubit.watching ? DiagnosticsStyle.icons.stop : DiagnosticsStyle.icons.play
                label: root.cubit.watching ? "Stop" : "Watch"
                accent: root.cubit.watching ? DiagnosticsStyle.red : DiagnosticsStyle.accent
                onTapped: root.cubit.watching ? root.cubit.stop() : root.cubit.start()
            },
            DiagnosticsIconAction {
                objectName: "deleteAllButton"
                anchors.verticalCenter: parent.verticalCenter
                glyph: DiagnosticsStyle.icons.clearAll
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
                Stat { objectName: "activeStat"; label: "Active"; value: String(root.cubit.count); tint: DiagnosticsStyle.accent }
                Stat { objectName: "upStat"; label: "\u2191"; value: DiagnosticsStyle.bytes(root.cubit.uploadTotal); tint: DiagnosticsStyle.grey }
                Stat { objectName: "downStat"; label: "\u2193"; value: DiagnosticsStyle.bytes(root.cubit.downloadTotal); tint: DiagnosticsStyle.grey }
            }
        ]
    }
    Column {
        id: notes
        anchors.top: toolbar.bottom
        width: parent.width
        Item { width: 1; height: 6; visible: connError.visible }
        Text {
            id: connError
            objectName: "connectionsError"
            visible: root.cubit.error !== ""
            width: parent.width
            text: root.cubit.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: DiagnosticsStyle.red
            font.family: Theme.fontFamily
            font.pixelSize: DiagnosticsStyle.sizeBody
        }
        Item { width: 1; height: 8 }
    }
    DiagnosticsSurface {
        anchors.top: notes.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Text {
            objectName: "connectionsEmpty"
            visible: root.cubit.count === 0
            anchors.centerIn: parent
            text: root.cubit.watching ? "No active connections." : "Tap Watch to poll."
            textFormat: Text.PlainText
            color: DiagnosticsStyle.dim
            font.family: Theme.fontFamily
            font.pixelSize: DiagnosticsStyle.sizeBody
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
                    color: DiagnosticsStyle.dark
                    radius: 3
                    width: netText.implicitWidth + 10
                    height: netText.implicitHeight + 2
                    Text { id: netText; anchors.centerIn: parent; text: tile.network; textFormat: Text.PlainText; color: DiagnosticsStyle.dim; font.family: DiagnosticsStyle.mono; font.pixelSize: DiagnosticsStyle.sizeTag; font.bold: true }
                }
                Text {
                    anchors.left: netTag.right
                    anchors.leftMargin: 6
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: netTag.verticalCenter
                    text: tile.target
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: DiagnosticsStyle.text
                    font.family: DiagnosticsStyle.mono
                    font.pixelSize: DiagnosticsStyle.sizeSmall
                }
                Text {
                    x: 10
                    y: netTag.y + netTag.height + 2
                    width: parent.width - 20
                    text: tile.chain
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: DiagnosticsStyle.accent
                    font.family: DiagnosticsStyle.mono
                    font.pixelSize: DiagnosticsStyle.sizeTiny
                }
            }
        }
    }
}
