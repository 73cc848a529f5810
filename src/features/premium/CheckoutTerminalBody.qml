import QtQuick
import Orva

// The pending page's end states: icon, title, message, the order when it matters, one button.
Column {
    id: body
    objectName: "terminalBody"
    required property CheckoutCubit cubit
    signal primary()
    spacing: 14

    readonly property int phase: cubit.phase
    readonly property var look: {
        switch (phase) {
        case CheckoutPhase.VerifyFailed:
            return { glyph: Icons.wifiOff, color: Theme.warning, title: qsTr("Payment confirmed"),
                     message: qsTr("We couldn't verify your membership yet. Check your connection and try again — your payment is safe."),
                     button: qsTr("Check again"), filled: true, order: false }
        case CheckoutPhase.Expired:
            return { glyph: Icons.timerOff, color: Theme.textTertiary, title: qsTr("Checkout expired"),
                     message: qsTr("The checkout window elapsed. Nothing was charged."),
                     button: qsTr("Start a new checkout"), filled: true, order: false }
        case CheckoutPhase.Failed:
            return { glyph: Icons.error, color: Theme.error, title: qsTr("Payment failed"),
                     message: qsTr("The payment could not be completed."),
                     button: qsTr("Try again"), filled: true, order: false }
        case CheckoutPhase.Underpaid:
            return { glyph: Icons.wallet, color: Theme.warning, title: qsTr("Payment received — plan not activated"),
                     message: qsTr("The amount received didn't match the plan price, so the plan was not activated. Please contact support with the order number above and we'll resolve it, or start a new checkout with the exact amount."),
                     button: qsTr("Start a new checkout"), filled: true, order: true }
        default:
            return { glyph: Icons.error, color: Theme.error, title: qsTr("Something went wrong. Please try again."),
                     message: qsTr("Something went wrong with this checkout. Please try again later."),
                     button: qsTr("Close"), filled: false, order: false }
        }
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        glyph: body.look.glyph
        size: 64
        color: body.look.color
    }
    AppText {
        objectName: "terminalTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: body.look.title
        textFormat: Text.PlainText
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        style: Theme.Title
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "terminalMessage"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: body.look.message
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Body
        wrapMode: Text.Wrap
    }
    GlassSurface {
        width: parent.width
        height: orderRow.implicitHeight + 28
        visible: body.look.order && body.cubit.outTradeNo.length > 0
        CheckoutOrderRow {
            id: orderRow
            x: 14
            y: 14
            width: parent.width - 28
            orderNo: body.cubit.outTradeNo
        }
    }
    AppButton {
        objectName: "primaryButton"
        visible: body.look.filled
        width: parent.width
        height: 48
        text: body.look.button
        onClicked: body.primary()
    }
    AppOutlinedButton {
        objectName: "closeButton"
        visible: !body.look.filled
        width: parent.width
        height: 48
        text: body.look.button
        textColor: Theme.accent
        onClicked: body.primary()
    }
}
