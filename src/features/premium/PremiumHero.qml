import QtQuick
import Orva

// The logo, "ORVA Premium" and the promise line.
Column {
    spacing: 8
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 56
        height: 56
        radius: 16
        color: Theme.alpha(Theme.accent, Theme.badgeTint)
        border.color: Theme.alpha(Theme.accent, Theme.badgeBorderTint)
        Image {
            anchors.centerIn: parent
            width: 36
            height: 36
            source: "qrc:/Orva/assets/icons/logo.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("ORVA Premium")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        style: Theme.HeadlineLarge
        font.weight: Font.ExtraBold
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("A secure, fast, and stable private network")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Body
        wrapMode: Text.Wrap
    }
}
