import QtQuick
import Orva

// The task list under its heading; a closing line once every task is claimed. It shows the
// app-wide programme holder, which its rows name directly too.
GlassCard {
    id: root
    readonly property TrailmarkCubit cubit: TrailmarkCubit
    objectName: "tasksSection"
    height: body.height + 40
    padding: 20

    Column {
        id: body
        width: parent.width
        AppText {
            wrapMode: Text.Wrap
            width: parent.width
            bottomPadding: 4
            text: qsTr("Tasks")
            style: Theme.Subtitle
            font.weight: Font.Bold
        }
        Repeater {
            model: root.cubit.tasks
            delegate: Column {
                id: entry
                required property int index
                required property var model
                width: parent.width
                Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; visible: entry.index > 0 }
                TrailmarkTaskTile {
                    width: parent.width
                    cubit: TrailmarkCubit
                    index: entry.index
                    taskId: entry.model.taskId
                    name: entry.model.name
                    condition: entry.model.condition
                    names: entry.model.names
                    conditions: entry.model.conditions
                    repeatable: entry.model.repeatable
                    daysReward: entry.model.daysReward
                    rewardAmount: entry.model.rewardAmount
                    claimed: entry.model.claimed
                }
            }
        }
        Column {
            objectName: "allTasksDone"
            width: parent.width
            visible: root.cubit.allTasksDone
            Rectangle { width: parent.width; height: 1; color: Theme.glassBorder }
            Row {
                topPadding: 12
                spacing: 8
                width: parent.width
                Icon { glyph: Icons.taskAlt; size: 18; color: Theme.accent }
                AppText {
                    wrapMode: Text.Wrap
                    width: parent.width - 26
                    style: Theme.Small
                    text: qsTr("All tasks done — check in daily to keep earning Points")
                    color: Theme.textSecondary
                }
            }
        }
    }
}
