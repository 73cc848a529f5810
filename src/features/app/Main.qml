import QtQuick
import QtQuick.Window
import Orva

// The root view: the active language, the pages of the router with the start-up splash over
// them, and above everything the overlay of sheets, dialogs and toasts. The close button hides the
// window while WindowControl is told to prevent closing.
Window {
    id: window
    objectName: "vpnApp"
    width: 900
    height: 700
    visible: false
    title: "ORVA VPN"
    color: Theme.pageBase

    function followLocale() {
        if (LocaleCubit.locale.length > 0)
            LanguageManager.setLanguage(LocaleCubit.locale)
    }

    Connections {
        target: LocaleCubit
        function onStateChanged() { window.followLocale() }
    }

    Connections {
        target: SystemLanguages
        function onLanguagesChanged() {
            // The language holder follows the system only while the user has not chosen one.
            LocaleCubit.refreshFromSystem(SystemLanguages.languages)
        }
    }

    // Close-to-tray: the tray's readiness decides whether the close button only hides.
    Binding {
        target: WindowControl
        property: "preventClose"
        value: MenuBarService.trayReady
    }
    Connections {
        target: WindowControl
        function onCloseRequested() { WindowControl.hide() }
    }

    onWidthChanged: Adaptive.update(width, height)
    onHeightChanged: Adaptive.update(width, height)
    onScreenChanged: ReducedMotion.refresh()

    Component.onCompleted: {
        Adaptive.update(width, height)
        followLocale()
        // Navigation starts with the window, whenever the router's view is ready to show it.
        AppRouter.start()
    }

    Item {
        id: appView
        anchors.fill: parent

        // The first frame shows only the splash; the router's pages are made right after it.
        Loader {
            id: routerLoader
            anchors.fill: parent
            asynchronous: true
            sourceComponent: RouterView {}
        }

        StartupSplash {
            anchors.fill: parent
        }
    }

    // The update dialog, above the pages and below the overlay, so its confirmation and the toasts
    // show over it. Made when an update dialog first opens and kept from then on; until then this
    // loader stands in as the dialog's host.
    Loader {
        id: updateDialogLoader
        objectName: "updateDialogHostLoader"
        anchors.fill: parent
        z: 1
        active: false
        source: "qrc:/Orva/features/update/UpdateDialogHost.qml"

        Connections {
            target: UpdateDialogs
            function onOpenChanged() {
                if (UpdateDialogs.open)
                    updateDialogLoader.active = true
            }
        }
        Component.onCompleted: UpdateDialogs.setHostPresent(true)
        Component.onDestruction: UpdateDialogs.setHostPresent(false)
    }

    AppOverlayHost {
        anchors.fill: parent
        z: 2
        backdrop: routerLoader
    }
}
