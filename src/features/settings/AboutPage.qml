import QtQuick
import Orva

// The about screen ("/about"): name, version and build, the VPN core and the operating system, the
// update check and the legal and help pages.
Item {
    id: root
    objectName: "aboutPage"
    // Loaded once when the screen opens; "—" (and "ORVA") until then.
    property var versionInfo: null
    property string osLabel: ""
    property bool loaded: false
    property bool checking: false
    property var life: ({ alive: true })

    readonly property string appName: loaded && versionInfo && versionInfo.appName ? versionInfo.appName : "ORVA"
    readonly property string version: loaded && versionInfo && versionInfo.version ? versionInfo.version : "—"
    readonly property string build: loaded && versionInfo && versionInfo.buildNumber ? versionInfo.buildNumber : "—"

    Component.onCompleted: loadLater.start()
    Timer {
        id: loadLater
        interval: 0
        onTriggered: root.load()
    }
    Component.onDestruction: life.alive = false

    function load() {
        const info = AccountTools.versionInfo()
        const label = AccountTools.osLabel()
        versionInfo = info
        osLabel = label
        loaded = true
    }

    function checkForUpdate() {
        if (checking)
            return
        checking = true
        const life = root.life
        const finished = function () {
            AccountTools.updateCheckFinished.disconnect(finished)
            if (life.alive)
                root.checking = false
        }
        AccountTools.updateCheckFinished.connect(finished)
        AccountTools.startUpdateCheck(loaded && versionInfo && versionInfo.appName ? versionInfo.appName : "ORVA VPN",
                                      version)
    }

    SharedAppBar {
        id: bar
        showBack: true
    }

    Flickable {
        id: scroller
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
                text: qsTr("About")
                color: Theme.white
                font.family: Theme.fontFamily
                style: Theme.Display
                font.weight: Font.Bold
            }

            Column {
                objectName: "hero"
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 96
                    radius: 48
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.accent }
                        GradientStop { position: 1.0; color: Theme.logoPurple }
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 88
                        height: 88
                        radius: 44
                        color: Theme.black
                        LogoAvatar {
                            anchors.centerIn: parent
                        }
                    }
                }
                AppText {
                    objectName: "heroName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.appName
                    color: Theme.white
                    font.family: Theme.fontFamily
                    style: Theme.Headline
                    font.weight: Font.Bold
                    font.letterSpacing: 2
                    textFormat: Text.PlainText
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Privacy-first · fast, secure access")
                    color: Theme.white55
                    font.family: Theme.fontFamily
                    style: Theme.Label
                }
            }

            GlassCard {
                objectName: "versionCard"
                width: parent.width
                height: 76
                radius: 16
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: [
                            { label: qsTr("VERSION"), value: "v" + root.version, accent: true },
                            { label: qsTr("BUILD"), value: root.build, accent: false },
                            { label: qsTr("PLATFORM"), value: "Windows", accent: false }
                        ]
                        delegate: Item {
                            id: versionCell
                            required property var modelData
                            required property int index
                            width: parent.width / 3
                            height: parent.height
                            Rectangle {
                                visible: versionCell.index > 0
                                width: 1
                                height: parent.height - 28
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.white08
                            }
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - 16
                                spacing: 4
                                AppText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: versionCell.modelData.label
                                    color: Theme.white45
                                    font.family: Theme.fontFamily
                                    style: Theme.Caption
                                    font.letterSpacing: 1.2
                                }
                                AppText {
                                    objectName: "versionCardValue" + versionCell.index
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: versionCell.modelData.value
                                    color: versionCell.modelData.accent ? Theme.accent : Theme.white
                                    font.family: Theme.fontFamily
                                    style: Theme.TitleSmall
                                    font.weight: Font.Bold
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 9
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }

            SettingsGroup {
                title: qsTr("System")
                SettingsRowTile {
                    objectName: "appVersionRow"
                    glyph: AccountIcons.verified
                    mutedIcon: true
                    title: qsTr("App version")
                    subtitle: qsTr("Tap to check for updates")
                    valueText: root.version + "+" + root.build
                    rowEnabled: !root.checking
                    onTapped: root.checkForUpdate()
                }
                SettingsRowTile {
                    glyph: AccountIcons.memory
                    mutedIcon: true
                    title: qsTr("Core engine")
                    valueText: "sing-box"
                    trailingKind: SettingsRowTile.NoMark
                    hasAction: false
                }
                SettingsRowTile {
                    objectName: "osRow"
                    glyph: AccountIcons.desktop
                    mutedIcon: true
                    title: qsTr("Operating system")
                    valueText: root.loaded ? root.osLabel : "—"
                    trailingKind: SettingsRowTile.NoMark
                    hasAction: false
                }
            }

            SettingsGroup {
                title: qsTr("Links")
                SettingsRowTile {
                    objectName: "websiteRow"
                    glyph: AccountIcons.webPage
                    title: qsTr("Website")
                    trailingKind: SettingsRowTile.External
                    onTapped: UrlOpener.open(AccountTools.websiteUrl())
                }
                SettingsRowTile {
                    objectName: "privacyRow"
                    glyph: AccountIcons.policy
                    title: qsTr("Privacy Policy")
                    trailingKind: SettingsRowTile.External
                    onTapped: UrlOpener.open(AccountTools.privacyPolicyUrl())
                }
                SettingsRowTile {
                    objectName: "termsRow"
                    glyph: AccountIcons.gavel
                    title: qsTr("Terms of Use")
                    trailingKind: SettingsRowTile.External
                    onTapped: UrlOpener.open(AccountTools.termsOfUseUrl())
                }
                SettingsRowTile {
                    objectName: "faqRow"
                    glyph: AccountIcons.help
                    title: qsTr("FAQ")
                    trailingKind: SettingsRowTile.External
                    onTapped: UrlOpener.open(AccountTools.faqUrl())
                }
            }

            AppText {
                objectName: "footer"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("© %1. All rights reserved.").arg(root.appName)
                color: Theme.white35
                font.family: Theme.fontFamily
                style: Theme.Caption
                textFormat: Text.PlainText
            }
        }
    }
}
