import QtQuick
import Orva

// "/staking/expired": the packages waiting for renewal (the first 50), each with its countdown to
// automatic redemption, a link to its earnings and a button to renew it. Pull down to reload.
PagedListPage {
    id: root
    objectName: "expiredPackagesPage"
    readonly property ExpiredPackagesCubit cubit: StakingScreens.expiredPackages(root)

    title: qsTr("Expired Packages")
    listName: "expiredList"
    spinnerName: "expiredSpinner"
    pullName: "expiredPull"
    emptyName: "expiredEmpty"
    emptyTextName: "expiredEmptyText"
    emptyText: qsTr("No expired packages")
    emptyStyle: Theme.Body
    sideMargin: 16
    spacing: 12
    listTopMargin: 4
    listBottomMargin: 16

    count: cubit.count
    loading: cubit.loading
    failed: cubit.failed
    onRefresh: cubit.reload()

    Column {
        objectName: "expiredError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 14
        visible: root.failedEmpty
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

    model: cubit
    delegate: ExpiredPackageRow {
        width: ListView.view.width
    }
}
