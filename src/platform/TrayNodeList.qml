import QtQuick
import Orva

// The popover's node picker: a row per node the client sent, the selected one tinted and a locked
// one muted. Its own file so that each row reaches the host through the typed list.
ListView {
    id: list
    required property TrayHost host
    clip: true
    delegate: Rectangle {
        id: nodeRow
        required property var modelData
        readonly property TrayHost host: (ListView.view as TrayNodeList).host
        width: ListView.view.width
        height: 30
        radius: 6
        color: (modelData.id === host.selectedId) ? Theme.alpha(Theme.accent, Theme.selectedStrongTint) : Theme.transparent
        opacity: modelData.locked ? Theme.mutedOpacity : 1
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 8
            spacing: 8
            Image {
                width: 20; height: 15
                source: nodeRow.host.flagSource(nodeRow.modelData.code)
                visible: status === Image.Ready
            }
            AppText {
                textFormat: Text.PlainText
                text: nodeRow.modelData.name
                color: Theme.textPrimary
                style: Theme.Label
            }
            AppText {
                textFormat: Text.PlainText
                visible: nodeRow.modelData.latencyMs >= 0
                text: nodeRow.modelData.latencyMs + " ms"
                color: Theme.textTertiary
                style: Theme.Small
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !nodeRow.modelData.locked
            onClicked: nodeRow.host.selectNode(nodeRow.modelData.id)
        }
    }
}
