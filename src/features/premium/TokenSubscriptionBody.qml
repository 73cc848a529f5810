import QtQuick
import Orva

// The plan and payment section: the pending-order banner, the billing header, the plan cells, the
// crypto method (or the payment-unavailable card), the price and the network warning.
Column {
    id: body
    required property PremiumCubit cubit
    signal openPending(string orderNo)
    spacing: 14

    readonly property string billingDetail: {
        if (!cubit.hasSelectedPlan)
            return ""
        const perMonth = qsTr("%1 USDT / month").arg(cubit.perMonthUsdt)
        return cubit.savings.length > 0 ? perMonth + " · " + cubit.savings : perMonth
    }

    GlassCard {
        objectName: "pendingBanner"
        visible: body.cubit.hasPendingCheckout
        width: parent.width
        height: 52
        tappable: true
        onTapped: if (body.cubit.pendingOutTradeNo.length > 0) body.openPending(body.cubit.pendingOutTradeNo)
        Row {
            x: 14
            height: 52
            spacing: 10
            Icon { anchors.verticalCenter: parent.verticalCenter; glyph: Icons.hourglass; size: 20; color: Theme.warning }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: body.width - 90
                text: qsTr("Payment awaiting confirmation — view")
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Body
            }
            Icon { anchors.verticalCenter: parent.verticalCenter; glyph: Icons.chevronRight; size: 20; color: Theme.textSecondary }
        }
    }

    Item {
        width: parent.width
        height: header.implicitHeight
        AppText {
            id: header
            anchors.left: parent.left
            width: Math.min(implicitWidth, parent.width * 0.45)
            text: qsTr("Billing Period")
            elide: Text.ElideRight
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
            font.weight: Font.Bold
        }
        AppText {
            objectName: "billingDetail"
            anchors.right: parent.right
            anchors.verticalCenter: header.verticalCenter
            width: parent.width - header.width - 12
            horizontalAlignment: Text.AlignRight
            visible: body.billingDetail.length > 0
            text: body.billingDetail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Small
        }
    }

    PlanSegmentedControl {
        width: parent.width
        cells: body.cubit.planCells
        selectedIndex: body.cubit.selectedPlanIndex
        onPicked: function (index) { body.cubit.selectPlan(index) }
    }

    GlassCard {
        objectName: "paymentUnavailable"
        visible: !body.cubit.cryptoAvailable
        width: parent.width
        height: unavailable.implicitHeight + 28
        Column {
            id: unavailable
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6
            Row {
                spacing: 8
                Icon { glyph: Icons.warning; size: 20; color: Theme.warning }
                AppText {
                    text: qsTr("Payment unavailable")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    style: Theme.BodyLarge
                    font.weight: Font.Bold
                }
            }
            AppText {
                text: qsTr("Couldn't load payment methods.")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Body
            }
            Item {
                width: parent.width
                height: retry.implicitHeight
                Row {
                    id: retry
                    objectName: "paymentRetry"
                    anchors.right: parent.right
                    spacing: 6
                    Icon { glyph: Icons.refresh; size: 18; color: Theme.accent }
                    AppText {
                        text: qsTr("Retry")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        style: Theme.Body
                        font.weight: Font.DemiBold
                    }
                    TapHandler { onTapped: body.cubit.load() }
                }
            }
        }
    }

    Column {
        visible: body.cubit.cryptoAvailable
        width: parent.width
        spacing: 12
        AppText {
            text: qsTr("Payment method")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
            font.weight: Font.DemiBold
        }
        Flow {
            width: parent.width
            spacing: 8
            PaymentMethodTile {
                objectName: "cryptoTile"
                title: body.cubit.cryptoDisplayName.length > 0 ? body.cubit.cryptoDisplayName : qsTr("Crypto (USDT)")
                subtitle: "USDT"
                symbol: body.cubit.cryptoSymbol
                iconUrl: body.cubit.cryptoIconUrl
                selected: body.cubit.cryptoSelected
                onTapped: body.cubit.selectCryptoMethod()
            }
        }
        GlassCard {
            objectName: "priceCard"
            visible: body.cubit.hasSelectedPlan
            width: parent.width
            height: 48
            Item {
                x: 14
                width: parent.width - 28
                height: 48
                AppText {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("USDT amount")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    style: Theme.Label
                }
                AppText {
                    objectName: "priceValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: body.cubit.selectedPriceUsdt + " USDT"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    style: Theme.BodyLarge
                    font.weight: Font.Bold
                }
            }
        }
        Row {
            objectName: "transferNotice"
            visible: body.cubit.cryptoSelected
            width: parent.width
            spacing: 8
            Icon { id: warn; glyph: Icons.warning; size: 18; color: Theme.warning }
            AppText {
                width: parent.width - warn.width - 8
                text: qsTr("Only send USDT through the selected network. Using another network may result in permanent loss.")
                color: Theme.warning
                font.family: Theme.fontFamily
                style: Theme.Small
                wrapMode: Text.Wrap
            }
        }
    }
}
