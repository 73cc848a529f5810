import QtQuick
import Orva

// "/staking/renew" (route value: the package): the previous period beside the new one at the
// tier's current price; the difference is paid with a chosen token, or refunded. "Renew Package"
// asks once in a dialog, then on the confirm-billing page, whose payment shows the receipt.
StakingPaymentPage {
    id: root
    objectName: "renewPackagePage"
    property renewRoute route
    readonly property RenewCubit cubit: StakingScreens.renew(root, route)
    property var life: ({ alive: true })
    readonly property bool paying: cubit !== null && cubit.diffSign > 0

    Component.onDestruction: life.alive = false

    function renew() {
        if (!cubit || !cubit.beginRenew())
            return
        const life = root.life
        const c = cubit
        Overlays.showAppDialog({
            title: qsTr("Confirm Renewal"),
            message: qsTr("Renewing will extend your staking period using the same principal amount. Your accumulated rewards will remain unaffected."),
            actions: [
                { label: qsTr("Cancel") },
                { label: qsTr("Renew Package"), isPrimary: true, onPressed: function () { if (life.alive) c.confirmRenewal() } }
            ]
        }).then(function () {
            if (life.alive)
                c.endDialog()
        }, function () {
            if (life.alive)
                c.endDialog()
        })
    }

    title: qsTr("Renew Package")
    actionName: "renewButton"
    actionText: qsTr("Renew Package")
    actionEnabled: root.cubit !== null && root.cubit.canRenew
    onActionTapped: root.renew()

    RenewPeriodCard {
        objectName: "previousPeriod"
        width: parent.width
        height: implicitHeight
        label: qsTr("Previous Period")
        planName: root.cubit ? root.cubit.previousName : ""
        principalText: root.cubit ? root.cubit.oldPrincipalText : "0"
        days: root.cubit ? root.cubit.previousDays : 180
        dateText: root.cubit ? root.cubit.previousDates : "—"
        apyText: root.cubit ? root.cubit.apyText : "0"
        nodesText: root.cubit ? root.cubit.previousNodesText : "—"
        dailyText: root.cubit ? root.cubit.previousDailyText : "0"
    }
    RenewPeriodCard {
        objectName: "newPeriod"
        width: parent.width
        height: implicitHeight
        highlighted: true
        label: qsTr("New Period")
        planName: root.cubit ? root.cubit.newName : ""
        principalText: root.cubit ? root.cubit.newPrincipalText : "0"
        days: root.cubit ? root.cubit.newDays : 180
        dateText: root.cubit ? root.cubit.newDates : ""
        apyText: root.cubit ? root.cubit.apyText : "0"
        nodesText: root.cubit ? root.cubit.newNodesText : "—"
        dailyText: root.cubit ? root.cubit.newDailyText : "0"
    }

    StakingLoadFailedBox {
        objectName: "loadFailedBox"
        balanceFailed: root.cubit !== null && root.cubit.balanceFailed
        plansFailed: root.cubit !== null && root.cubit.plansFailed
        onRetry: root.cubit.retry()
    }

    StakingPaymentSection {
        objectName: "paymentSection"
        width: parent.width
        visible: root.paying
        cubit: root.cubit
    }

    GlassCard {
        id: breakdown
        objectName: "priceBreakdown"
        width: parent.width
        padding: 16
        height: rows.implicitHeight + 32
        Column {
            id: rows
            width: breakdown.width - 32
            StakingPriceRow { label: qsTr("Principal"); value: (root.cubit ? root.cubit.oldPrincipalText : "0") + " ORVA" }
            StakingDivider {}
            StakingPriceRow { label: qsTr("New Period"); value: (root.cubit ? root.cubit.newPrincipalText : "0") + " ORVA" }
            StakingDivider {}
            StakingPriceRow {
                objectName: "renewFromRow"
                label: qsTr("Renew from")
                value: root.cubit ? root.cubit.planName + "//#" + root.cubit.packageNoText : ""
            }
            StakingDivider {}
            StakingPriceRow {
                objectName: "refundRow"
                visible: root.cubit !== null && root.cubit.diffSign < 0
                total: true
                positive: true
                label: qsTr("Refund amount")
                value: (root.cubit ? root.cubit.refundText : "0") + " ORVA"
            }
            StakingPriceRow {
                objectName: "amountToPayRow"
                visible: root.paying
                label: qsTr("Amount to pay")
                value: (root.cubit ? root.cubit.amountToPayOrvaText : "0") + " ORVA"
            }
            StakingPriceRow {
                objectName: "orvaTotalRow"
                visible: root.paying && root.cubit.isOrvaSelected
                total: true
                positive: false
                label: qsTr("Amount to pay")
                value: (root.cubit ? root.cubit.amountToPayOrvaText : "0") + " ORVA"
            }
            StakingPriceRow {
                objectName: "rateRow"
                visible: root.paying && !root.cubit.isOrvaSelected
                label: qsTr("Exchange rate")
                value: root.cubit === null ? "" : "1 ORVA ≈ " + (root.cubit.rateText.length > 0
                       ? root.cubit.rateText + " " + root.cubit.selectedSymbol : "-- " + root.cubit.selectedSymbol)
            }
            StakingPriceRow {
                objectName: "tokenTotalRow"
                visible: root.paying && !root.cubit.isOrvaSelected
                total: true
                positive: false
                label: qsTr("Amount to pay") + " (" + (root.cubit ? root.cubit.selectedSymbol : "") + ")"
                value: root.cubit === null ? "" : (root.cubit.totalInTokenText.length > 0
                       ? root.cubit.totalInTokenText + " " + root.cubit.selectedSymbol : "--")
            }
            StakingPriceRow {
                objectName: "priceDifferenceRow"
                visible: root.cubit !== null && root.cubit.diffSign === 0 && !root.cubit.plansFailed
                label: qsTr("Price difference")
                value: "0 ORVA"
            }
        }
    }

    StakingNoticeBox {
        objectName: "freeRenewalNote"
        // Without the plans the new price is unknown, not free.
        visible: root.cubit !== null && root.cubit.diffSign === 0 && !root.cubit.plansFailed
        warning: false
        text: qsTr("Free renewal. The cost of the new package is equal to or less than your old package.")
    }
}
