import QtQuick
import Orva

// "/staking/subscribe" (route value: the tier): what the tier gives, the paying token, how many
// units, the price in ORVA and in the chosen token, and "Subscribe", which opens the confirm-billing
// page; its payment replaces that page with the success page.
StakingPaymentPage {
    id: root
    objectName: "subscribePackagePage"
    property subscribeRoute route
    readonly property SubscribeCubit cubit: StakingScreens.subscribe(root, route)

    title: qsTr("Subscribe")
    actionName: "subscribeButton"
    actionText: root.cubit && root.cubit.soldOut ? qsTr("Sold Out") : qsTr("Subscribe")
    actionEnabled: root.cubit !== null && root.cubit.canSubscribe
    actionBusy: root.cubit !== null && root.cubit.busy
    onActionTapped: root.cubit.startSubscribe()

    GlassCard {
        id: infoCard
        objectName: "packageInfoCard"
        width: parent.width
        padding: 16
        height: info.implicitHeight + 32
        Column {
            id: info
            width: infoCard.width - 32
            spacing: 4
            Item {
                width: parent.width
                implicitHeight: Math.max(tierName.implicitHeight, tierPrice.implicitHeight) + 8
                AppText {
                    id: tierName
                    objectName: "tierName"
                    anchors.left: parent.left
                    anchors.right: tierPrice.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.Subtitle
                    text: root.cubit ? root.cubit.tierName : ""
                    textFormat: Text.PlainText
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                AppText {
                    id: tierPrice
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.Subtitle
                    text: (root.cubit ? root.cubit.priceText : "0") + " ORVA"
                    textFormat: Text.PlainText
                    color: Theme.accent
                    font.weight: Font.Bold
                }
            }
            StakingDivider {}
            StakingInfoRow { objectName: "nodesRow"; icon: Icons.nodes; label: qsTr("Network Nodes"); value: root.cubit ? root.cubit.nodesText : "-" }
            StakingInfoRow { objectName: "dailyRow"; icon: Icons.dailyRewards; label: qsTr("Daily Rewards"); value: "≈" + (root.cubit ? root.cubit.dailyRewardText : "0") + " ORVA" }
            StakingInfoRow { objectName: "yearRow"; icon: Icons.yearRewards; label: qsTr("365 Day Rewards"); value: (root.cubit ? root.cubit.yearRewardText : "0") + " ORVA" }
            StakingInfoRow { objectName: "apyRow"; icon: Icons.apy; label: qsTr("APY"); value: (root.cubit ? root.cubit.apyText : "0") + "%" }
            StakingInfoRow {
                objectName: "periodRow"
                icon: Icons.stakingTime
                label: qsTr("Staking Time (%1 day)").arg(root.cubit ? root.cubit.stakingDays : 180)
                value: root.cubit ? root.cubit.periodText : ""
            }
        }
    }

    StakingPaymentSection {
        width: parent.width
        cubit: root.cubit
    }
    StakingLoadFailedBox {
        objectName: "loadFailedBox"
        balanceFailed: root.cubit !== null && root.cubit.balanceFailed
        onRetry: root.cubit.retry()
    }

    AppText {
        style: Theme.Subtitle
        text: qsTr("Quantity")
        font.weight: Font.DemiBold
    }
    Row {
        id: quantityRow
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        QuantityButton {
            objectName: "minusButton"
            glyphText: "−"
            active: root.cubit !== null && root.cubit.canDecrease
            onTapped: root.cubit.decrease()
        }
        AppText {
            objectName: "quantityText"
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            horizontalAlignment: Text.AlignHCenter
            style: Theme.Headline
            text: root.cubit ? root.cubit.quantity : 1
            color: Theme.accent
            font.weight: Font.Bold
        }
        QuantityButton {
            objectName: "plusButton"
            glyphText: "+"
            active: root.cubit !== null && root.cubit.canIncrease
            onTapped: root.cubit.increase()
        }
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
            StakingPriceRow {
                objectName: "orvaToPayRow"
                label: qsTr("ORVA to Pay")
                value: (root.cubit ? root.cubit.orvaToPayText : "0") + " ORVA"
            }
            StakingDivider { visible: rateRow.visible }
            StakingPriceRow {
                id: rateRow
                objectName: "rateRow"
                visible: root.cubit !== null && !root.cubit.isOrvaSelected
                label: qsTr("Current Rate")
                value: root.cubit === null ? "" : "1 ORVA ≈ " + (root.cubit.rateText.length > 0
                       ? root.cubit.rateText + " " + root.cubit.selectedSymbol : "--")
            }
            StakingDivider { visible: rateRow.visible }
            StakingPriceRow {
                objectName: "tokenToPayRow"
                visible: rateRow.visible
                total: true
                //: %1 token symbol
                label: qsTr("%1 to Pay").arg(root.cubit ? root.cubit.selectedSymbol : "")
                value: root.cubit === null ? "" : (root.cubit.totalInTokenText.length > 0
                       ? root.cubit.totalInTokenText + " " + root.cubit.selectedSymbol : "--")
            }
        }
    }
}
