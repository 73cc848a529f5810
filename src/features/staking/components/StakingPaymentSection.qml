import QtQuick
import Orva

// The paying token of a staking screen: the heading, the chosen token (a tap offers the tokens that
// may pay), its balance, and a notice when the balance is below what is to be paid.
Column {
    id: root
    required property StakingPaymentCubit cubit
    // Read by the picker's answer, which may come after the page has gone.
    property var life: ({ alive: true })
    spacing: 14

    Component.onDestruction: life.alive = false

    function openTokenPicker() {
        if (!cubit || cubit.tokenOptions.length === 0)
            return
        const options = cubit.tokenOptions
        const life = root.life
        const c = root.cubit
        Overlays.showAppSheet(tokenSheet, { title: qsTr("Payment Method"), options: options, withIcons: true }, true)
            .then(function (index) {
                if (life.alive && index !== undefined && index !== null && options[index])
                    c.selectToken(options[index].symbol)
            })
    }

    Component { id: tokenSheet; OptionSheet {} }

    AppText {
        style: Theme.Subtitle
        text: qsTr("Payment Method")
        font.weight: Font.DemiBold
    }
    PaymentMethodButton {
        objectName: "paymentMethodButton"
        width: parent.width
        height: 56
        symbol: root.cubit ? root.cubit.selectedSymbol : ""
        iconUrl: root.cubit ? root.cubit.selectedIconUrl : ""
        onTapped: root.openTokenPicker()
    }
    StakingBalanceRow {
        symbol: root.cubit ? root.cubit.selectedSymbol : ""
        balanceText: root.cubit ? root.cubit.balanceText : "0"
    }
    StakingNoticeBox {
        objectName: "insufficientBox"
        visible: root.cubit !== null && root.cubit.insufficient
        text: qsTr("Insufficient balance")
    }
}
