import QtQuick
import Orva

// The frame of a paying staking screen: the bar, the page's content scrolling above a footer with
// its one action (subscribe, renew). The page's children go into the scrolling column.
Item {
    id: root
    property alias title: bar.title
    property alias actionName: action.objectName
    property alias actionText: action.text
    property bool actionEnabled: false
    property alias actionBusy: action.busy
    default property alias content: column.data
    signal actionTapped()

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        showBack: true
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            y: 12
            width: Math.min(scroller.width - 48, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
        }
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 84
        AppButton {
            id: action
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.width - 48, 560)
            height: 52
            enabled: root.actionEnabled
            fill: enabled ? Theme.accent : Theme.disabledFill
            textColor: enabled ? Theme.pageBase : Theme.textTertiary
            onClicked: root.actionTapped()
        }
    }
}
