import QtQuick
import Orva

// Stands in for a screen that is not part of this build yet.
Item {
    id: page
    objectName: "placeholderPage"
    property string title

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBase
    }
    Column {
        anchors.centerIn: parent
        spacing: 16
        AppText {
            objectName: "placeholderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.title
            textFormat: Text.PlainText
            color: Theme.textPrimary
            style: Theme.Headline
            font.weight: Font.DemiBold
        }
        AppOutlinedButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: AppRouter.canPop
            text: qsTr("Back")
            onClicked: AppRouter.pop()
        }
    }
}
