import QtQuick
import Orva

// The home of the points programme ("/trailmark"): balance, daily check-in, the store entry and the
// tasks. It starts one load of the app-wide programme holder when it is opened. It also shows the toasts of every action, those started in the
// store above it included.
Item {
    id: root
    objectName: "trailmarkPage"
    property TrailmarkCubit trailmarkCubit: TrailmarkCubit
    property ProfileCubit profileCubit: ProfileCubit
    // The nonce of the last state seen: a toast goes out only for a newer event, so an event that
    // was already there when the page was built is never shown again.
    property int seenNonce: 0

    readonly property string membershipLeft: {
        LanguageManager.language // the formatter's unit letters follow the interface language
        return profileCubit && profileCubit.hasProfile ? AccountTools.membershipRemaining(profileCubit.membership) : ""
    }

    // One load per opening of the page, never on a rebuild.
    Component.onCompleted: {
        seenNonce = trailmarkCubit ? trailmarkCubit.feedbackNonce : 0
        if (trailmarkCubit)
            trailmarkCubit.startLoad()
    }
    onTrailmarkCubitChanged: seenNonce = trailmarkCubit ? trailmarkCubit.feedbackNonce : 0

    Connections {
        target: root.trailmarkCubit
        function onStateChanged() { root.takeFeedback() }
    }

    function takeFeedback() {
        const c = trailmarkCubit
        if (!c || c.feedbackNonce === seenNonce)
            return
        seenNonce = c.feedbackNonce
        if (c.hasFeedback)
            showFeedback(c.feedback, c.feedbackDetail)
    }

    // The amounts come from the configuration, not from the service's answer.
    function showFeedback(kind, detail) {
        const c = trailmarkCubit
        switch (kind) {
        case TrailmarkFeedback.CheckedIn:
            AppToast.success(qsTr("Checked in · +%1 Points").arg(c.checkinDaily)); break
        case TrailmarkFeedback.AlreadyCheckedIn:
            AppToast.warning(qsTr("You've already checked in today")); break
        case TrailmarkFeedback.CycleCompleted:
            AppToast.success(qsTr("Streak complete! Bonus awarded")); break
        case TrailmarkFeedback.TaskClaimed:
            AppToast.success(qsTr("Reward claimed")); break
        case TrailmarkFeedback.TaskAlreadyClaimed:
            AppToast.warning(qsTr("Already claimed")); break
        case TrailmarkFeedback.Redeemed:
            AppToast.success(qsTr("Redeemed successfully")); break
        case TrailmarkFeedback.InsufficientPoints:
            AppToast.warning(qsTr("Not enough Points")); break
        case TrailmarkFeedback.CheckinNotEligible:
            AppToast.warning(qsTr("Connect for at least %1 min today to check in").arg(c.checkinMinutes)); break
        case TrailmarkFeedback.TaskConditionNotMet:
            AppToast.warning(qsTr("You haven't met this task's condition yet")); break
        case TrailmarkFeedback.OutOfStock:
            AppToast.warning(qsTr("Out of stock")); break
        default: {
            const text = detail ? detail.trim() : ""
            AppToast.error(text !== "" ? text : qsTr("Something went wrong, please try again"))
        }
        }
    }

    SharedAppBar {
        id: bar
        // The programme's name stays in English in every language.
        title: "Trailmark Program"
        showBack: true
        actions: [
            AppBarIconButton {
                objectName: "historyButton"
                glyph: Icons.receipt
                tooltip: qsTr("Reward History")
                onTapped: AppRouter.push("/trailmark/history")
            }
        ]
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        AppProgressRing {
            objectName: "loadingRing"
            anchors.centerIn: parent
            width: 32
            height: 32
            strokeWidth: 3
            visible: root.trailmarkCubit.loading
            running: visible
        }

        // A failed load without a configuration, or without any standing of the user's, is shown
        // as a failure with a retry: zero points and "Day 0" would read as the user's figures.
        TrailmarkErrorView {
            id: errorView
            objectName: "errorView"
            visible: !root.trailmarkCubit.loading
                     && ((root.trailmarkCubit.hasErrorMessage && !root.trailmarkCubit.configLoaded)
                         || !root.trailmarkCubit.standingLoaded)
            onRetry: root.trailmarkCubit.startLoad()
        }

        Flickable {
            id: scroller
            objectName: "content"
            anchors.fill: parent
            visible: !root.trailmarkCubit.loading && !errorView.visible
            contentHeight: column.height + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: 24
                y: 8
                width: scroller.width - 48
                spacing: 16

                TrailmarkBalanceHeader {
                    width: parent.width
                    cubit: root.trailmarkCubit
                    membershipLeft: root.membershipLeft
                }
                TrailmarkCheckinCard {
                    width: parent.width
                    cubit: root.trailmarkCubit
                }
                GlassCard {
                    objectName: "storeEntry"
                    width: parent.width
                    height: 64
                    visible: root.trailmarkCubit.showPointsRedemption
                    tappable: true
                    onTapped: AppRouter.push("/trailmark/store")
                    Item {
                        anchors.fill: parent
                        Icon {
                            id: storeIcon
                            x: 20
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: Icons.storefront
                            size: 22
                            color: Theme.accent
                        }
                        AppText {
                            wrapMode: Text.Wrap
                            anchors.left: storeIcon.right
                            anchors.leftMargin: 12
                            anchors.right: chevron.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Redemption Store")
                            style: Theme.Subtitle
                            font.weight: Font.DemiBold
                        }
                        Icon {
                            id: chevron
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: Icons.chevronRight
                            size: 22
                            color: Theme.textSecondary
                        }
                    }
                }
                TrailmarkTasksSection {
                    width: parent.width
                }
            }
        }
    }
}
