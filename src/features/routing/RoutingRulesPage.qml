import QtQuick
import Orva

// "/routing-rules": per-service choice of Proxy or Direct, searchable, saved with "Apply" (or
// "Apply & reconnect" while connected). Leaving with unsaved changes asks "Discard changes?".
// The page makes its own RoutingRulesCubit and loads the rules at once.
FocusScope {
    id: root
    objectName: "routingRulesPage"
    readonly property RoutingRulesCubit cubit: ScreenHolders.routingRules(root)
    readonly property int status: cubit.status
    readonly property bool dirty: cubit.dirty === true
    readonly property bool connected: ConnectCubit.status === ConnectStatus.Connected
    property int lastError: -1
    // Set by the router: the page's stack entry, so that a pop from anywhere asks first too.
    property int routeEntryId: -1
    focus: true

    Component.onCompleted: {
        cubit.startLoad()
        if (routeEntryId >= 0 && typeof AppRouter !== "undefined" && AppRouter)
            AppRouter.setLeaveGuard(routeEntryId, root)
    }
    Component.onDestruction: {
        if (routeEntryId >= 0 && typeof AppRouter !== "undefined" && AppRouter)
            AppRouter.setLeaveGuard(routeEntryId, null)
    }

    // Leaving: allowed at once while nothing is unsaved; otherwise ask first.
    function mayLeave() {
        if (!dirty)
            return true
        Overlays.showAppDialog({
            title: qsTr("Discard changes?"),
            message: qsTr("You have unsaved routing changes."),
            actions: [
                { label: qsTr("Cancel"), popOnTap: true },
                { label: qsTr("Discard"), isDestructive: true, popOnTap: true, onPressed: function () {
                    root.cubit.discardDraft()
                    root.leave()
                } }
            ]
        })
        return false
    }
    function leave() {
        if (typeof AppRouter !== "undefined" && AppRouter)
            AppRouter.pop()
    }
    Keys.onEscapePressed: if (mayLeave()) leave()

    Connections {
        target: root.cubit
        ignoreUnknownSignals: true
        function onStateChanged() {
            const e = root.cubit.error === undefined ? -1 : root.cubit.error
            if (e !== root.lastError && e >= 0)
                AppToast.error(e === RoutingRulesEnums.Save ? qsTr("Couldn't save routing rules") : qsTr("Couldn't load routing rules"))
            root.lastError = e
        }
    }

    SharedAppBar {
        id: bar
        title: qsTr("Routing rules")
        showBack: true
        canGoBack: true
        leaveGuard: root.mayLeave
    }

    AppProgressRing {
        objectName: "rulesLoading"
        anchors.centerIn: parent
        visible: root.status === RoutingRulesEnums.Loading
        running: visible
        width: 28
        height: 28
    }

    KeyboardDismiss {
        anchors.top: bar.bottom
        anchors.bottom: applyBar.top
        width: parent.width
        visible: root.status !== RoutingRulesEnums.Loading

        Flickable {
            id: scroll
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: body
                x: 16
                y: 8
                width: scroll.width - 32
                spacing: 14

                RuleNote {
                    width: parent.width
                    glyph: Icons.route
                    text: qsTr("These services bypass the VPN and go out over your real IP. Everything else keeps following your node's country routing.")
                }

                RulesSearchField {
                    id: search
                    width: parent.width
                    onSearch: (text) => { root.cubit.setSearch(text) }
                }

                Column {
                    objectName: "rulesEmpty"
                    width: parent.width
                    visible: root.cubit.visibleCount === 0
                    spacing: 8
                    topPadding: 24
                    bottomPadding: 24
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; glyph: Icons.searchOff; size: 36; color: Theme.textTertiary }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("No services match your search")
                        color: Theme.textSecondary
                        style: Theme.Body
                    }
                }

                GlassCard {
                    objectName: "rulesCard"
                    width: parent.width
                    visible: root.cubit.visibleCount > 0
                    radius: 16
                    implicitHeight: rowsColumn.implicitHeight
                    Column {
                        id: rowsColumn
                        width: parent.width
                        Repeater {
                            model: root.cubit.visibleApps
                            ServiceRuleRow {
                                required property int index
                                required property string appKey
                                required property string appName
                                required property string iconUrl
                                required property bool routable
                                required property int mode
                                width: parent.width
                                key: appKey
                                name: appName
                                icon: iconUrl
                                available: routable
                                currentMode: mode
                                showDivider: index > 0
                                onModeChosen: (m) => { root.cubit.toggleService(appKey, m) }
                            }
                        }
                    }
                }

                RuleNote {
                    width: parent.width
                    glyph: Icons.infoCircle
                    text: qsTr("Routing is by service domain / IP range, not by installed app (iOS cannot identify traffic per app). Rules are maintained by ORVA and may lag when a service changes domains.")
                }
            }
        }
    }

    Item {
        id: applyBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80
        readonly property bool active: root.dirty && root.status !== RoutingRulesEnums.Saving
        AppButton {
            objectName: "applyButton"
            anchors.fill: parent
            anchors.margins: 16
            enabled: applyBar.active
            busy: root.status === RoutingRulesEnums.Saving
            fill: Theme.accent
            text: root.connected ? qsTr("Apply & reconnect") : qsTr("Apply")
            onClicked: root.cubit.startApply()
        }
    }
}
