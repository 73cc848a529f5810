import QtQuick
import Orva

// "/staking/redeem?id=…": the package's figures, what comes back when it is redeemed now (the
// principal minus the rewards already earned), a warning and "Confirm". The figures stay current
// while the page is open; "Confirm" waits for them.
Item {
    id: root
    objectName: "pledgeRedemptionPage"
    // Set by the router when it makes the page: the package id's digits (kept as text so no digit
    // is lost in QML), empty when the route has none or not a whole number.
    property string packageId
    readonly property bool validId: StakingScreens.isPackageId(packageId)
    readonly property RedemptionCubit cubit: validId ? StakingScreens.redemption(root, packageId) : null

    Connections {
        target: root.cubit
        function onFailed(message) {
            AppToast.error(message)
        }
        function onRedeemed(route) {
            AppRouter.replace("/staking/redeem-success", route)
        }
    }

    SharedAppBar {
        id: bar
        title: qsTr("Pledge Redemption")
        showBack: true
    }

    AppProgressRing {
        objectName: "redemptionSpinner"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: root.cubit !== null && root.cubit.showSpinner
        running: visible
    }

    AppText {
        objectName: "redemptionNoPackage"
        anchors.centerIn: parent
        visible: !root.validId
        text: qsTr("Something went wrong. Please try again.")
        color: Theme.textSecondary
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.cubit !== null && !root.cubit.showSpinner
        contentHeight: body.implicitHeight + 32
        clip: true
        Column {
            id: body
            objectName: "redemptionBody"
            y: 8
            width: Math.min(parent.width - 48, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            GlassCard {
                width: parent.width
                height: rows.implicitHeight + 16
                radius: 16
                Column {
                    id: rows
                    x: 16
                    y: 8
                    width: parent.width - 32
                    RedemptionInfoRow {
                        objectName: "planRow"
                        width: parent.width
                        label: qsTr("Plan")
                        value: root.cubit && root.cubit.tierName.length > 0 ? root.cubit.tierName : "Package"
                    }
                    RedemptionInfoRow {
                        objectName: "packageNoRow"
                        width: parent.width
                        label: qsTr("Package No.")
                        value: "#" + (root.cubit ? root.cubit.packageNo : "")
                    }
                    RedemptionInfoRow {
                        objectName: "principalRow"
                        width: parent.width
                        label: qsTr("Principal")
                        value: (root.cubit ? root.cubit.principalText : "0") + " ORVA"
                    }
                    RedemptionInfoRow {
                        objectName: "earnedRow"
                        width: parent.width
                        label: qsTr("Total Earned")
                        value: (root.cubit ? root.cubit.totalEarnedText : "0") + " ORVA"
                    }
                    RedemptionInfoRow {
                        objectName: "actualRow"
                        width: parent.width
                        label: qsTr("Actual Redemption Amount")
                        value: (root.cubit ? root.cubit.actualAmountText : "0") + " ORVA"
                        highlight: true
                    }
                }
            }
            GlassCard {
                objectName: "redemptionWarning"
                width: parent.width
                height: warningRow.implicitHeight + 28
                radius: 16
                borderColor: Theme.alpha(Theme.warning, Theme.alertBorderTint)
                Row {
                    id: warningRow
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    Icon {
                        glyph: Icons.warningTriangle
                        size: 22
                        color: Theme.warning
                    }
                    AppText {
                        width: parent.width - 32
                        text: qsTr("If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?")
                        wrapMode: Text.Wrap
                        lineHeight: 1.5
                        color: Theme.textSecondary
                    }
                }
            }
            AppButton {
                objectName: "confirmRedeemButton"
                width: parent.width
                height: 52
                text: "Confirm"
                fill: Theme.warning
                enabled: root.cubit !== null && root.cubit.canConfirm
                busy: root.cubit !== null && root.cubit.isRedeeming
                ringWhenBusy: true
                busyColor: Theme.pageBase
                onClicked: root.cubit.redeem()
            }
        }
    }
}
