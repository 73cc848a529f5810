import QtQuick
import Orva

// What a paying screen could not load (the wallet balance, the staking plans), so that a disabled
// button is never left unexplained, and "Retry", which loads it again.
Rectangle {
    id: box
    property bool balanceFailed: false
    property bool plansFailed: false
    signal retry()
    visible: balanceFailed || plansFailed
    width: parent ? parent.width : 300
    implicitHeight: content.implicitHeight + 24
    radius: 10
    color: Theme.alpha(Theme.error, Theme.noticeTint)
    border.color: Theme.alpha(Theme.error, Theme.noticeBorderTint)
    border.width: 1

    Icon {
        id: icon
        x: 12
        y: 14
        glyph: Icons.errorCircle
        size: 18
        color: Theme.error
    }
    Column {
        id: content
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        spacing: 8
        AppText {
            objectName: "balanceFailedText"
            visible: box.balanceFailed
            width: parent.width
            style: Theme.Body
            text: qsTr("Your wallet balance could not be loaded.")
            color: Theme.error
            wrapMode: Text.Wrap
        }
        AppText {
            objectName: "plansFailedText"
            visible: box.plansFailed
            width: parent.width
            style: Theme.Body
            text: qsTr("The staking plans could not be loaded.")
            color: Theme.error
            wrapMode: Text.Wrap
        }
        AppOutlinedButton {
            objectName: "loadRetryButton"
            text: qsTr("Retry")
            textColor: Theme.accent
            onClicked: box.retry()
        }
    }
}
