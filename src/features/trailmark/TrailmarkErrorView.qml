import QtQuick
import Orva

// "Something went wrong" with a retry, centred in its parent.
Column {
    id: root
    signal retry()
    anchors.centerIn: parent
    spacing: 8
    AppText {
        wrapMode: Text.Wrap
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Something went wrong")
        color: Theme.textSecondary
    }
    TrailmarkTextButton {
        objectName: "retryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Retry")
        onClicked: root.retry()
    }
}
