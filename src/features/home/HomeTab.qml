import QtQuick
import Orva

// The home tab: status pill, power button and caption, node / proxy-mode / routing-region cards,
// traffic and free-quota cards and, for users without membership, the premium offer. Connection
// errors become toasts (each new error once). Holders default to the app-wide ones; tests pass
// their own.
Item {
    id: root
    objectName: "homeTab"

    readonly property int status: ConnectCubit.status
    readonly property bool hasNode: ConnectCubit.hasSelectedNode ? true : false
    readonly property var node: hasNode ? ConnectCubit.selectedNode : null
    readonly property string nodeName: node && node.name ? node.name : ""
    readonly property bool smartMode: ConnectCubit.smartMode
    readonly property int proxyMode: ConnectCubit.proxyMode
    readonly property bool profileLoaded: ProfileCubit.hasProfile === true
    readonly property bool premium: profileLoaded && ProfileCubit.isPremium === true

    function textOf(v) { return v === undefined || v === null ? "" : String(v) }

    // Sheets and navigation.
    function openNodesSheet() {
        return Overlays.showAppSheet(nodesSheetComponent, {}, true)
    }
    function openProxyModeSheet() {
        return Overlays.showAppSheet(proxyModeSheetComponent, {}, false)
    }
    function openCountryRulesSheet() {
        return countryDialogs.openCountryRulesSheet()
    }
    function openSubscription() {
        const host = Overlays.host()
        if (host)
            host.push("/subscription")
    }

    Component { id: nodesSheetComponent; NodesSheet {} }
    Component { id: proxyModeSheetComponent; ProxyModeSheet {} }
    CountryDialogs { id: countryDialogs }

    // Error and warning toasts: a new errorMessage or a new connectError shows its text once.
    QtObject {
        id: errors
        property string lastMessage: ""
        property int lastError: -1
        function check() {
            const message = root.textOf(ConnectCubit.errorMessage)
            const error = ConnectCubit.connectError === undefined ? -1 : ConnectCubit.connectError
            const fresh = (message !== "" && message !== lastMessage) || (error >= 0 && error !== lastError)
            lastMessage = message
            lastError = error
            if (!fresh)
                return
            if (error >= 0) {
                const text = HomeTexts.connectErrorText(error, root.nodeName)
                if (text !== "")
                    AppToast.error(text)
            } else if (message !== "") {
                AppToast.warning(message)
            }
        }
    }
    Connections {
        target: ConnectCubit
        ignoreUnknownSignals: true
        function onStateChanged() { errors.check() }
    }

    SharedAppBar {
        id: bar
        showBack: false
        leading: LogoAvatar {}
        titleItem: MembershipBadge {
            profileLoaded: ProfileCubit.hasProfile === true
            premium: ProfileCubit.hasProfile === true && ProfileCubit.isPremium === true
        }
        actions: [ NotificationBell {} ]
    }

    Flickable {
        id: scroll
        objectName: "homeScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: body.implicitHeight + 8 + 140
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: 16
            y: 8
            width: scroll.width - 32

            Item { width: 1; height: 8 }
            HomeStatusPill {
                width: parent.width
                status: root.status
                connectedAt: ConnectCubit.connectedAt
            }
            Item { width: 1; height: 28 }
            PowerButton {
                anchors.horizontalCenter: parent.horizontalCenter
                status: root.status
                onToggled: ConnectCubit.toggle()
            }
            Item { width: 1; height: 12 }
            AppText {
                objectName: "powerCaption"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: HomeTexts.powerCaption(root.status, root.nodeName, HomeTexts.revision)
                textFormat: Text.PlainText
                color: Theme.textPrimary
                style: Theme.Subtitle
                font.bold: true
                lineHeight: 1.0
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Item { width: 1; height: 14 }
            Item {
                id: cardsRow
                width: parent.width
                height: Math.max(nodeCard.implicitHeight, modeCard.implicitHeight)
                ModeCard {
                    id: nodeCard
                    objectName: "nodeCard"
                    width: (parent.width - 12) / 2
                    height: parent.height
                    readonly property bool smart: root.smartMode || !root.hasNode
                    glyph: smart ? Icons.smart : Icons.place
                    flagEmoji: smart ? "" : root.textOf(root.node.flag)
                    title: smart ? qsTr("Smart Connect") : root.nodeName
                    subtitle: {
                        if (smart)
                            return qsTr("Auto-select best node")
                        const place = HomeTexts.placeText(root.node.city, root.node.country)
                        return place !== "" ? place : qsTr("Tap to change node")
                    }
                    onTapped: root.openNodesSheet()
                }
                ModeCard {
                    id: modeCard
                    objectName: "proxyModeCard"
                    x: nodeCard.width + 12
                    width: (parent.width - 12) / 2
                    height: parent.height
                    glyph: Icons.linkMode
                    title: HomeTexts.proxyModeLabel(root.proxyMode, HomeTexts.revision)
                    subtitle: HomeTexts.proxyModeDescription(root.proxyMode, HomeTexts.revision)
                    onTapped: root.openProxyModeSheet()
                }
            }
            Item { width: 1; height: 12 }
            ModeCard {
                objectName: "countryRulesCard"
                width: parent.width
                // A stored code outside the list shows as General, flag and name alike.
                readonly property string code: HomeTexts.regionCode(root.textOf(CountryRulesCubit.code))
                glyph: Icons.globe
                isoCode: code
                title: HomeTexts.countryRulesLabel(code, "", HomeTexts.revision)
                subtitle: CountryRulesCubit.detecting ? qsTr("Detecting…")
                        : CountryRulesCubit.manual ? qsTr("Manual") : qsTr("Auto")
                onTapped: root.openCountryRulesSheet()
            }
            Item { width: 1; height: 14 }
            TrafficCard {
                width: parent.width
                premium: root.premium
                connected: root.status === ConnectStatus.Connected
            }
            Item { width: 1; height: 14 }
            FreeQuotaCard {
                width: parent.width
                premium: root.premium
            }
            Item { width: 1; height: root.profileLoaded && !root.premium ? 14 : 0 }
            PremiumCard {
                width: parent.width
                visible: root.profileLoaded && !root.premium
                onUpgrade: root.openSubscription()
            }
        }
    }
}
