import QtQuick
import Orva

// "/staking/transfer-success": the amount moved into the ORVA wallet. Back goes home, never to the
// transfer page.
ReceiptPage {
    id: root
    objectName: "transferSuccessPage"
    // Set by the router when it makes the page.
    property transferSuccessRoute route
    readonly property string amount: route.valid ? TokenRegistry.formatAmount("ORVA", route.amount) : ""

    title: qsTr("Transfer Successful")
    heading: qsTr("Transfer Successful")
    figure: "-" + root.amount
    figureName: "amountFigure"
    symbol: "ORVA"

    RedemptionInfoRow {
        objectName: "amountRow"
        width: parent.width
        heightFromValue: true
        label: qsTr("ORVA Amount")
        value: root.amount + " ORVA"
    }
    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
    RedemptionInfoRow {
        objectName: "timeRow"
        width: parent.width
        heightFromValue: true
        label: qsTr("Time")
        value: Qt.formatDateTime(new Date(), "yyyy/MM/dd HH:mm:ss")
    }
}
