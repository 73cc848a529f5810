import QtQuick
import Orva

// "/staking/expired": the packages waiting for renewal (the first 50), each with its countdown to
// automatic redemption, a link to its earnings and a button to renew it. Pull down to reload.
Item {
    id: root
    objectName: "expiredPackagesPage"
    readonly property ExpiredPackagesCubit cubit: StakingScreens.expiredPackages(root)

    SharedAppBar {
        id: bar
        title: qsTr("Expired Packages")
        showBack: true
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        AppProgressRing {
            objectName: "expiredSpinner"
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: root.cubit.loading
            running: visible
        }

        Column {
            objectName: "expiredError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 360)
            spacing: 14
            visible: !root.cubit.loading && root.cubit.failed
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Something went wrong. Please try again.")
                color: Theme.textSecondary
            }
            AppOutlinedButton {
                objectName: "expiredRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Retry")
                textColor: Theme.accent
                onClicked: root.cubit.reload()
            }
        }

        AppText {
            objectName: "expiredEmpty"
            anchors.centerIn: parent
            visible: !root.cubit.loading && !root.cubit.failed && root.cubit.count === 0
            text: qsTr("No expired packages")
            color: Theme.textSecondary
        }

        ListView {
            id: list
            objectName: "expiredList"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            visible: !root.cubit.loading && !root.cubit.failed && root.cubit.count > 0
            clip: true
            spacing: 12
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.cubit
            onDragEnded: if (contentY < -70) root.cubit.reload()
            topMargin: 4
            bottomMargin: 16
            delegate: ExpiredPackageRow {
                width: ListView.view.width
            }
        }
    }
}
