import QtQuick
import Orva

// Points, days earned and the membership time left, side by side.
GlassCard {
    id: root
    required property TrailmarkCubit cubit
    // The membership time left as the account screens write it; empty when there is none.
    property string membershipLeft: ""
    objectName: "balanceHeader"
    height: stats.height + 40
    padding: 20

    Row {
        id: stats
        width: parent.width
        readonly property real cell: (width - 2) / 3
        TrailmarkStat {
            objectName: "pointsStat"
            width: stats.cell
            label: "Points"
            value: String(root.cubit.points)
            highlight: true
        }
        Rectangle { width: 1; height: 40; anchors.verticalCenter: parent.verticalCenter; color: Theme.glassBorder }
        TrailmarkStat {
            objectName: "daysStat"
            width: stats.cell
            label: qsTr("Days earned")
            value: String(root.cubit.rewardDays)
        }
        Rectangle { width: 1; height: 40; anchors.verticalCenter: parent.verticalCenter; color: Theme.glassBorder }
        TrailmarkStat {
            objectName: "membershipStat"
            width: stats.cell
            label: qsTr("Membership left")
            value: root.membershipLeft !== "" ? root.membershipLeft : "—"
        }
    }
}
