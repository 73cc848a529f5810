import QtQuick
import Orva

// The pending page while the order waits: the exact amount, the status line, the order number and
// the two ways on ("Reopen payment page", "Later").
Column {
    id: body
    objectName: "waitingBody"
    required property CheckoutCubit cubit
    signal later()
    spacing: 14

    readonly property string statusLine: {
        if (cubit.slowConfirmation)
            return qsTr("Still confirming. We'll update this automatically once the payment confirms — you can safely leave this screen.")
        switch (cubit.phase) {
        case CheckoutPhase.Confirming: return qsTr("Payment detected — confirming on-chain")
        case CheckoutPhase.Verifying: return qsTr("Confirmed — activating your membership")
        default: return qsTr("Waiting for your payment")
        }
    }

    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Send exactly this amount")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Body
    }
    AppText {
        objectName: "amountText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: body.cubit.amountUsdt.length > 0 ? body.cubit.amountUsdt + " USDT" : "…"
        textFormat: Text.PlainText
        color: Theme.accent
        font.family: Theme.fontFamily
        style: Theme.DisplayLarge
        font.weight: Font.ExtraBold
        wrapMode: Text.Wrap
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Please transfer exactly the amount shown. Sending less will not activate the plan; any amount sent in excess is not refunded automatically. In either case, contact support with your order number and we will resolve it.")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Small
        wrapMode: Text.Wrap
    }
    GlassSurface {
        width: parent.width
        height: panel.implicitHeight + 28
        Column {
            id: panel
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 12
            Row {
                width: parent.width
                spacing: 10
                AppProgressRing {
                    id: ring
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    objectName: "statusLine"
                    width: parent.width - ring.width - 10
                    text: body.statusLine
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    style: Theme.Body
                    wrapMode: Text.Wrap
                }
            }
            CheckoutOrderRow {
                width: parent.width
                visible: body.cubit.outTradeNo.length > 0
                orderNo: body.cubit.outTradeNo
            }
        }
    }
    AppButton {
        objectName: "reopenButton"
        width: parent.width
        height: 48
        text: qsTr("Reopen payment page")
        onClicked: body.cubit.reopenPaymentPage()
    }
    AppOutlinedButton {
        objectName: "laterButton"
        width: parent.width
        height: 48
        text: qsTr("Later")
        textColor: Theme.accent
        onClicked: body.later()
    }
}
