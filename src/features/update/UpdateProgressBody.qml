import QtQuick
import Orva

// Status line, progress bar and detail line of the update dialog. A negative `value` is a running
// bar without a value; the bar's value glides over 180 ms when it changes.
Column {
    id: root
    required property string status
    required property real value
    property string detail
    spacing: 10

    AppText {
        objectName: "updateStatus"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.status
        textFormat: Text.PlainText
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        style: Theme.Body
    }

    Rectangle {
        id: track
        objectName: "updateProgressBar"
        width: parent.width
        height: 6
        radius: 3
        color: Theme.barTrack
        clip: true

        Rectangle {
            visible: root.value >= 0
            height: parent.height
            radius: parent.radius
            color: Theme.accent
            width: track.width * Math.max(0, Math.min(1, root.value))
            Behavior on width {
                NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
            }
        }

        Rectangle {
            id: runner
            visible: root.value < 0
            height: parent.height
            radius: parent.radius
            width: track.width * 0.3
            color: Theme.accent
            NumberAnimation on x {
                running: runner.visible && root.visible
                from: -runner.width
                to: track.width
                duration: 1100
                loops: Animation.Infinite
            }
        }
    }

    AppText {
        objectName: "updateDetail"
        visible: root.detail !== ""
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.detail
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Small
    }
}
