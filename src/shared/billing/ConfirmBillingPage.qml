import QtQuick
import Orva

// "/staking/confirm-billing": the one page that confirms a wallet payment. The caller prepares the
// four texts and the payment in a ConfirmBillingArgs (the route's value); this page shows them
// unchanged, runs the payment once at a time and refuses to be left while it runs.
Item {
    id: root
    objectName: "confirmBillingPage"
    // Set by the router when it makes the page.
    property ConfirmBillingArgs route: null
    property int routeEntryId: -1
    readonly property ConfirmBillingArgs args: route
    readonly property bool submitting: args !== null && args.submitting

    Component.onCompleted: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, root)
    Component.onDestruction: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, null)

    function mayLeave() {
        return !root.submitting
    }

    Connections {
        target: root.args
        function onFailed(message) {
            AppToast.error(message.length > 0 ? message : qsTr("Something went wrong. Please try again."))
        }
    }

    SharedAppBar {
        id: bar
        title: qsTr("Confirm billing")
        showBack: true
    }

    GlassCard {
        id: card
        objectName: "billingCard"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        padding: 16
        height: rows.implicitHeight + 32
        Column {
            id: rows
            width: card.width - 32
            spacing: 0
            BillingRow { objectName: "planRow"; label: qsTr("Plan"); value: root.args ? root.args.planLabel : "" }
            Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.rowDividerOpacity }
            BillingRow { objectName: "amountRow"; label: qsTr("Amount"); value: root.args ? root.args.amountText : ""; highlight: true }
            Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.rowDividerOpacity }
            BillingRow { objectName: "balanceRow"; label: qsTr("Your balance"); value: root.args ? root.args.balanceText : "" }
            Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.rowDividerOpacity }
            BillingRow { objectName: "afterRow"; label: qsTr("After purchase"); value: root.args ? root.args.afterText : "" }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: 12
        AppButton {
            objectName: "confirmPayButton"
            width: parent.width
            height: 52
            text: qsTr("Confirm & Pay")
            busy: root.submitting
            enabled: root.args !== null && !root.submitting
            opacity: enabled || root.submitting ? 1 : Theme.disabledOpacity
            onClicked: root.args.requestConfirm()
        }
        AppOutlinedButton {
            objectName: "cancelButton"
            width: parent.width
            height: 52
            text: qsTr("Cancel")
            textColor: Theme.textSecondary
            enabled: !root.submitting
            onClicked: AppRouter.pop()
        }
    }
}
