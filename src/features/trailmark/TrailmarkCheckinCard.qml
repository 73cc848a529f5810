import QtQuick
import Orva

// Today's check-in: the cycle position, the rules and the button.
GlassCard {
    id: root
    required property TrailmarkCubit cubit
    objectName: "checkinCard"
    height: body.height + 40
    padding: 20

    Column {
        id: body
        width: parent.width
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(heading.height, counter.height)
            AppText {
                id: heading
                wrapMode: Text.Wrap
                width: parent.width - counter.width - 12
                text: qsTr("Daily Check-in")
                style: Theme.Subtitle
                font.weight: Font.Bold
            }
            AppText {
                id: counter
                objectName: "dayCounter"
                anchors.right: parent.right
                wrapMode: Text.NoWrap
                text: qsTr("Day %1 / %2").arg(root.cubit.streakDays).arg(root.cubit.checkinDays)
                color: Theme.textSecondary
            }
        }

        Rectangle {
            objectName: "streakBar"
            width: parent.width
            height: 8
            radius: 4
            color: Theme.barTrack
            Rectangle {
                objectName: "streakFill"
                width: parent.width * root.cubit.streakProgress
                height: parent.height
                radius: 4
                color: Theme.accent
                visible: width > 0
            }
        }

        AppText {
            objectName: "rulesLine"
            wrapMode: Text.Wrap
            width: parent.width
            text: qsTr("+%1 Points daily · +%2 Points on completion").arg(root.cubit.checkinDaily).arg(root.cubit.checkinBonus)
            color: Theme.textSecondary
        }
        AppText {
            objectName: "maxRewardLine"
            wrapMode: Text.Wrap
            width: parent.width
            visible: root.cubit.checkinMaxReward > 0
            text: qsTr("Up to %1 Points per %2-day cycle").arg(root.cubit.checkinMaxReward).arg(root.cubit.checkinDays)
            color: Theme.textSecondary
        }

        Rectangle {
            objectName: "minutesNote"
            width: parent.width
            visible: root.cubit.checkinMinutes > 0 && !root.cubit.todayCheckedIn
            height: visible ? note.height + 20 : 0
            radius: 10
            color: Theme.alpha(Theme.warning, Theme.noticeTint)
            Icon {
                id: clock
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.clock
                size: 18
                color: Theme.warning
            }
            AppText {
                id: note
                wrapMode: Text.Wrap
                anchors.left: clock.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                style: Theme.Small
                text: qsTr("Stay connected %1 min today to unlock check-in").arg(root.cubit.checkinMinutes)
                color: Theme.warning
            }
        }

        AppButton {
            objectName: "checkinButton"
            width: parent.width
            text: root.cubit.todayCheckedIn ? qsTr("Checked in today") : qsTr("Check in")
            enabled: !root.cubit.todayCheckedIn && !root.cubit.submitting
            onClicked: root.cubit.startCheckIn()
        }
    }
}
