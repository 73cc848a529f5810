import QtQuick
import QtQuick.Layouts
import Orva

// The explaining line under a step's heading on the account screens.
AppText {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: Theme.textSecondary
    style: Theme.Body
}
