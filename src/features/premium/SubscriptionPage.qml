import QtQuick
import Orva

// "/subscription": the product header, the benefits, the plan and payment choice, the legal links
// and the floating purchase bar. Buying continues on "/checkout-pending".
Item {
    id: root
    objectName: "subscriptionPage"
    readonly property PremiumCubit cubit: PremiumScreens.premium(root)
    readonly property bool showBar: cubit.cryptoAvailable && !cubit.loading

    Component.onCompleted: loadLater.start()
    Timer {
        id: loadLater
        interval: 0
        onTriggered: root.cubit.load()
    }
    Component.onDestruction: cubit.close()

    // The page background, its glows following the VPN state as on the other pages.
    AppBackground { anchors.fill: parent }

    // Pushes the pending page and handles how it closed; the pending mirror is refreshed last.
    function openCheckout(location, value) {
        AppRouter.push(location, value).then(function (result) {
            if (result === CheckoutExitResult.CryptoUnavailable) {
                root.cubit.markCryptoUnavailable()
                AppToast.info(qsTr("Crypto payment is temporarily unavailable"))
            } else if (result === CheckoutExitResult.PlansStale) {
                AppToast.error(qsTr("Something went wrong. Please try again."))
                root.cubit.load()
            }
            root.cubit.refreshPendingCheckout()
        })
    }
    function subscribeCrypto() {
        if (!root.cubit.hasSelectedPlan)
            return
        openCheckout("/checkout-pending", PremiumRouteValues.checkout(root.cubit.selectedPlanId, root.cubit.selectedPlanLabel))
    }
    function subscribePressed() {
        if (root.cubit.hasPendingCheckout) {
            Overlays.showAppDialog({
                title: qsTr("Order still pending"),
                message: qsTr("You already have a crypto order waiting for payment. Creating a new one abandons it — if you've paid the old order, don't start a new one."),
                icon: Icons.warning,
                actions: [
                    { label: qsTr("Cancel"), popOnTap: true },
                    { label: qsTr("Create new"), isPrimary: true, popOnTap: true, onPressed: function () { root.subscribeCrypto() } }
                ]
            })
            return
        }
        if (!root.cubit.hasSelectedPlan)
            return
        Overlays.showAppSheet(confirmSheet, { cubit: root.cubit }, false).then(function (ok) {
            if (ok === true)
                root.subscribeCrypto()
        })
    }

    Component {
        id: confirmSheet
        ConfirmSubscriptionSheet {}
    }

    SharedAppBar {
        id: bar
        title: qsTr("Go Premium")
        showBack: true
        actions: [
            AppBarIconButton {
                objectName: "orderHistoryAction"
                glyph: Icons.receipt
                tooltip: qsTr("Order History")
                onTapped: AppRouter.push("/order-history")
            }
        ]
    }

    AppProgressRing {
        objectName: "plansSpinner"
        anchors.centerIn: parent
        width: 36
        height: 36
        visible: root.cubit.loading
        running: visible
    }

    Flickable {
        id: flick
        objectName: "subscriptionList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // The list ends above the purchase bar, so no row can be scrolled under it.
        anchors.bottom: root.showBar ? bar2.top : parent.bottom
        anchors.bottomMargin: root.showBar ? 8 : 0
        visible: !root.cubit.loading
        clip: true
        contentHeight: column.implicitHeight + 24
        Column {
            id: column
            width: Math.min(flick.width - 48, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            topPadding: 8
            PremiumHero { width: parent.width }
            AppText {
                text: qsTr("Premium benefits")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Title
                font.weight: Font.Bold
            }
            BenefitsGrid { width: parent.width }
            TokenSubscriptionBody {
                width: parent.width
                cubit: root.cubit
                onOpenPending: function (orderNo) {
                    root.openCheckout("/checkout-pending?order=" + encodeURIComponent(orderNo), undefined)
                }
            }
            LegalFooter { objectName: "legalFooter"; width: parent.width }
            AppText {
                objectName: "plansError"
                visible: root.cubit.planLoadFailed
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Something went wrong. Please try again.")
                color: Theme.error
                font.family: Theme.fontFamily
                style: Theme.Body
                wrapMode: Text.Wrap
            }
        }
    }

    PurchaseBar {
        id: bar2
        objectName: "purchaseBar"
        visible: root.showBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        label: qsTr("Total")
        value: root.cubit.cryptoSelected ? root.cubit.selectedPriceUsdt + " USDT" : root.cubit.selectedPriceCeil + " "
        buttonText: qsTr("Subscribe")
        enabledAction: root.cubit.cryptoSelected && root.cubit.hasSelectedPlan
        onPressed: root.subscribePressed()
    }
}
