import QtQuick
import Orva

// The order's status in its colour on a faint fill of it.
Rectangle {
    id: badge
    objectName: "statusBadge"
    property string status
    readonly property color tone: PremiumTexts.statusColor(status)
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.alpha(tone, Theme.badgeTint)
    border.color: Theme.alpha(tone, Theme.badgeBorderTint)
    border.width: 1
    AppText {
        id: label
        objectName: "statusText"
        anchors.centerIn: parent
        text: PremiumTexts.statusLabel(badge.status, LanguageManager.language)
        textFormat: Text.PlainText
        color: badge.tone
        font.family: Theme.fontFamily
        style: Theme.Small
        font.weight: Font.DemiBold
    }
}
