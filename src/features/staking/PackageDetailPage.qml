import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// "/staking/package?id=": one owned package live — status, reward rates with the countdown to the
// next hourly reward, its period, amounts, the ORVA value, earnings with progress, auto-renew and
// the way to redemption. Every failure the holder publishes is shown once as a toast.
Item {
    id: root
    objectName: "packageDetailPage"
    // The package id from the route's query, as its digits: a QML number would cut it to 32 bits
    // (or round it past 2^53). A missing or unreadable one is package 0, which no account has.
    property string packageId
    readonly property PackageDetailView cubit: StakingScreens.packageDetail(root, root.packageId)
    property var life: ({ alive: true })
    property bool redeemBusy: false

    Component.onDestruction: life.alive = false

    function statusLabel() {
        if (!cubit)
            return qsTr("Active")
        switch (cubit.status) {
        case PackageStatus.Active: return qsTr("Active")
        case PackageStatus.PendingRenewal: return qsTr("Pending renewal")
        case PackageStatus.Completed: return qsTr("Completed")
        }
        return cubit.statusText
    }
    function statusColor() {
        if (!cubit || cubit.status === PackageStatus.Active)
            return Theme.accent
        return cubit.status === PackageStatus.PendingRenewal ? Theme.warning : Theme.textSecondary
    }

    function redeem() {
        if (root.redeemBusy || !cubit)
            return
        root.redeemBusy = true
        const life = root.life
        const target = cubit.redeemLocation
        Overlays.showAppDialog({
            title: qsTr("Pledge Redemption"),
            message: qsTr("If you redeem your stake before the staking period ends, the staking rewards will be deducted from the staked amount. Are you sure you want to continue?"),
            icon: Icons.warningTriangle,
            actions: [
                { label: qsTr("Cancel") },
                { label: "Confirm", isPrimary: true, onPressed: function () { if (life.alive) AppRouter.push(target) } }
            ]
        }).then(function () {
            if (life.alive)
                root.redeemBusy = false
        }, function () {
            if (life.alive)
                root.redeemBusy = false
        })
    }

    Connections {
        target: root.cubit
        function onFailed(message) { AppToast.error(message) }
    }

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: root.cubit ? root.cubit.title : "Package #"
        showBack: true
    }

    AppProgressRing {
        objectName: "loadingSpinner"
        anchors.centerIn: parent
        width: 36
        height: 36
        visible: root.cubit !== null && root.cubit.isLoading && !root.cubit.hasDetail
        color: Theme.accent
    }

    Flickable {
        id: scroller
        objectName: "detailContent"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.cubit !== null && !(root.cubit.isLoading && !root.cubit.hasDetail)
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            y: 12
            width: Math.min(scroller.width - 48, 620)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            // Live status.
            GlassCard {
                id: live
                objectName: "liveStatus"
                width: parent.width
                padding: 16
                height: liveColumn.implicitHeight + 32
                Column {
                    id: liveColumn
                    width: live.width - 32
                    spacing: 4
                    Item {
                        width: parent.width
                        implicitHeight: Math.max(liveTitle.implicitHeight, chip.height) + 6
                        AppText {
                            id: liveTitle
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            style: Theme.Subtitle
                            text: qsTr("Live Staking Status")
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            id: chip
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(chipText.implicitWidth + 20, parent.width - liveTitle.implicitWidth - 12)
                            height: chipText.implicitHeight + 8
                            radius: height / 2
                            color: Theme.alpha(root.statusColor(), Theme.badgeTint)
                            border.color: Theme.alpha(root.statusColor(), Theme.outlineTint)
                            AppText {
                                id: chipText
                                objectName: "statusChip"
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, parent.width - 20)
                                style: Theme.Small
                                text: root.statusLabel()
                                textFormat: Text.PlainText
                                color: root.statusColor()
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                        }
                    }
                    RenewalCountdownText {
                        objectName: "renewalCountdown"
                        visible: root.cubit !== null && root.cubit.status === PackageStatus.PendingRenewal
                        renewalDeadline: root.cubit ? root.cubit.renewalDeadline : ""
                        endAt: root.cubit ? root.cubit.endAt : ""
                    }
                    StakingInfoRow {
                        objectName: "nodesRow"
                        visible: root.cubit !== null && root.cubit.nodes > 0
                        label: qsTr("Network Nodes")
                        value: root.cubit ? String(root.cubit.nodes) : ""
                    }
                    StakingInfoRow {
                        objectName: "perMinuteRow"
                        label: qsTr("Reward / minute")
                        value: root.cubit ? root.cubit.rewardPerMinuteText : ""
                        highlight: true
                    }
                    StakingInfoRow {
                        objectName: "perHourRow"
                        label: qsTr("Reward / hour")
                        value: root.cubit ? root.cubit.rewardPerHourText : ""
                    }
                    StakingInfoRow {
                        objectName: "countdownRow"
                        label: qsTr("Next reward in")
                        value: root.cubit ? root.cubit.countdownText : "60:00"
                        valueColor: Theme.accent
                    }
                    ProgressLine { width: parent.width; fraction: root.cubit ? root.cubit.countdownProgress : 0 }
                }
            }

            // Period.
            GlassCard {
                id: period
                width: parent.width
                padding: 16
                height: periodColumn.implicitHeight + 32
                Column {
                    id: periodColumn
                    width: period.width - 32
                    StakingInfoRow { objectName: "startRow"; label: qsTr("Start date"); value: root.cubit ? root.cubit.startDate : "--" }
                    StakingInfoRow { objectName: "endRow"; label: qsTr("End date"); value: root.cubit ? root.cubit.endDate : "--" }
                    StakingInfoRow { label: qsTr("Remaining days"); value: root.cubit ? String(root.cubit.daysRemaining) : "0" }
                }
            }

            // Overview.
            Grid {
                id: grid
                objectName: "overviewGrid"
                width: parent.width
                columns: 2
                spacing: 12
                readonly property real cellWidth: (width - spacing) / 2
                StakingStatCard { width: grid.cellWidth; label: qsTr("Principal"); value: root.cubit ? root.cubit.principalText : "" }
                StakingStatCard { width: grid.cellWidth; label: qsTr("Daily Rewards"); value: root.cubit ? root.cubit.dailyRewardText : "" }
                StakingStatCard { objectName: "dailyValueCard"; width: grid.cellWidth; label: qsTr("Daily Value (USDT)"); value: root.cubit ? root.cubit.dailyValueText : "" }
                StakingStatCard { width: grid.cellWidth; label: qsTr("Reward / minute"); value: root.cubit ? root.cubit.rewardPerMinuteText : "" }
                StakingStatCard { width: grid.cellWidth; label: qsTr("Reward / hour"); value: root.cubit ? root.cubit.rewardPerHourText : "" }
                StakingStatCard { width: grid.cellWidth; label: qsTr("Total Earned"); value: root.cubit ? root.cubit.totalEarnedText : "" }
                StakingStatCard { width: grid.cellWidth; label: qsTr("Last 24H Mined"); value: root.cubit ? root.cubit.earnedLast24hText : "" }
            }

            // ORVA value.
            GlassCard {
                id: priceCard
                width: parent.width
                padding: 16
                height: priceColumn.implicitHeight + 32
                Column {
                    id: priceColumn
                    width: priceCard.width - 32 - changeChip.width - 12
                    spacing: 4
                    AppText {
                        style: Theme.Small
                        text: qsTr("Current ORVA value")
                        color: Theme.textSecondary
                    }
                    AppText {
                        objectName: "orvaPriceText"
                        style: Theme.BodyLarge
                        text: "1 ORVA ≈ " + (root.cubit ? root.cubit.orvaPriceText : "--") + " USDT"
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                    }
                }
                Rectangle {
                    id: changeChip
                    readonly property color tone: root.cubit && !root.cubit.changeRising ? Theme.error : Theme.accent
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: changeRow.implicitWidth + 16
                    height: changeRow.implicitHeight + 8
                    radius: height / 2
                    color: Theme.alpha(tone, Theme.badgeTint)
                    Row {
                        id: changeRow
                        anchors.centerIn: parent
                        spacing: 4
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: root.cubit && !root.cubit.changeRising ? Icons.arrowDown : Icons.arrowUp
                            size: 14
                            color: changeChip.tone
                        }
                        AppText {
                            objectName: "changeText"
                            anchors.verticalCenter: parent.verticalCenter
                            style: Theme.Small
                            text: root.cubit ? root.cubit.changeText : "+0.00%"
                            color: changeChip.tone
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            // Earnings.
            GlassCard {
                id: earnings
                width: parent.width
                padding: 16
                height: earningsColumn.implicitHeight + 32
                Column {
                    id: earningsColumn
                    width: earnings.width - 32
                    spacing: 6
                    StakingInfoRow {
                        objectName: "totalEarnedRow"
                        label: qsTr("Total Earned")
                        value: root.cubit ? root.cubit.totalEarnedText : ""
                        highlight: true
                    }
                    StakingInfoRow {
                        objectName: "progressRow"
                        label: qsTr("Progress")
                        value: root.cubit ? root.cubit.progressText : "0.0%"
                    }
                    ProgressLine {
                        objectName: "earningsProgress"
                        width: parent.width
                        fraction: root.cubit ? root.cubit.progressFraction : 0
                    }
                    Item {
                        objectName: "historyLink"
                        width: parent.width
                        height: 40
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                style: Theme.Body
                                text: qsTr("Total Rewards")
                                color: Theme.accent
                                font.weight: Font.DemiBold
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                style: Theme.Body
                                text: "→"
                                color: Theme.accent
                            }
                        }
                        HoverOverlay { anchors.fill: parent; radius: 8 }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: if (root.cubit) AppRouter.push(root.cubit.historyLocation)
                        }
                    }
                }
            }

            // Auto-renew.
            GlassCard {
                id: autoRenewCard
                width: parent.width
                padding: 16
                height: 64
                AppText {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    style: Theme.Body
                    text: qsTr("Auto-renew")
                    font.weight: Font.DemiBold
                }
                B.Switch {
                    id: autoSwitch
                    objectName: "autoRenewSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.cubit !== null && root.cubit.autoRenew
                    enabled: root.cubit !== null && root.cubit.hasDetail && !root.cubit.isTogglingAutoRenew
                    onToggled: root.cubit.toggleAutoRenew(checked)
                    indicator: Rectangle {
                        implicitWidth: 44
                        implicitHeight: 24
                        x: autoSwitch.leftPadding
                        y: parent.height / 2 - height / 2
                        radius: 12
                        opacity: autoSwitch.enabled ? 1 : Theme.disabledOpacity
                        color: autoSwitch.checked ? Theme.accent : Theme.white15
                        Rectangle {
                            x: autoSwitch.checked ? parent.width - width - 3 : 3
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            radius: 9
                            color: autoSwitch.checked ? Theme.pageBase : Theme.textSecondary
                            Behavior on x { NumberAnimation { duration: 120 } }
                        }
                    }
                }
            }

            AppOutlinedButton {
                objectName: "redeemButton"
                width: parent.width
                height: 52
                text: root.cubit && root.cubit.isRedeeming ? "" : qsTr("Redeem")
                enabled: root.cubit !== null && !root.cubit.isRedeeming && !root.redeemBusy
                onClicked: root.redeem()
                AppProgressRing {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    visible: root.cubit !== null && root.cubit.isRedeeming
                }
            }
        }
    }
}
