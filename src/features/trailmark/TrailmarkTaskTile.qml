import QtQuick
import Orva

// One task: its name and condition in the interface language, the reward and how often it can be
// claimed; "Claimed" or the claim button at the right.
Item {
    id: root
    required property TrailmarkCubit cubit
    required property string taskId
    required property string name
    required property string condition
    required property var names
    required property var conditions
    required property bool repeatable
    required property bool daysReward
    required property var rewardAmount
    required property bool claimed
    required property int index
    objectName: "taskTile_" + taskId
    height: Math.max(texts.height, action.height) + 24

    Column {
        id: texts
        y: 12
        width: parent.width - action.width - 16
        spacing: 4
        AppText {
            objectName: "taskName"
            wrapMode: Text.Wrap
            width: parent.width
            text: TrailmarkTexts.pick(LanguageManager.language, root.names, root.name)
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "taskCondition"
            wrapMode: Text.Wrap
            width: parent.width
            style: Theme.Small
            text: TrailmarkTexts.pick(LanguageManager.language, root.conditions, root.condition)
            color: Theme.textSecondary
        }
        Row {
            spacing: 8
            AppText {
                objectName: "taskReward"
                anchors.verticalCenter: parent.verticalCenter
                style: Theme.Small
                wrapMode: Text.NoWrap
                text: root.daysReward ? qsTr("+%1 Membership days").arg(root.rewardAmount)
                                      : qsTr("+%1 Points").arg(root.rewardAmount)
                color: Theme.accent
                font.weight: Font.DemiBold
            }
            TrailmarkFrequencyBadge {
                anchors.verticalCenter: parent.verticalCenter
                repeatable: root.repeatable
            }
        }
    }

    Item {
        id: action
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.claimed ? claimedLabel.implicitWidth : claimButton.implicitWidth
        height: root.claimed ? claimedLabel.implicitHeight : claimButton.implicitHeight
        AppText {
            id: claimedLabel
            objectName: "claimedLabel"
            visible: root.claimed
            wrapMode: Text.NoWrap
            text: qsTr("Claimed")
            color: Theme.textTertiary
        }
        AppOutlinedButton {
            id: claimButton
            objectName: "claimButton"
            visible: !root.claimed
            text: qsTr("Claim")
            enabled: !root.cubit.submitting
            onClicked: root.cubit.startClaimTask(root.taskId)
        }
    }
}
