import QtQuick
import Orva

// "/checkout-pending": follows one hosted checkout. Opened with a plan (its checkoutRoute value)
// it starts a new checkout; with "?order=" it resumes that order. On success it shows
// the success page in its place; a stale plan or refused crypto closes it with a result.
Item {
    id: root
    objectName: "checkoutPendingPage"
    property string order: ""
    property int routeEntryId: -1
    readonly property CheckoutCubit cubit: PremiumScreens.checkout(root)
    // Set by the router: the plan to buy; not valid when the page resumes an order.
    property checkoutRoute route
    property bool pastCreating: false
    property int lastPhase: CheckoutPhase.Creating
    property bool succeeded: false
    property string successPlan: ""
    property string successAmount: ""

    function closeWith(result) {
        AppRouter.pop(result)
    }
    function retryOrExit() {
        if (root.cubit.planId.length > 0)
            root.cubit.requestStartNew()
        else
            root.closeWith(undefined)
    }
    function mayLeave() {
        return !root.succeeded
    }

    Component.onCompleted: {
        body.setSource(root.bodyFile, { cubit: root.cubit })
        PremiumScreens.tracker.attach(root.cubit)
        if (routeEntryId >= 0)
            AppRouter.setLeaveGuard(routeEntryId, root)
        if (root.route.valid)
            root.cubit.startWithPlan(root.route.planId, root.route.planName)
        else if (root.order.length > 0)
            root.cubit.resumeOrder(root.order)
    }
    Component.onDestruction: {
        PremiumScreens.tracker.detach(root.cubit)
        root.cubit.close()
        if (routeEntryId >= 0)
            AppRouter.setLeaveGuard(routeEntryId, null)
    }

    // The page background, its glows following the VPN state as on the other pages.
    AppBackground { anchors.fill: parent }

    // Back in the foreground: poll at once.
    Connections {
        target: Application
        function onStateChanged() {
            if (Application.state === Qt.ApplicationActive)
                root.cubit.requestPoll()
        }
    }

    Connections {
        target: root.cubit
        function onPaymentPageOpenFailed() {
            AppToast.error(qsTr("The payment page could not be opened"))
        }
        function onStateChanged() {
            const phase = root.cubit.phase
            if (phase === root.lastPhase)
                return
            root.lastPhase = phase
            if (phase === CheckoutPhase.Success) {
                root.successPlan = root.cubit.planName
                root.successAmount = root.cubit.amountUsdt
                root.succeeded = true
                return
            }
            if (phase === CheckoutPhase.Error && root.route.valid && !root.pastCreating) {
                const code = root.cubit.errorCode
                if (code === 4001 || code === 4002) {
                    root.pastCreating = true
                    root.closeWith(CheckoutExitResult.PlansStale)
                    return
                }
                if (code === 4007) {
                    root.pastCreating = true
                    root.closeWith(CheckoutExitResult.CryptoUnavailable)
                    return
                }
            }
            if (phase !== CheckoutPhase.Creating)
                root.pastCreating = true
        }
    }

    SharedAppBar {
        id: bar
        visible: !root.succeeded
        title: qsTr("Waiting for payment")
        showBack: true
    }

    AppProgressRing {
        objectName: "creatingSpinner"
        anchors.centerIn: parent
        width: 36
        height: 36
        visible: !root.succeeded && root.cubit.phase === CheckoutPhase.Creating
        running: visible
    }

    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.succeeded && root.cubit.phase !== CheckoutPhase.Creating
        contentHeight: Math.max(height, body.implicitHeight + 48)
        clip: true
        Item {
            width: flick.width
            height: flick.contentHeight
            Loader {
                id: body
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 440)
            }
        }
    }

    // The body for the phase; each body requires the page's holder, so it is loaded with it.
    readonly property string bodyFile: {
        switch (root.cubit.phase) {
        case CheckoutPhase.AwaitingPayment:
        case CheckoutPhase.Confirming:
        case CheckoutPhase.Verifying:
            return "CheckoutWaitingBody.qml"
        case CheckoutPhase.VerifyFailed:
        case CheckoutPhase.Expired:
        case CheckoutPhase.Failed:
        case CheckoutPhase.Underpaid:
        case CheckoutPhase.Error:
            return "CheckoutTerminalBody.qml"
        default:
            return ""
        }
    }
    onBodyFileChanged: body.setSource(root.bodyFile, { cubit: root.cubit })

    // What the bodies ask for: the waiting body's "Later" and the terminal body's one way on.
    Connections {
        target: body.item
        ignoreUnknownSignals: true
        function onLater() {
            root.cubit.dismiss()
            root.closeWith(undefined)
        }
        function onPrimary() {
            switch (root.cubit.phase) {
            case CheckoutPhase.VerifyFailed:
                root.cubit.requestCheckAgain()
                break
            case CheckoutPhase.Error:
                root.closeWith(undefined)
                break
            default:
                root.retryOrExit()
            }
        }
    }

    Loader {
        id: successView
        anchors.fill: parent
    }
    onSucceededChanged: {
        if (root.succeeded)
            successView.setSource("SubscriptionSuccessPage.qml", { planName: root.successPlan, amountUsdt: root.successAmount })
    }
}
