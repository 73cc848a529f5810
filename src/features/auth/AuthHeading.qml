import QtQuick
import QtQuick.Layouts
import Orva

// The heading of a step of the account screens.
AppText {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: Theme.textPrimary
    style: Theme.Headline
    font.weight: Font.Bold
}
