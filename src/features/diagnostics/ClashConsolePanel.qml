import QtQuick
import QtQuick.Controls
import Orva

// A raw request console for the core's local API. The path is sent as typed.
Flickable {
    id: root
    objectName: "clashConsolePanel"
    required property ClashConsoleCubit cubit
    readonly property bool withBody: cubit.methodTakesBody
    contentHeight: column.height + 44
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    function send() { cubit.startSend(pathField.text, bodyField.text) }

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        DiagnosticsToolbar {
            width: parent.width
            leading: [
                DiagnosticsPicker {
                    objectName: "methodPicker"
                    anchors.verticalCenter: parent.verticalCenter
                    current: root.cubit.method
                    options: root.cubit.methods
                    enabled: !root.cubit.busy
                    onPicked: value => root.cubit.method = value
                }
            ]
            trailing: [
                Rectangle {
                    id: sendPill
                    objectName: "sendPill"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: !root.cubit.busy
                    radius: 8
                    color: Theme.alpha(Theme.accent, enabled ? Theme.actionTint : Theme.actionDisabledTint)
                    width: sendRow.implicitWidth + 24
                    height: sendRow.implicitHeight + 12
                    Row {
                        id: sendRow
                        anchors.centerIn: parent
                        spacing: 6
                        Icon { visible: !root.cubit.busy; glyph: Icons.send; size: 14; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                        BusyIndicator { visible: root.cubit.busy; running: root.cubit.busy; width: 14; height: 14; padding: 0; anchors.verticalCenter: parent.verticalCenter }
                        AppText {
                            text: "Send"
                            textFormat: Text.PlainText
                            color: sendPill.enabled ? Theme.accent : Theme.textTertiary
                            font.family: Theme.fontFamily
                            style: Theme.Small
                            font.weight: Font.DemiBold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    MouseArea { anchors.fill: parent; enabled: sendPill.enabled; cursorShape: Qt.PointingHandCursor; onClicked: root.send() }
                }
            ]
        }
        Item { width: 1; height: 8 }
        TextField {
            id: pathField
            objectName: "pathField"
            width: parent.width
            text: "/version"
            placeholderText: "/proxies"
            enabled: !root.cubit.busy
            color: Theme.textPrimary
            placeholderTextColor: Theme.textTertiary
            font.family: Theme.monoFontFamily
            font.pixelSize: Theme.labelSize
            selectByMouse: true
            background: Rectangle { color: Theme.surface; radius: 8; border.width: 1; border.color: Theme.inputBorder }
            onAccepted: root.send()
        }
        Item { width: 1; height: 8 }
        Flow {
            width: parent.width
            spacing: 6
            // Every quick path waits while a request runs.
            enabled: !root.cubit.busy
            Repeater {
                model: root.cubit.quickPaths
                delegate: Rectangle {
                    id: quick
                    required property string modelData
                    signal picked(string path)
                    objectName: "quick_" + modelData
                    radius: 6
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.inputBorder
                    width: quickText.implicitWidth + 16
                    height: quickText.implicitHeight + 10
                    AppText { id: quickText; anchors.centerIn: parent; text: quick.modelData; textFormat: Text.PlainText; color: quick.enabled ? Theme.textPrimary : Theme.textTertiary; font.family: Theme.monoFontFamily; style: Theme.Caption }
                    MouseArea { anchors.fill: parent; enabled: quick.enabled; cursorShape: Qt.PointingHandCursor; onClicked: quick.picked(quick.modelData) }
                }
                onItemAdded: (index, item) => item.picked.connect(path => pathField.text = path)
            }
        }
        Item { width: 1; height: 8; visible: root.withBody }
        ScrollView {
            visible: root.withBody
            width: parent.width
            height: Math.min(Math.max(bodyField.implicitHeight, 2 * 20 + 16), 6 * 20 + 16)
            TextArea {
                id: bodyField
                objectName: "bodyField"
                enabled: !root.cubit.busy
                placeholderText: "{\"name\": \"auto\"}"
                color: Theme.textPrimary
                placeholderTextColor: Theme.textTertiary
                font.family: Theme.monoFontFamily
                font.pixelSize: Theme.labelSize
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                background: Rectangle { color: Theme.surface; radius: 8; border.width: 1; border.color: Theme.inputBorder }
            }
        }
        Item { width: 1; height: 16; visible: root.cubit.hasResult }
        DiagnosticsSurface {
            objectName: "responseView"
            visible: root.cubit.hasResult
            width: parent.width
            height: responseColumn.height + 24
            insetLeft: 12; insetTop: 12; insetRight: 12; insetBottom: 12
            Column {
                id: responseColumn
                width: parent.width
                spacing: 8
                Item {
                    width: parent.width
                    height: 28
                    Rectangle {
                        id: badge
                        readonly property color tint: root.cubit.statusKind === ConsoleStatus.Ok ? Theme.accent
                                                      : root.cubit.statusKind === ConsoleStatus.Error ? Theme.error : Theme.warning
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.alpha(tint, Theme.badgeTint)
                        border.width: 1
                        border.color: Theme.alpha(tint, Theme.badgeBorderTint)
                        radius: 6
                        width: badgeText.implicitWidth + 16
                        height: badgeText.implicitHeight + 6
                        AppText { id: badgeText; objectName: "statusBadge"; anchors.centerIn: parent; text: root.cubit.statusText; textFormat: Text.PlainText; color: badge.tint; font.bold: true; style: Theme.Small; font.family: Theme.fontFamily }
                    }
                    AppText {
                        objectName: "requestLine"
                        anchors.left: badge.right
                        anchors.leftMargin: 8
                        anchors.right: elapsed.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.cubit.requestLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font.family: Theme.monoFontFamily
                        style: Theme.Small
                    }
                    AppText {
                        id: elapsed
                        objectName: "elapsedText"
                        anchors.right: copy.left
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.cubit.elapsedText
                        textFormat: Text.PlainText
                        color: Theme.textTertiary
                        font.family: Theme.fontFamily
                        style: Theme.Caption
                    }
                    DiagnosticsIconAction {
                        id: copy
                        objectName: "copyBody"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: Icons.copy
                        tooltip: "Copy body"
                        onTapped: root.cubit.copyBody()
                    }
                }
                AppText {
                    objectName: "responseError"
                    visible: root.cubit.errorText !== ""
                    width: parent.width
                    text: root.cubit.errorText
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    color: Theme.error
                    font.family: Theme.monoFontFamily
                    style: Theme.Small
                }
                ScrollView {
                    visible: root.cubit.shownBody !== ""
                    width: parent.width
                    height: Math.min(bodyText.implicitHeight, 240)
                    clip: true
                    TextEdit {
                        id: bodyText
                        objectName: "responseBody"
                        width: responseColumn.width
                        readOnly: true
                        selectByMouse: true
                        text: root.cubit.shownBody
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAnywhere
                        color: Theme.textPrimary
                        font.family: Theme.monoFontFamily
                        font.pixelSize: Theme.smallSize
                    }
                }
            }
        }
    }
}
