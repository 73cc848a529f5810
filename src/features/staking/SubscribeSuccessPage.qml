import QtQuick
import Orva

// "/staking/subscribe-success" (route value: SubscribeSuccessInfo): the bought package, what it
// cost in ORVA and, when paid with another token, in that token. Leads only to "/home"; going
// back goes there too, never to the subscribe page below.
Item {
    id: root
    objectName: "subscribeSuccessPage"
    property SubscribeSuccessInfo route: null
    property int routeEntryId: -1
    readonly property SubscribeSuccessInfo info: route

    Component.onCompleted: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, root)
    Component.onDestruction: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, null)

    function mayLeave() {
        AppRouter.go("/home")
        return false
    }

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: qsTr("Purchase Successful")
        showBack: true
        leaveGuard: function () { return root.mayLeave() }
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            y: 16
            width: Math.min(scroller.width - 48, 520)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            StakingSuccessHeader {
                title: qsTr("Purchase Successful")
                amount: "-" + (root.info ? root.info.orvaTotalText : "0")
                symbol: "ORVA"
            }

            GlassCard {
                id: card
                objectName: "detailsCard"
                width: parent.width
                padding: 16
                height: rows.implicitHeight + 32
                Column {
                    id: rows
                    width: card.width - 32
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
            }

            AppButton {
                objectName: "doneButton"
                width: parent.width
                height: 52
                text: qsTr("Done")
                textColor: Theme.pageBase
                onClicked: AppRouter.go("/home")
            }
        }
    }
}
