import QtQuick
import Orva

// The devices screen ("/devices"): this device and the other sessions of the account, with
// signing out one other session or all of them. The route hands it a fresh DevicesCubit.
Item {
    id: root
    objectName: "devicesPage"
    readonly property DevicesCubit cubit: ScreenHolders.devices(root)
    property var life: ({ alive: true })

    Component.onCompleted: cubit.startLoad(false)
    Component.onDestruction: life.alive = false

    Connections {
        target: root.cubit
        function onLoadFinished() { pull.refreshing = false }
        function onRevokeFinished(id, ok) {
            if (ok)
                AppToast.success(qsTr("Device signed out"))
            else if (root.cubit.hasFailure)
                AppToast.error(root.cubit.failureText)
        }
        function onRevokeOthersFinished(count) {
            if (count < 0) {
                if (root.cubit.hasFailure)
                    AppToast.error(root.cubit.failureText)
            } else if (count === 0) {
                AppToast.success(qsTr("No other devices were signed out"))
            } else {
                AppToast.success(qsTr("%n device(s) signed out", "", count))
            }
        }
    }

    function confirmRevoke(session) {
        const cubit = root.cubit
        Overlays.showAppDialog({
            title: qsTr("Sign out this device?"),
            message: qsTr("%1 will lose access the next time it contacts the server — usually within a few seconds.").arg(session.label),
            icon: AccountIcons.logout,
            actions: [
                { label: qsTr("Cancel"), popOnTap: true },
                { label: qsTr("Sign out"), popOnTap: true, isDestructive: true,
                  onPressed: function () { cubit.startRevoke(session.id) } }
            ]
        })
    }

    // A card reads the page's holder and hands its sign-out tap back here.
    function wireCard(card: DeviceSessionCard) {
        card.cubit = root.cubit
        card.signOutTapped.connect(() => root.confirmRevoke(card.session))
    }

    function confirmRevokeOthers() {
        const cubit = root.cubit
        Overlays.showAppDialog({
            title: qsTr("Sign out other devices?"),
            message: qsTr("Every other session in this app will be signed out. You'll stay signed in here, and sessions on other ORVA sites aren't affected."),
            icon: AccountIcons.logout,
            actions: [
                { label: qsTr("Cancel"), popOnTap: true },
                { label: qsTr("Sign out other devices"), popOnTap: true, isDestructive: true,
                  onPressed: function () { cubit.startRevokeOthers() } }
            ]
        })
    }

    SharedAppBar {
        id: bar
        title: qsTr("Devices")
        showBack: true
    }

    AppProgressRing {
        objectName: "devicesSpinner"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: root.cubit.isLoading && !root.cubit.hasLoaded
        running: visible
    }

    AccountErrorState {
        objectName: "devicesError"
        anchors.centerIn: parent
        visible: !root.cubit.hasLoaded && !root.cubit.isLoading && root.cubit.hasFailure
        title: qsTr("Couldn't load your devices")
        message: root.cubit.failureText
        onRetry: root.cubit.startLoad(false)
    }

    Flickable {
        id: list
        objectName: "devicesList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.cubit.hasLoaded || (!root.cubit.isLoading && !root.cubit.hasFailure)
        contentHeight: Math.max(height + 1, column.height + 40) // always pullable
        clip: true

        Column {
            id: column
            x: 24
            width: list.width - 48
            spacing: 12

            AppText {
                width: parent.width
                text: qsTr("These are the sessions currently signed in to your account in this app. Sign out any you don't recognise.")
                color: Theme.white60
                font.family: Theme.fontFamily
                style: Theme.Label
                wrapMode: Text.WordWrap
            }
            AppText {
                objectName: "emptyState"
                visible: root.cubit.sessionCount === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                topPadding: 24
                bottomPadding: 24
                text: qsTr("No active sessions")
                color: Theme.white50
                font.family: Theme.fontFamily
                style: Theme.Body
            }
            AppText {
                objectName: "thisDeviceHeader"
                visible: root.cubit.currentSessions.length > 0
                text: qsTr("This device")
                color: Theme.white45
                font.family: Theme.fontFamily
                style: Theme.Small
                font.weight: Font.DemiBold
            }
            Repeater {
                model: root.cubit.currentSessions
                delegate: DeviceSessionCard {}
                onItemAdded: (index, item) => root.wireCard(item as DeviceSessionCard)
            }
            AppText {
                objectName: "otherDevicesHeader"
                visible: root.cubit.otherSessions.length > 0
                text: qsTr("Other devices")
                color: Theme.white45
                font.family: Theme.fontFamily
                style: Theme.Small
                font.weight: Font.DemiBold
            }
            Repeater {
                model: root.cubit.otherSessions
                delegate: DeviceSessionCard {}
                onItemAdded: (index, item) => root.wireCard(item as DeviceSessionCard)
            }
            AppButton {
                objectName: "revokeOthersButton"
                visible: root.cubit.otherSessions.length > 0
                width: parent.width
                height: 46
                enabled: !root.cubit.busy
                busy: root.cubit.isRevokingOthers
                text: qsTr("Sign out other devices")
                glyph: AccountIcons.logout
                fill: Theme.alpha(Theme.error, Theme.dangerButtonTint)
                radius: 12
                borderWidth: 1
                borderColor: Theme.alpha(Theme.error, Theme.outlineTint)
                textColor: Theme.error
                fontSize: Theme.bodySize
                fadeWhenDisabled: true
                ringWhenBusy: true
                busyColor: Theme.error
                busySize: 18
                onClicked: root.confirmRevokeOthers()
            }
            AppText {
                width: parent.width
                text: qsTr("Activity times refresh about every 5 minutes, so they may lag slightly behind.")
                color: Theme.white40
                font.family: Theme.fontFamily
                style: Theme.Small
                wrapMode: Text.WordWrap
            }
        }
    }

    PullToRefresh {
        id: pull
        flickable: list
        onRefresh: root.cubit.startLoad(true)
    }
}
