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
                    glyph: root.cubit.loading ? Icons.hourglass : Icons.refresh
                    label: root.cubit.loading ? "Loading\u2026" : "Refresh"
                    enabled: !root.cubit.loading
                    onTapped: root.cubit.startRefresh()
                }
            ]
            trailing: [
                AppText {
                    objectName: "selectorCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.cubit.count + " selector(s)"
                    textFormat: Text.PlainText
                    color: Theme.textTertiary
                    font.family: Theme.fontFamily
                    style: Theme.Caption
                }
            ]
        }
        Item { width: 1; height: 8; visible: proxiesError.visible }
        AppText {
            id: proxiesError
            objectName: "proxiesError"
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
        AppText {
            objectName: "proxiesEmpty"
            visible: root.cubit.count === 0 && !root.cubit.loading && root.cubit.error === ""
            topPadding: 16
            bottomPadding: 16
            text: "No selector groups in the running config."
            textFormat: Text.PlainText
            color: Theme.textTertiary
            font.family: Theme.fontFamily
            style: Theme.Small
        }
        Repeater {
            model: root.cubit.groups
            delegate: Item {
                id: group
                required property var modelData
                signal picked(string name, string option)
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
                            AppText {
                                id: groupName
                                objectName: "groupName"
                                text: group.modelData.name
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font.family: Theme.monoFontFamily
                                style: Theme.Small
                                font.bold: true
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Rectangle {
                                id: typeTag
                                anchors.left: groupName.right
                                anchors.leftMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.pageBase
                                radius: 4
                                width: typeText.implicitWidth + 12
                                height: typeText.implicitHeight + 4
                                AppText { id: typeText; anchors.centerIn: parent; text: group.modelData.type; textFormat: Text.PlainText; color: Theme.textTertiary; style: Theme.Tiny; font.family: Theme.fontFamily }
                            }
                            AppText {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: group.modelData.options.length + " option(s)"
                                textFormat: Text.PlainText
                                color: Theme.textTertiary
                                font.family: Theme.fontFamily
                                style: Theme.Tiny
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: 6
                            Repeater {
                                // Each chip carries what it shows, so it needs nothing from its group.
                                model: group.modelData.options.map(option => ({
                                    group: group.modelData.name,
                                    option: option,
                                    chosen: option === group.modelData.now
                                }))
                                delegate: Rectangle {
                                    id: chip
                                    required property var modelData
                                    readonly property bool chosen: modelData.chosen
                                    signal picked(string name, string option)
                                    objectName: "option_" + modelData.group + "_" + modelData.option
                                    radius: 6
                                    border.width: 1
                                    border.color: chosen ? Theme.accent : Theme.inputBorder
                                    color: chosen ? Theme.alpha(Theme.accent, Theme.chosenTint) : Theme.surface
                                    width: chipRow.implicitWidth + 16
                                    height: chipRow.implicitHeight + 10
                                    Row {
                                        id: chipRow
                                        anchors.centerIn: parent
                                        spacing: 4
                                        Icon { visible: chip.chosen; glyph: Icons.check; size: 12; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                                        AppText {
                                            text: chip.modelData.option
                                            textFormat: Text.PlainText
                                            color: chip.chosen ? Theme.accent : Theme.textPrimary
                                            font.family: Theme.monoFontFamily
                                            style: Theme.Caption
                                            font.weight: chip.chosen ? Font.DemiBold : Font.Normal
                                        }
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: chip.picked(chip.modelData.group, chip.modelData.option)
                                    }
                                }
                                onItemAdded: (index, item) => item.picked.connect(group.picked)
                            }
                        }
                    }
                }
            }
            onItemAdded: (index, item) => item.picked.connect((name, option) => root.cubit.pick(name, option))
        }
    }
}
