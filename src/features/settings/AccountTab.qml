import QtQuick
import Orva

// The account tab of the home shell: who is signed in and the membership, three stat tiles and the
// row that opens the settings. Quick taps on the avatar open the developer menu. The tab makes its
// own SettingsCubit when the shell first builds it and keeps it for the shell's life.
Item {
    id: root
    objectName: "accountTabView"
    readonly property SettingsCubit settingsCubit: ScreenHolders.settings(root)
    property url devMenuSheet: "qrc:/Orva/features/diagnostics/DevMenuSheet.qml"

    readonly property bool hasProfile: ProfileCubit.hasProfile
    readonly property bool premium: ProfileCubit.isPremium
    readonly property bool hasUser: settingsCubit.hasUser
    readonly property string remaining: premium ? AccountTools.membershipRemaining(ProfileCubit.membership) : ""
    readonly property var freeSeconds: FreeQuotaService.remainingSeconds

    Component.onCompleted: settingsCubit.startLoadProfile()

    function avatarTapped() {
        if (!AccountTools.registerAvatarTap())
            return
        const component = AccountTools.hasResource(devMenuSheet) ? Qt.createComponent(devMenuSheet) : null
        if (component && component.status === Component.Ready)
            Overlays.showAppSheet(component, {}, true)
        else
            console.warn("Account tab: the developer menu is not available")
    }

    Item {
        id: topBar
        width: parent.width
        height: 64
        LogoAvatar {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        NotificationBell {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Flickable {
        id: scroller
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            width: scroller.width - 32
            spacing: 16
            readonly property real scaleFactor: Math.max(0, Math.min(1, width / 388))

            Item {
                width: parent.width
                height: 28 * column.scaleFactor
            }

            // Profile card.
            GlassCard {
                id: profileCard
                objectName: "profileCard"
                width: parent.width
                height: 214
                radius: 20

                Item {
                    id: avatar
                    objectName: "avatar"
                    readonly property real size: 256 * column.scaleFactor * 0.55
                    width: size
                    height: size
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Theme.accent }
                            GradientStop { position: 1.0; color: Theme.logoPurple }
                        }
                        opacity: Theme.avatarOpacity
                    }
                    Icon {
                        anchors.centerIn: parent
                        glyph: AccountIcons.person
                        size: parent.width * 0.6
                        color: Theme.avatarFill
                    }
                    TapHandler { onTapped: root.avatarTapped() }
                }

                Row {
                    objectName: "memberBadge"
                    visible: root.hasProfile
                    x: 12 * column.scaleFactor
                    y: 12 * column.scaleFactor
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: root.premium ? Theme.accent : Theme.white60
                    }
                    AppText {
                        objectName: "memberBadgeLabel"
                        width: Math.min(implicitWidth, profileCard.width / 2)
                        text: root.premium ? qsTr("Premium") : qsTr("Standard")
                        color: root.premium ? Theme.accent : Theme.white60
                        opacity: Theme.memberBadgeOpacity
                        font.family: Theme.fontFamily
                        style: Theme.Small
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                }

                Rectangle {
                    objectName: "identityBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 72
                    radius: 20
                    color: Theme.black35

                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: endColumn.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Rectangle {
                            objectName: "profileLoadingBar"
                            visible: root.settingsCubit.profileLoading && !root.hasUser
                            width: 80
                            height: 3
                            radius: 2
                            color: Theme.alpha(Theme.accent, Theme.loadingBarTint)
                        }
                        AppText {
                            objectName: "nickname"
                            visible: !(root.settingsCubit.profileLoading && !root.hasUser)
                            width: parent.width
                            text: (root.hasUser && root.settingsCubit.nickname !== ""
                                   ? root.settingsCubit.nickname : qsTr("Anonymous")).toUpperCase()
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            style: Theme.TitleSmall
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                        AppText {
                            objectName: "email"
                            width: parent.width
                            text: root.hasUser && root.settingsCubit.email !== "" ? root.settingsCubit.email : "—"
                            color: Theme.white60
                            font.family: Theme.fontFamily
                            style: Theme.Small
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                    }

                    Column {
                        id: endColumn
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Row {
                            objectName: "timeRemaining"
                            anchors.right: parent.right
                            visible: root.remaining !== ""
                            spacing: 4
                            Icon { glyph: AccountIcons.timer; size: 13; color: Theme.accentDeep }
                            AppText {
                                text: qsTr("%1 remaining").arg(root.remaining)
                                color: Theme.accentDeep
                                font.family: Theme.fontFamily
                                style: Theme.Small
                                elide: Text.ElideRight
                            }
                        }
                        Item {
                            id: renew
                            objectName: "renewButton"
                            anchors.right: parent.right
                            width: renewLabel.implicitWidth + 24
                            height: 28
                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: Theme.transparent
                                border.width: 1
                                border.color: Theme.alpha(Theme.accent, Theme.renewBorderTint)
                            }
                            AppText {
                                id: renewLabel
                                objectName: "renewLabel"
                                anchors.centerIn: parent
                                text: root.premium ? qsTr("Renew") : qsTr("Upgrade")
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                style: Theme.Small
                                font.weight: Font.DemiBold
                            }
                            HoverOverlay { radius: 8 }
                            TapHandler { onTapped: AppRouter.push("/subscription") }
                        }
                    }
                }
            }

            // Stat tiles.
            GlassCard {
                objectName: "statTiles"
                width: parent.width
                height: 96
                radius: 18
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: [
                            { glyph: AccountIcons.dataUsage, color: Theme.accentDeep, value: qsTr("Unlimited", "data tile"), label: qsTr("Data") },
                            { glyph: AccountIcons.devices, color: Theme.accentDeep, value: root.premium ? "3/3" : "2/3", label: qsTr("Devices") },
                            { glyph: AccountIcons.timer, color: Theme.logoPurple,
                              value: root.premium ? qsTr("Unlimited", "time tile")
                                                  : (root.freeSeconds === undefined || root.freeSeconds === null
                                                     ? "—" : Kit.formatHM(root.freeSeconds)),
                              label: qsTr("Free time") }
                        ]
                        delegate: Item {
                            id: statCell
                            required property var modelData
                            required property int index
                            width: parent.width / 3
                            height: parent.height
                            Rectangle {
                                visible: statCell.index > 0
                                width: 1
                                height: parent.height - 30
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.white08
                            }
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - 16
                                spacing: 4
                                IconPlate {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    glyph: statCell.modelData.glyph
                                    iconColor: statCell.modelData.color
                                }
                                AppText {
                                    objectName: "statValue" + statCell.index
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: statCell.modelData.value
                                    color: Theme.white
                                    font.family: Theme.fontFamily
                                    style: Theme.BodyLarge
                                    font.weight: Font.Bold
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 9
                                }
                                AppText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: statCell.modelData.label
                                    color: Theme.white50
                                    font.family: Theme.fontFamily
                                    style: Theme.Caption
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }

            // The one menu row.
            GlassCard {
                objectName: "settingsMenuRow"
                width: parent.width
                height: 60
                radius: 16
                tappable: true
                onTapped: AppRouter.push("/settings")
                IconPlate {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: AccountIcons.settings
                    iconColor: Theme.accentDeep
                }
                AppText {
                    x: 62
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Settings")
                    color: Theme.white
                    font.family: Theme.fontFamily
                    style: Theme.BodyLarge
                    font.weight: Font.Medium
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: AccountIcons.chevronRight
                    size: 20
                    color: Theme.white40
                }
            }
        }
    }
}
