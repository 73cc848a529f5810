import QtQuick
import Orva

// The root screen of a signed-in user ("/home"): the sidebar beside the content, which keeps both
// tabs built and shows the selected one. Its HomeShellController runs the background work while
// the shell is shown; the page shows what it signals (country suggestion) and reports the window's
// visibility so that a return from hidden or minimised refreshes.
Item {
    id: root
    objectName: "homeShell"
    readonly property HomeShellController controller: ScreenHolders.homeShell(root)
    // Tests set false to drive the controller themselves.
    property bool autoStart: true
    readonly property int status: ConnectCubit.status

    CountryDialogs { id: countryDialogs }

    Connections {
        target: root.controller
        function onCountrySuggested(code) { countryDialogs.showSuggestion(code) }
    }
    Connections {
        target: FreeQuotaService
        ignoreUnknownSignals: true
        function onQuotaEvent(event) { root.controller.onQuotaEvent(event) }
    }
    Connections {
        target: ProfileCubit
        ignoreUnknownSignals: true
        function onStateChanged() { FreeQuotaService.reconcilePremium() }
    }
    Connections {
        target: ConnectCubit
        ignoreUnknownSignals: true
        function onStateChanged() {
            const c = ConnectCubit
            const node = c.hasSelectedNode ? c.selectedNode : null
            root.controller.onConnectStatus(c.status, node ? String(node.name) : "",
                                            node && node.flag ? String(node.flag) : "",
                                            c.proxyModeName || "")
        }
    }
    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onVisibilityChanged(visibility) { root.controller.windowVisibilityChanged(visibility) }
    }

    Component.onCompleted: {
        if (root.Window.window)
            controller.windowVisibilityChanged(root.Window.window.visibility)
        if (autoStart)
            controller.start()
    }

    DesktopSidebar {
        id: sidebar
        height: parent.height
        selectedIndex: root.controller.selectedTab
        status: root.status
        destinations: [
            AppNavDestination { glyph: Icons.home; label: qsTr("Home") },
            AppNavDestination { glyph: Icons.account; label: qsTr("Account") }
        ]
        onSelected: (index) => root.controller.switchTo(index)
        onPowerTapped: ConnectCubit.toggle()
    }

    AppBackground {
        id: content
        anchors.left: sidebar.right
        anchors.right: parent.right
        height: parent.height

        HomeTab {
            objectName: "homeTab"
            anchors.fill: parent
            visible: root.controller.selectedTab === 0
        }
        Loader {
            objectName: "accountTab"
            anchors.fill: parent
            visible: root.controller.selectedTab === 1
            // The account tab belongs to the accounts area; until it exists the slot stays empty.
            source: "qrc:/Orva/features/settings/AccountTab.qml"
            onStatusChanged: if (status === Loader.Error) console.warn("HomeShell: the account tab is not available yet")
        }
    }
}
