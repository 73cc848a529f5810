import QtQuick
import Orva

// "/staking/redeem-success": the refund and the redeemed package's figures as handed over (not read
// again). Back goes home, never to the redemption page.
ReceiptPage {
    id: root
    objectName: "redemptionSuccessPage"
    // Set by the router when it makes the page.
    property redemptionSuccessRoute route
    readonly property redemptionSuccessRoute record: route
    readonly property string refund: record.valid ? TokenRegistry.formatAmount("ORVA", record.refundAmount) : ""
    readonly property string earned: record.valid ? TokenRegistry.formatAmount("ORVA", record.totalEarned) : ""
    // Taken once, when the page first appears.
    property string redemptionTime: ""

    Component.onCompleted: redemptionTime = Qt.formatDateTime(new Date(), "yyyy/MM/dd HH:mm:ss")

    title: qsTr("Pledge Redemption")
    heading: qsTr("Redemption Successful")
    figure: root.refund
    figureName: "refundFigure"
    symbol: "ORVA"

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
