import QtQuick
import Orva

// The expired-package sentence with the time left until the package is redeemed automatically
// (its renewal deadline, else the end of its period plus 3 days); only the sentence once no time
// is left. The countdown sits between two translated halves, since languages put it in different
// places.
Text {
    id: root
    property string renewalDeadline: ""
    property string endAt: ""
    property int textStyle: Theme.Label

    RenewalCountdown {
        id: countdown
        renewalDeadline: root.renewalDeadline
        endAt: root.endAt
    }

    readonly property string expired: qsTr("Package has expired. Renew to continue earning rewards.")
    objectName: "renewalCountdown"
    wrapMode: Text.Wrap
    textFormat: Text.StyledText
    font.pixelSize: Theme.textSize(textStyle)
    color: Theme.textSecondary
    function escaped(s) {
        return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    text: countdown.countdownText.length === 0
          ? escaped(expired)
          : escaped(qsTr("Package has expired. Renew to continue earning rewards. Auto-redeem in  "))
            + "<font color=\"" + Theme.accent + "\">" + escaped(countdown.countdownText) + "</font>"
            + escaped(qsTr("  if no action is taken."))
}
