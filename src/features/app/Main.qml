import QtQuick
import QtQuick.Window
import Orva

// The root view: the active language, the pages of the router with the start-up splash over
// them, and above everything the overlay of sheets, dialogs and toasts. While the tray reports
// that it is ready, the close button hides the window instead of closing it.
Window {
    id: window
    objectName: "vpnApp"
    width: 900
    height: 700
    visible: false
    title: "ORVA VPN"
    color: "#0E0F12"

    // Long-lived holders of other areas; null while they are not part of the build.
    readonly property QtObject localeCubit: Di.get("LocaleCubit")

    function localeNameOf(cubit) {
        if (!cubit)
            return ""
        if (cubit.languageCode !== undefined)
            return String(cubit.languageCode)
        if (cubit.locale !== undefined)
            return String(cubit.locale)
        return ""
    }

    function followLocale() {
        const name = localeNameOf(localeCubit)
        if (name.length > 0)
            LanguageManager.setLanguage(name)
    }

    Connections {
        target: window.localeCubit
        ignoreUnknownSignals: true
        function onStateChanged() { window.followLocale() }
        function onLanguageCodeChanged() { window.followLocale() }
        function onLocaleChanged() { window.followLocale() }
    }

    Connections {
        target: SystemLanguages
        function onLanguagesChanged() {
            // The language holder follows the system only while the user has not chosen one.
            if (window.localeCubit && typeof window.localeCubit.refreshFromSystem === "function")
                window.localeCubit.refreshFromSystem(SystemLanguages.languages)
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
    }

    Item {
        id: appView
        anchors.fill: parent

        RouterView {
            id: routerView
            anchors.fill: parent
        }

        StartupSplash {
            anchors.fill: parent
        }
    }

    AppOverlayHost {
        anchors.fill: parent
        backdrop: routerView
    }
}
