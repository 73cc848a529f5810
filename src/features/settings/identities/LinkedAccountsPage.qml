import QtQuick
import Orva

// The linked-accounts screen ("/linked-accounts"): the outside sign-in identities of the account
// and unlinking one while another way to sign in remains. The route hands it a fresh
// LinkedAccountsCubit (the router redirects the path to the settings screen).
Item {
    id: root
    objectName: "linkedAccountsPage"
    readonly property LinkedAccountsCubit cubit: ScreenHolders.linkedAccounts(root)
    property var life: ({ alive: true })

    Component.onCompleted: cubit.startLoad(false)
    Component.onDestruction: life.alive = false

    Connections {
        target: root.cubit
        function onLoadFinished() {
            if (pull.refreshing) {
                pull.refreshing = false
                if (root.cubit.hasFailure)
                    AppToast.error(root.cubit.failureText)
            }
        }
        function onUnlinkFinished(provider, outcome) {
            if (outcome === LinkedAccountsCubit.Unlinked)
                AppToast.success(qsTr("Google account unlinked"))
            else if (outcome === LinkedAccountsCubit.Failed && root.cubit.hasFailure)
                AppToast.error(root.cubit.failureText)
        }
    }

    function confirmUnlink(provider) {
        const cubit = root.cubit
        Overlays.showAppDialog({
            title: qsTr("Unlink Google?"),
            message: qsTr("You'll no longer sign in with this Google account. If it provided your account email, that email becomes unverified — and this can't be undone."),
            icon: AccountIcons.logout,
            actions: [
                { label: qsTr("Cancel"), popOnTap: true },
                { label: qsTr("Unlink"), popOnTap: true, isDestructive: true,
                  onPressed: function () { cubit.startUnlink(provider) } }
            ]
        })
    }

    // A card reads the page's holder and hands its unlink tap back here.
    function wireCard(card: LinkedIdentityCard) {
        card.cubit = root.cubit
        card.unlinkTapped.connect(() => root.confirmUnlink(card.modelData.provider))
    }

    SharedAppBar {
        id: bar
        title: qsTr("Linked accounts")
        showBack: true
    }

    AppProgressRing {
        objectName: "identitiesSpinner"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: root.cubit.isLoading && !root.cubit.hasLoaded
        running: visible
    }

    AccountErrorState {
        objectName: "identitiesError"
        anchors.centerIn: parent
        visible: !root.cubit.hasLoaded && !root.cubit.isLoading && root.cubit.hasFailure
        title: qsTr("Couldn't load linked accounts")
        message: root.cubit.failureText
        onRetry: root.cubit.startLoad(false)
    }

    Flickable {
        id: list
        objectName: "identitiesList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.cubit.hasLoaded || (!root.cubit.isLoading && !root.cubit.hasFailure)
        contentHeight: Math.max(height + 1, column.height + 40)
        clip: true

        Column {
            id: column
            x: 24
            width: list.width - 48
            spacing: 12
            AppText {
                width: parent.width
                text: qsTr("Link a Google account to sign in with one tap. You can unlink it anytime, as long as you keep another way to sign in.")
                color: Theme.white60
                font.family: Theme.fontFamily
                style: Theme.Label
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: root.cubit.identities
                delegate: LinkedIdentityCard {}
                onItemAdded: (index, item) => root.wireCard(item as LinkedIdentityCard)
            }
        }
    }

    PullToRefresh {
        id: pull
        flickable: list
        onRefresh: root.cubit.startLoad(true)
    }
}
