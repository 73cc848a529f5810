import QtQuick
import Orva

// One order of the history: plan, number, status badge and amount above the payment rows.
GlassCard {
    id: card
    objectName: "orderCard"
    required property string planName
    required property string orderNo
    required property string status
    required property string amount
    required property string token
    required property string paymentLabel
    required property int durationDays
    required property string createdAt
    required property bool isAdminGrant
    tappable: true
    height: content.implicitHeight + 28

    Column {
        id: content
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10
        Rectangle {
            width: parent.width
            height: top.implicitHeight + 16
            radius: 10
            color: Theme.alpha(PremiumTexts.statusColor(card.status), Theme.statusWashTint)
            Item {
                id: top
                x: 8; y: 8
                width: parent.width - 16
                implicitHeight: left.implicitHeight
                Column {
                    id: left
                    width: parent.width - amountText.implicitWidth - 12
                    spacing: 4
                    AppText {
                        objectName: "planName"
                        width: parent.width
                        text: card.planName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        style: Theme.BodyLarge
                        font.weight: Font.Bold
                    }
                    AppText {
                        width: parent.width
                        text: card.orderNo
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        style: Theme.Small
                    }
                    OrderStatusBadge { status: card.status }
                }
                AppText {
                    id: amountText
                    objectName: "orderAmount"
                    anchors.right: parent.right
                    text: PremiumTexts.orderAmount(card.isAdminGrant, card.amount, card.token, LanguageManager.language)
                    textFormat: Text.PlainText
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    style: Theme.BodyLarge
                    font.weight: Font.Bold
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
        OrderInfoRow { objectName: "paymentRow"; label: qsTr("Payment Method"); value: card.isAdminGrant ? qsTr("Admin Grant") : card.paymentLabel }
        OrderInfoRow { label: qsTr("Billing Period"); value: qsTr("%n day(s)", "", card.durationDays) }
        OrderInfoRow { label: qsTr("Created At"); value: card.createdAt }
    }
}
