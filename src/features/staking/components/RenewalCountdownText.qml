import QtQuick
import Orva

// "Package has expired…" and, while the renewal window is open, how long until the package is
// redeemed automatically (the time in the accent colour). Ticks every second by itself.
Item {
    id: root
    property string renewalDeadline
    property string endAt
    property int style: Theme.Small
    property color color: Theme.warning
    readonly property alias text: line.text
    width: parent ? parent.width : 300
    implicitHeight: line.implicitHeight

    RenewalCountdown {
        id: countdown
        renewalDeadline: root.renewalDeadline
        endAt: root.endAt
    }

    function escaped(s) {
        return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    AppText {
        id: line
        objectName: "renewalCountdownText"
        width: parent.width
        style: root.style
        color: root.color
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: countdown.countdownText.length === 0
              ? root.escaped(qsTr("Package has expired. Renew to continue earning rewards."))
              : root.escaped(qsTr("Package has expired. Renew to continue earning rewards. Auto-redeem in  "))
                .replace(/  $/, "&nbsp;&nbsp;")
                + "<font color=\"" + Theme.accent + "\">" + root.escaped(countdown.countdownText) + "</font>"
                + root.escaped(qsTr("  if no action is taken.")).replace(/^  /, "&nbsp;&nbsp;")
    }
}
