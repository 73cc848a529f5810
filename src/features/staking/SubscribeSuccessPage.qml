import QtQuick
import Orva

// "/staking/subscribe-success" (route value: SubscribeSuccessInfo): the bought package, what it
// cost in ORVA and, when paid with another token, in that token. Leads only to "/home"; going
// back goes there too, never to the subscribe page below.
ReceiptPage {
    id: root
    objectName: "subscribeSuccessPage"
    property SubscribeSuccessInfo route: null
    readonly property SubscribeSuccessInfo info: route

    title: qsTr("Purchase Successful")
    withBackground: true
    heading: qsTr("Purchase Successful")
    headingName: "successTitle"
    figure: "-" + (root.info ? root.info.orvaTotalText : "0")
    figureName: "headlineAmount"
    symbol: "ORVA"

    StakingInfoRow { objectName: "planRow"; label: qsTr("Plan"); value: root.info ? root.info.planText : "—" }
    StakingDivider {}
    StakingInfoRow { objectName: "packageNoRow"; label: qsTr("Package No."); value: root.info ? root.info.packageNoText : "#—" }
    StakingDivider {}
    StakingInfoRow { label: qsTr("Principal"); value: (root.info ? root.info.principalText : "0") + " ORVA" }
    StakingDivider {}
    StakingInfoRow { label: qsTr("Daily Rewards"); value: (root.info ? root.info.dailyRewardText : "0") + " ORVA" }
    StakingDivider {}
    StakingInfoRow { objectName: "apyRow"; label: qsTr("APY"); value: (root.info ? root.info.apyText : "0") + "%" }
    StakingDivider {}
    StakingInfoRow { objectName: "quantityRow"; label: qsTr("Quantity"); value: root.info ? String(root.info.quantity) : "" }
    StakingDivider {}
    StakingInfoRow { label: qsTr("Unit price"); value: (root.info ? root.info.unitPriceText : "0") + " ORVA" }
    StakingDivider {}
    StakingInfoRow { objectName: "totalRow"; label: qsTr("Total Amount"); value: (root.info ? root.info.orvaTotalText : "0") + " ORVA" }
    StakingDivider { visible: rateRow.visible }
    StakingInfoRow {
        id: rateRow
        objectName: "rateRow"
        visible: root.info !== null && !root.info.paidWithOrva
        label: qsTr("Current Rate")
        value: root.info === null ? "" : "1 ORVA ≈ " + (root.info.rateText.length > 0
               ? root.info.rateText + " " + root.info.symbol : "--")
    }
    StakingDivider { visible: rateRow.visible }
    StakingInfoRow {
        objectName: "paidRow"
        visible: rateRow.visible
        //: %1 token symbol
        label: qsTr("%1 to Pay").arg(root.info ? root.info.symbol : "")
        value: root.info ? root.info.amountPaidText + " " + root.info.symbol : ""
        valueColor: Theme.error
    }
    StakingDivider {}
    StakingInfoRow { objectName: "startRow"; label: qsTr("Start date"); value: root.info ? root.info.startDate : "—" }
    StakingDivider {}
    StakingInfoRow { objectName: "endRow"; label: qsTr("End date"); value: root.info ? root.info.endDate : "—" }
    StakingDivider {}
    StakingInfoRow { objectName: "methodRow"; label: qsTr("Payment Method"); value: root.info ? root.info.symbol : "" }
}
