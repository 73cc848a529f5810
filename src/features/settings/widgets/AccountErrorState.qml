import QtQuick
import Orva

// The centred view of a list that failed to load: a warning on a red plate, a title, the failure's
// text and a "Retry" button.
Column {
    id: root
    property string title
    property string message
    signal retry()
    spacing: 12
    width: 360

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 56
        height: 56
        radius: 16
        color: Theme.alpha(Theme.error, Theme.iconPlateTint)
        Icon {
            anchors.centerIn: parent
            glyph: AccountIcons.warning
            size: 28
            color: Theme.error
        }
    }
    AppText {
        objectName: "errorTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        color: Theme.white
        font.family: Theme.fontFamily
        style: Theme.TitleSmall
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
    }
    AppText {
        objectName: "errorMessage"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.message
        color: Theme.white60
        font.family: Theme.fontFamily
        style: Theme.Label
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }
    AppButton {
        objectName: "retryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Retry")
        onClicked: root.retry()
    }
}
