import QtQuick
import QtQuick.Controls
import Orva

// The core's selector and latency-test groups; tapping an option switches the group at once.
Flickable {
    id: root
    objectName: "clashProxiesPanel"
    required property ClashProxiesCubit cubit
    contentHeight: column.height + 44
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    Component.onCompleted: cubit.startRefresh()

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        DiagnosticsToolbar {
            width: parent.width
            leading: [
                DiagnosticsActionPill {
                    objectName: "refreshPill"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: root.cubit.loading ? DiagnosticsStyle.icons.hourglass : DiagnosticsStyle.icons.refresh
                    label: root.cubit.loading ? "Loading\u2026" : "Refresh"
                    enabled: !root.cubit.loading
                    onTapped: root.cubit.startRefresh()
                }
            ]
            trailing: [
                Text {
                    objectName: "selectorCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.cubit.count + " selector(s)"
                    textFormat: Text.PlainText
                    color: DiagnosticsStyle.dim
                    font.family: Theme.fontFamily
                    font.pixelSize: DiagnosticsStyle.sizeSmall
                }
            ]
        }
        Item { width: 1; height: 8; visible: proxiesError.visible }
        Text {
            id: proxiesError
            objectName: "proxiesError"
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
        Text {
            objectName: "proxiesEmpty"
            visible: root.cubit.count === 0 && !root.cubit.loading && root.cubit.error === ""
            topPadding: 16
            bottomPadding: 16
            text: "No selector groups in the running config."
            textFormat: Text.PlainText
            color: DiagnosticsStyle.dim
            font.family: Theme.fontFamily
            font.pixelSize: DiagnosticsStyle.sizeBody
        }
        Repeater {
            model: root.cubit.groups
            delegate: Item {
                id: group
                required property var modelData
                width: parent.width
                height: card.height + 8
                DiagnosticsSurface {
                    id: card
                    y: 8
                    width: parent.width
                    height: groupColumn.height + 20
                    insetLeft: 10; insetTop: 10; insetRight: 10; insetBottom: 10
                    Column {
                        id: groupColumn
                        width: parent.width
                        spacing: 6
                        Item {
                            width: parent.width
                            height: Math.max(groupName.height, typeTag.height)
                            Text {
                                id: groupName
                                objectName: "groupName"
                                text: group.modelData.name
                                textFormat: Text.PlainText
                                color: DiagnosticsStyle.text
                                font.family: DiagnosticsStyle.mono
                                font.pixelSize: DiagnosticsStyle.sizeBody
                                font.bold: true
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Rectangle {
                                id: typeTag
                                anchors.left: groupName.right
                                anchors.leftMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                color: DiagnosticsStyle.dark
                                radius: 4
                                width: typeText.implicitWidth + 12
                                height: typeText.implicitHeight + 4
                                Text { id: typeText; anchors.centerIn: parent; text: group.modelData.type; textFormat: Text.PlainText; color: DiagnosticsStyle.dim; font.pixelSize: DiagnosticsStyle.sizeTiny; font.family: Theme.fontFamily }
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: group.modelData.options.length + " option(s)"
                                textFormat: Text.PlainText
                                color: DiagnosticsStyle.dim
                                font.family: Theme.fontFamily
                                font.pixelSize: DiagnosticsStyle.sizeTiny
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: 6
                            Repeater {
                                model: group.modelData.options
                                delegate: Rectangle {
                                    id: chip
                                    required property string modelData
                                    readonly property bool chosen: modelData === group.modelData.now
                                    objectName: "option_" + group.modelData.name + "_" + modelData
                                    radius: 6
                                    border.width: 1
                                    border.color: chosen ? DiagnosticsStyle.accent : DiagnosticsStyle.border
                                    color: chosen ? DiagnosticsStyle.alpha(DiagnosticsStyle.accent, 0.15) : DiagnosticsStyle.card
                                    width: chipRow.implicitWidth + 16
                                    height: chipRow.implicitHeight + 10
                                    Row {
                                        id: chipRow
                                        anchors.centerIn: parent
                                        spacing: 4
                                        Icon { visible: chip.chosen; glyph: DiagnosticsStyle.icons.check; size: 12; color: DiagnosticsStyle.accent; anchors.verticalCenter: parent.verticalCenter }
                                        Text {
                                            text: chip.modelData
                                            textFormat: Text.PlainText
                                            color: chip.chosen ? DiagnosticsStyle.accent : DiagnosticsStyle.text
                                            font.family: DiagnosticsStyle.mono
                                            font.pixelSize: DiagnosticsStyle.sizeSmall
                                            font.weight: chip.chosen ? Font.DemiBold : Font.Normal
                                        }
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: root.cubit.pick(group.modelData.name, chip.modelData)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
