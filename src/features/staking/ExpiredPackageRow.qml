import QtQuick
import Orva

// One package waiting for renewal: name, number and badges on a dark band, the countdown, then the
// History link and "Renew Package".
GlassCard {
    id: row
    required property string record
    required property string tierName
    required property string number
    required property bool autoRenew
    required property string renewalDeadline
    required property string endAt
    required property string historyLocation
    objectName: "expiredRow"
    radius: 16
    height: body.implicitHeight

    component StatusBadge: Rectangle {
        id: badge
        property string label
        property color tint: Theme.accent
        width: badgeText.implicitWidth + 14
        height: badgeText.implicitHeight + 6
        radius: 6
        color: Theme.alpha(tint, Theme.badgeTint)
        border.width: 1
        border.color: Theme.alpha(tint, Theme.badgeBorderTint)
        AppText {
            id: badgeText
            anchors.centerIn: parent
            text: badge.label
            style: Theme.Caption
            color: badge.tint
            font.weight: Font.DemiBold
        }
    }

    Column {
        id: body
        width: parent.width
        Rectangle {
            width: parent.width
            height: 64
            radius: row.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.alpha(Theme.pageBase, Theme.coverStartTint) }
                GradientStop { position: 1; color: Theme.alpha(Theme.surface, Theme.coverEndTint) }
            }
            Column {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32 - badges.width - 12
                spacing: 2
                AppText {
                    objectName: "expiredTierName"
                    width: parent.width
                    text: row.tierName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    style: Theme.Subtitle
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "expiredNumber"
                    width: parent.width
                    text: row.number
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    style: Theme.Small
                    color: Theme.textSecondary
                }
            }
            Row {
                id: badges
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                StatusBadge { objectName: "pendingBadge"; label: qsTr("Pending renewal"); tint: Theme.warning }
                StatusBadge { objectName: "autoRenewBadge"; visible: row.autoRenew; label: qsTr("Auto-renewing"); tint: Theme.accent }
            }
        }
        Item { width: 1; height: 12 }
        RenewalCountdownText {
            objectName: "renewalCountdown"
            x: 16
            width: parent.width - 32
            renewalDeadline: row.renewalDeadline
            endAt: row.endAt
            style: Theme.Label
            color: Theme.textPrimary
        }
        Item { width: 1; height: 12 }
        Item {
            width: parent.width
            height: 56
            AppText {
                id: history
                objectName: "historyLink"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("History")
                color: Theme.accent
                font.underline: true
                font.weight: Font.Medium
                signal clicked()
                onClicked: AppRouter.push(row.historyLocation)
                HoverOverlay { radius: 4 }
                MouseArea { anchors.fill: parent; onClicked: history.clicked() }
            }
            AppOutlinedButton {
                objectName: "renewButton"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Renew Package")
                textColor: Theme.accent
                onClicked: AppRouter.push("/staking/renew", StakingRouteValues.renew(row.record))
            }
        }
    }
}
