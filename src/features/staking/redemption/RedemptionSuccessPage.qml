import QtQuick
import Orva

// "/staking/redeem-success": the refund and the redeemed package's figures as handed over (not read
// again). Back goes home, never to the redemption page.
Item {
    id: root
    objectName: "redemptionSuccessPage"
    // Set by the router when it makes the page.
    property redemptionSuccessRoute route
    property int routeEntryId: -1
    readonly property redemptionSuccessRoute record: route
    readonly property string refund: record.valid ? TokenRegistry.formatAmount("ORVA", record.refundAmount) : ""
    readonly property string earned: record.valid ? TokenRegistry.formatAmount("ORVA", record.totalEarned) : ""
    // Taken once, when the page first appears.
    property string redemptionTime: ""

    Component.onCompleted: {
        redemptionTime = Qt.formatDateTime(new Date(), "yyyy/MM/dd HH:mm:ss")
        if (routeEntryId >= 0)
            AppRouter.setLeaveGuard(routeEntryId, root)
    }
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

    SharedAppBar {
        id: bar
        title: qsTr("Pledge Redemption")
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
                text: qsTr("Redemption Successful")
                style: Theme.Headline
                font.weight: Font.Bold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                AppText {
                    id: figure
                    objectName: "refundFigure"
                    text: root.refund
                    textFormat: Text.PlainText
                    style: Theme.Display
                    font.weight: Font.Bold
                }
                AppText {
                    anchors.baseline: figure.baseline
                    text: "ORVA"
                    style: Theme.Label
                    color: Theme.textTertiary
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
                    RedemptionInfoRow {
                        objectName: "refundedRow"
                        width: parent.width
                        label: qsTr("Refunded")
                        value: root.refund + " ORVA"
                        highlight: true
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
                    RedemptionInfoRow {
                        objectName: "earnedRow"
                        width: parent.width
                        label: qsTr("Total Earned")
                        value: (root.record.totalEarnedPositive === true ? "-" : "") + root.earned + " ORVA"
                        valueColor: root.record.totalEarnedPositive === true ? Theme.error : Theme.textPrimary
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
                    RedemptionInfoRow {
                        objectName: "planRow"
                        width: parent.width
                        label: qsTr("Plan")
                        value: root.record.tierName !== undefined ? String(root.record.tierName) : "Package"
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
                    RedemptionInfoRow {
                        objectName: "packageNoRow"
                        width: parent.width
                        label: qsTr("Package No.")
                        value: "#" + (root.record.packageNo !== undefined ? String(root.record.packageNo) : "")
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
                    RedemptionInfoRow {
                        objectName: "timeRow"
                        width: parent.width
                        label: qsTr("Redemption Time")
                        value: root.redemptionTime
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
