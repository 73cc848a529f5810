import QtQuick
import Orva

// "/staking/renew-success" (route value: RenewSuccessInfo): what the renewal paid or refunded,
// the new package and its period. Leads only to "/home"; going back goes there too.
ReceiptPage {
    id: root
    objectName: "renewSuccessPage"
    property RenewSuccessInfo route: null
    readonly property RenewSuccessInfo info: route
    readonly property bool refund: info !== null && info.isRefund

    title: qsTr("Renewal Successful")
    withBackground: true
    heading: qsTr("Renewal Successful")
    headingName: "successTitle"
    figure: root.info === null ? "0" : (root.refund ? "+" + root.info.refundText
            : (root.info.amountPaidText === "0" ? "0" : "-" + root.info.amountPaidText))
    figureName: "headlineAmount"
    figureColor: root.refund ? Theme.accent : Theme.textPrimary
    symbol: root.refund ? "ORVA" : (root.info ? root.info.symbol : "")

    StakingInfoRow { objectName: "packageNoRow"; label: qsTr("Package No."); value: root.info ? root.info.packageNoText : "#—" }
    StakingDivider {}
    StakingInfoRow { label: qsTr("Principal"); value: (root.info ? root.info.principalText : "0") + " ORVA" }
    StakingDivider {}
    StakingInfoRow { objectName: "startRow"; label: qsTr("Start date"); value: root.info ? root.info.startDate : "—" }
    StakingDivider {}
    StakingInfoRow { objectName: "endRow"; label: qsTr("End date"); value: root.info ? root.info.endDate : "—" }
    StakingDivider {}
    StakingInfoRow { objectName: "apyRow"; label: qsTr("APY"); value: (root.info ? root.info.apyText : "0") + "%" }
    StakingDivider {}
    StakingInfoRow { objectName: "renewFromRow"; label: qsTr("Renew from"); value: root.info ? root.info.renewFromLabel : "" }
    StakingDivider {}
    StakingInfoRow {
        objectName: "amountRow"
        visible: !root.refund
        label: qsTr("Amount to pay")
        value: root.info ? root.info.amountPaidText + " " + root.info.symbol : ""
    }
    StakingDivider { visible: rateRow.visible }
    StakingInfoRow {
        id: rateRow
        objectName: "rateRow"
        visible: !root.refund && root.info !== null && root.info.rateText.length > 0
        label: qsTr("Exchange rate")
        value: root.info ? "1 ORVA ≈ " + root.info.rateText + " " + root.info.symbol : ""
    }
    StakingInfoRow {
        objectName: "refundRow"
        visible: root.refund
        label: qsTr("Refund amount")
        value: root.info ? "+" + root.info.refundText + " ORVA" : ""
        valueColor: Theme.accent
    }
    StakingDivider {}
    StakingInfoRow { objectName: "methodRow"; label: qsTr("Payment Method"); value: root.info ? root.info.symbol : "" }
}
