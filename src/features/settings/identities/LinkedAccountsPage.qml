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
                delegate: GlassCard {
                    required property var modelData
                    id: card
                    objectName: "identityCard_" + modelData.provider
                    width: parent.width
                    height: info.implicitHeight + 28
                    radius: 14
                    readonly property bool unlinking: root.cubit.unlinkingProvider === modelData.provider
                    readonly property bool canPress: modelData.canUnlink && !root.cubit.busy
                    Row {
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 12
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 12
                            color: Theme.white06
                            AppText {
                                anchors.centerIn: parent
                                visible: card.modelData.providerKind === IdentityProvider.Google
                                text: "G"
                                color: Theme.white
                                font.family: Theme.fontFamily
                                style: Theme.TitleLarge
                                font.weight: Font.Bold
                            }
                            Icon {
                                anchors.centerIn: parent
                                visible: card.modelData.providerKind !== IdentityProvider.Google
                                glyph: AccountIcons.link
                                size: 22
                            }
                        }
                        Column {
                            id: info
                            width: parent.width - 52 - unlink.width - 12
                            spacing: 3
                            AppText {
                                objectName: "providerLabel"
                                text: card.modelData.label
                                color: Theme.white
                                font.family: Theme.fontFamily
                                style: Theme.BodyLarge
                                font.weight: Font.DemiBold
                                textFormat: Text.PlainText
                            }
                            AppText {
                                width: parent.width
                                visible: card.modelData.email !== ""
                                text: card.modelData.email
                                color: Theme.white70
                                font.family: Theme.fontFamily
                                style: Theme.Small
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                            }
                            AppText {
                                objectName: "linkedOn"
                                visible: card.modelData.linkedOn !== ""
                                text: qsTr("Linked on %1").arg(card.modelData.linkedOn)
                                color: Theme.white50
                                font.family: Theme.fontFamily
                                style: Theme.Small
                            }
                            AppText {
                                objectName: "unlinkHint"
                                visible: !card.modelData.canUnlink
                                text: qsTr("Add a password first to unlink")
                                color: Theme.warning
                                font.family: Theme.fontFamily
                                style: Theme.Small
                            }
                        }
                        AppButton {
                            id: unlink
                            objectName: "unlinkButton"
                            width: 96
                            height: 32
                            enabled: card.canPress
                            busy: card.unlinking
                            text: qsTr("Unlink")
                            fill: Theme.transparent
                            radius: 8
                            borderWidth: 1
                            borderColor: Theme.white25
                            textColor: Theme.white
                            fontSize: Theme.labelSize
                            fontWeight: Font.Normal
                            fadeWhenDisabled: true
                            ringWhenBusy: true
                            busySize: 16
                            onClicked: root.confirmUnlink(card.modelData.provider)
                        }
                    }
                }
            }
        }
    }

    PullToRefresh {
        id: pull
        flickable: list
        onRefresh: root.cubit.startLoad(true)
    }
}
