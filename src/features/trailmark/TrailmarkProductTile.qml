import QtQuick
import Orva

// One store product: days, price, what is missing, and "Redeem" (no confirmation).
GlassCard {
    id: root
    required property TrailmarkCubit cubit
    required property string productId
    required property var amount
    required property var price
    // Points still missing for this product; below 1 it can be redeemed.
    readonly property real shortfall: price - cubit.points
    objectName: "productTile_" + productId
    height: Math.max(texts.height, redeem.height) + 40
    padding: 20

    Item {
        anchors.fill: parent
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - redeem.width - 16
            spacing: 4
            AppText {
                objectName: "productTitle"
                wrapMode: Text.Wrap
                width: parent.width
                text: qsTr("%1-day membership").arg(root.amount)
                style: Theme.Subtitle
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "productPrice"
                wrapMode: Text.Wrap
                width: parent.width
                text: qsTr("%1 Points").arg(root.price)
                color: Theme.accent
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "shortfallLine"
                wrapMode: Text.Wrap
                width: parent.width
                visible: root.cubit.standingLoaded && root.shortfall >= 1
                style: Theme.Small
                text: qsTr("%1 more Points needed").arg(root.shortfall)
                color: Theme.textSecondary
            }
        }
        AppButton {
            id: redeem
            objectName: "redeemButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            fontSize: 14
            text: qsTr("Redeem")
            enabled: root.cubit.standingLoaded && root.shortfall < 1 && !root.cubit.submitting
            onClicked: root.cubit.startRedeem(root.productId)
        }
    }
}
