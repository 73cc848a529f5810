import QtQuick
import Orva

// One ledger entry: what it was, when, the balance after it, and the change of points and days.
GlassCard {
    id: root
    required property string entryId
    required property int kind
    required property var label
    required property var labels
    required property var days
    required property var createdAtMs
    required property var pointsChange
    required property var pointsBalanceAfter
    objectName: "ledgerTile_" + entryId
    height: Math.max(texts.height, changes.height) + 28
    padding: 14

    readonly property var localLabel: TrailmarkTexts.pick(LanguageManager.language, labels, label)
    readonly property bool hasLabel: localLabel !== undefined && localLabel !== null
    readonly property string title: {
        switch (kind) {
        case TrailmarkLedgerKind.DailyCheckin: return qsTr("Daily check-in reward")
        case TrailmarkLedgerKind.StreakBonus: return qsTr("Streak completion bonus")
        case TrailmarkLedgerKind.TaskReward: return qsTr("Task reward: %1").arg(hasLabel ? localLabel : "")
        case TrailmarkLedgerKind.Redeem: return qsTr("Redeemed %1-day membership").arg(days !== undefined && days !== null ? days : 0)
        }
        return hasLabel ? localLabel : qsTr("Reward")
    }
    readonly property bool showPoints: pointsChange !== undefined && pointsChange !== null && pointsChange !== 0
    readonly property bool showDays: days !== undefined && days !== null && days !== 0

    Item {
        anchors.fill: parent
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - changes.width - 16
            spacing: 3
            AppText {
                objectName: "ledgerTitle"
                wrapMode: Text.Wrap
                width: parent.width
                text: root.title
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "ledgerTime"
                wrapMode: Text.Wrap
                width: parent.width
                style: Theme.Small
                text: TrailmarkTexts.formatTime(root.createdAtMs)
                color: Theme.textSecondary
            }
            AppText {
                objectName: "ledgerBalance"
                wrapMode: Text.Wrap
                width: parent.width
                visible: root.pointsBalanceAfter !== undefined && root.pointsBalanceAfter !== null
                style: Theme.Small
                text: qsTr("Balance %1 Points").arg(root.pointsBalanceAfter)
                color: Theme.textSecondary
            }
        }
        Column {
            id: changes
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            TrailmarkChangeText {
                objectName: "pointsChange"
                anchors.right: parent.right
                visible: root.showPoints
                value: root.showPoints ? root.pointsChange : 0
                unit: "Points"
            }
            TrailmarkChangeText {
                objectName: "daysChange"
                anchors.right: parent.right
                visible: root.showDays
                value: root.showDays ? root.days : 0
                unit: qsTr("Membership days")
            }
            AppText {
                objectName: "noChange"
                anchors.right: parent.right
                visible: !root.showPoints && !root.showDays
                wrapMode: Text.NoWrap
                text: "—"
                color: Theme.textTertiary
            }
        }
    }
}
