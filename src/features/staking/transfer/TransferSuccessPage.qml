import QtQuick
import Orva

// "/staking/transfer-success": the amount moved into the ORVA wallet. Back goes home, never to the
// transfer page.
Item {
    id: root
    objectName: "transferSuccessPage"
    // Set by the router when it makes the page.
    property transferSuccessRoute route
    property int routeEntryId: -1
    readonly property string amount: route.valid ? TokenRegistry.formatAmount("ORVA", route.amount) : ""

    Component.onCompleted: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, root)
    Component.onDestruction: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, null)

    function goHome() {
        AppRouter.go("/home")
    }
    // Any way back leads home.
    function mayLeave() {
        leaveTimer.start()
        return false
    }
    // Home after the back request has returned, not in the middle of it.
    Timer {
        id: leaveTimer
        interval: 0
        onTriggered: root.goHome()
    }

    component DetailRow: Item {
        id: detail
        property string label
        property string value
        implicitHeight: valueText.implicitHeight + 20
        AppText {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: detail.label
            color: Theme.textSecondary
        }
        AppText {
            id: valueText
            objectName: "detailValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: detail.value
            textFormat: Text.PlainText
        }
    }

    SharedAppBar {
        id: bar
        title: qsTr("Transfer Successful")
        showBack: true
        leaveGuard: root.mayLeave
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 48
        clip: true
        Column {
            id: content
            y: 16
            width: Math.min(parent.width - 48, 480)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            EarningsSuccessMark { anchors.horizontalCenter: parent.horizontalCenter }
            AppText {
                objectName: "successHeading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Transfer Successful")
                style: Theme.Headline
                font.weight: Font.Bold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                AppText {
                    id: figure
                    objectName: "amountFigure"
                    text: "-" + root.amount
                    textFormat: Text.PlainText
                    style: Theme.Display
                    font.weight: Font.Bold
                }
                AppText {
                    anchors.baseline: figure.baseline
                    text: "ORVA"
                    style: Theme.Label
                    color: Theme.textSecondary
                }
            }
            GlassCard {
                width: parent.width
                height: rows.implicitHeight + 16
                radius: 16
                Column {
                    id: rows
                    x: 16
                    y: 8
                    width: parent.width - 32
                    DetailRow {
                        objectName: "amountRow"
                        width: parent.width
                        label: qsTr("ORVA Amount")
                        value: root.amount + " ORVA"
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
                    DetailRow {
                        objectName: "timeRow"
                        width: parent.width
                        label: qsTr("Time")
                        value: Qt.formatDateTime(new Date(), "yyyy/MM/dd HH:mm:ss")
                    }
                }
            }
            AppButton {
                objectName: "doneButton"
                width: parent.width
                height: 52
                text: qsTr("Done")
                onClicked: root.goHome()
            }
        }
    }
}
