import QtQuick
import Orva

// "/staking/renew-success" (route value: RenewSuccessInfo): what the renewal paid or refunded,
// the new package and its period. Leads only to "/home"; going back goes there too.
Item {
    id: root
    objectName: "renewSuccessPage"
    property RenewSuccessInfo route: null
    property int routeEntryId: -1
    readonly property RenewSuccessInfo info: route
    readonly property bool refund: info !== null && info.isRefund

    Component.onCompleted: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, root)
    Component.onDestruction: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, null)

    function mayLeave() {
        AppRouter.go("/home")
        return false
    }

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: qsTr("Renewal Successful")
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
                title: qsTr("Renewal Successful")
                amount: root.info === null ? "0" : (root.refund ? "+" + root.info.refundText
                        : (root.info.amountPaidText === "0" ? "0" : "-" + root.info.amountPaidText))
                amountColor: root.refund ? Theme.accent : Theme.textPrimary
                symbol: root.refund ? "ORVA" : (root.info ? root.info.symbol : "")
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
