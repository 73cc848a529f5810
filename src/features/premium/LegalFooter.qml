import QtQuick
import Orva

// The two legal links, opened in the browser.
Column {
    spacing: 10
    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        AppText {
            objectName: "termsLink"
            text: qsTr("Terms of Service")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Label
            font.underline: true
            TapHandler { onTapped: UrlOpener.open(ConfigLinks.termsOfUseUrl) }
        }
        AppText {
            objectName: "privacyLink"
            text: qsTr("Privacy Policy")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Label
            font.underline: true
            TapHandler { onTapped: UrlOpener.open(ConfigLinks.privacyPolicyUrl) }
        }
    }
}
