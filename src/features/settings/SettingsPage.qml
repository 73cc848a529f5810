import QtQuick
import Orva

// The settings screen ("/settings"): account, proxy, routing, updates, about and the account
// actions. It makes its own SettingsCubit per visit, loads the user at once and leaves for the
// sign-in page when sign-out has finished.
Item {
    id: root
    objectName: "settingsPage"
    readonly property SettingsCubit settingsCubit: ScreenHolders.settings(root)
    // Where sheets of other areas live; a missing file leaves its row without effect.
    property url languageSheet: "qrc:/Orva/features/locale/LanguagePickerSheet.qml"
    property url softwareUpdateGroup: "qrc:/Orva/features/update/SoftwareUpdateGroup.qml"
    // Survives the page, so a result that arrives after the page has gone is ignored.
    property var life: ({ alive: true })

    readonly property bool connected: ConnectCubit.status === ConnectStatus.Connected
    readonly property bool loggingOut: settingsCubit.loggingOut

    Component.onCompleted: settingsCubit.startLoadProfile()
    Component.onDestruction: {
        life.alive = false
        settingsCubit.close()
    }

    Connections {
        target: root.settingsCubit
        function onStateChanged() {
            if (root.settingsCubit.loggedOut)
                AppRouter.go("/login")
        }
    }

    function pushWithEmail(route) {
        const location = settingsCubit.locationWithEmail(route)
        if (location === "") {
            AppToast.error(qsTr("Email not loaded yet, try again"))
            return null
        }
        return AppRouter.push(location)
    }

    function changePassword() {
        const task = pushWithEmail("/change-password")
        if (!task)
            return
        const life = root.life
        const cubit = root.settingsCubit
        task.then(function (result) {
            if (result === true && life.alive)
                cubit.startLogout()
        })
    }

    function openLanguagePicker() {
        const component = AccountTools.hasResource(languageSheet) ? Qt.createComponent(languageSheet) : null
        if (component && component.status === Component.Ready)
            Overlays.showAppSheet(component, {}, false)
        else
            console.warn("Settings: the language picker is not available")
    }

    SharedAppBar {
        id: bar
        showBack: true
    }

    Flickable {
        id: scroller
        objectName: "settingsScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24
            width: scroller.width - 48
            spacing: 22

            AppText {
                text: qsTr("Settings")
                color: Theme.white
                font.family: Theme.fontFamily
                style: Theme.Display
                font.weight: Font.Bold
            }

            SettingsGroup {
                title: qsTr("Account")
                SettingsRowTile {
                    objectName: "changePasswordRow"
                    glyph: AccountIcons.lock
                    title: qsTr("Change password")
                    onTapped: root.changePassword()
                }
                SettingsRowTile {
                    objectName: "languageRow"
                    glyph: AccountIcons.language
                    title: qsTr("Language")
                    subtitle: qsTr("Choose the right language")
                    valueText: LocaleCubit.languageName
                    onTapped: root.openLanguagePicker()
                }
                SettingsRowTile {
                    objectName: "shortcutRow"
                    glyph: AccountIcons.keyboard
                    title: qsTr("Connection shortcut")
                    subtitle: HotKeyService.registered
                              ? qsTr("Press it anywhere to connect or disconnect")
                              : qsTr("Another app is using this shortcut")
                    valueText: HotKeyService.comboLabel
                    mutedIcon: true
                    trailingKind: SettingsRowTile.NoMark
                    hasAction: false
                }
                SettingsRowTile {
                    objectName: "devicesRow"
                    glyph: AccountIcons.devices
                    title: qsTr("Devices")
                    subtitle: qsTr("See where your account is signed in")
                    onTapped: AppRouter.push("/devices")
                }
                SettingsRowTile {
                    objectName: "orderHistoryRow"
                    glyph: AccountIcons.receipt
                    title: qsTr("Order History")
                    onTapped: AppRouter.push("/order-history")
                }
            }

            SettingsGroup {
                title: qsTr("Proxy")
                SettingsRowTile {
                    objectName: "localProxyRow"
                    glyph: AccountIcons.lan
                    title: qsTr("Local proxy")
                    subtitle: root.connected ? qsTr("Server and port for apps like Telegram")
                                             : qsTr("Connect the VPN to see the details")
                    valueText: root.connected ? AccountTools.localProxy().authority : ""
                    mutedIcon: !root.connected
                    trailingKind: root.connected ? SettingsRowTile.Chevron : SettingsRowTile.NoMark
                    hasAction: root.connected
                    onTapped: AppRouter.push("/proxy-info")
                }
            }

            SettingsGroup {
                title: qsTr("Routing rules")
                SettingsRowTile {
                    objectName: "routingRulesRow"
                    glyph: AccountIcons.route
                    title: qsTr("Routing rules")
                    subtitle: qsTr("Choose which services bypass the VPN")
                    onTapped: AppRouter.push("/routing-rules")
                }
            }

            Loader {
                objectName: "softwareUpdateGroup"
                width: column.width
                active: AccountTools.hasResource(root.softwareUpdateGroup)
                source: root.softwareUpdateGroup
                visible: status === Loader.Ready
            }

            SettingsGroup {
                title: qsTr("About")
                SettingsRowTile {
                    objectName: "aboutRow"
                    glyph: AccountIcons.info
                    title: qsTr("About")
                    subtitle: qsTr("Version, engine, privacy & help")
                    onTapped: AppRouter.push("/about")
                }
            }

            SettingsGroup {
                title: qsTr("Account actions")
                SettingsRowTile {
                    objectName: "deleteAccountRow"
                    glyph: AccountIcons.deleteForever
                    title: qsTr("Delete account")
                    subtitle: qsTr("Permanently remove your account")
                    destructive: true
                    onTapped: root.pushWithEmail("/delete-account")
                }
                SettingsRowTile {
                    objectName: "signOutRow"
                    glyph: AccountIcons.logout
                    title: qsTr("Sign out")
                    trailingKind: SettingsRowTile.NoMark
                    trailing: root.loggingOut ? spinner : null
                    rowEnabled: !root.loggingOut
                    onTapped: root.settingsCubit.startLogout()
                }
            }
        }
    }

    Component {
        id: spinner
        AppProgressRing {
            objectName: "signOutSpinner"
            width: 18
            height: 18
        }
    }
}
