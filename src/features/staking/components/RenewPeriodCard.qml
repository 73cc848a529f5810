import QtQuick
import Orva

// One period of a renewal: its label in a chip, plan name and principal, then APY, staking time
// with its dates, nodes and daily rewards. The new period is highlighted.
GlassCard {
    id: card
    property string label
    property string planName
    property string principalText
    property int days: 180
    property string dateText
    property string apyText
    property string nodesText
    property string dailyText
    property bool highlighted: false
    padding: 16
    borderColor: highlighted ? Theme.alpha(Theme.accent, Theme.selectedBorderTint) : Theme.glassBorder
    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        width: card.width - 32
        spacing: 6
        Rectangle {
            width: chipText.implicitWidth + 16
            height: chipText.implicitHeight + 6
            radius: height / 2
            color: card.highlighted ? Theme.alpha(Theme.accent, Theme.selectedStrongTint) : Theme.white08
            AppText {
                id: chipText
                anchors.centerIn: parent
                style: Theme.Small
                text: card.label
                color: card.highlighted ? Theme.accent : Theme.textSecondary
                font.weight: Font.DemiBold
            }
        }
        Item {
            width: parent.width
            implicitHeight: Math.max(nameText.implicitHeight, principal.implicitHeight) + 4
            AppText {
                id: nameText
                objectName: "planName"
                anchors.left: parent.left
                anchors.right: principal.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                style: Theme.Subtitle
                text: card.planName
                textFormat: Text.PlainText
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            AppText {
                id: principal
                objectName: "principal"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                style: Theme.Subtitle
                text: card.principalText + " ORVA"
                textFormat: Text.PlainText
                color: card.highlighted ? Theme.accent : Theme.textPrimary
                font.weight: Font.Bold
            }
        }
        StakingDivider {}
        StakingInfoRow { objectName: "apyRow"; icon: Icons.apy; label: qsTr("APY"); value: card.apyText + "%" }
        StakingInfoRow { objectName: "timeRow"; icon: Icons.stakingTime; label: qsTr("Staking Time (%1 day)").arg(card.days); value: card.dateText }
        StakingInfoRow { objectName: "nodesRow"; icon: Icons.nodes; label: qsTr("Network Nodes"); value: card.nodesText }
        StakingInfoRow { objectName: "dailyRow"; icon: Icons.dailyRewards; label: qsTr("Daily Rewards"); value: "≈" + card.dailyText + " ORVA" }
    }
}
