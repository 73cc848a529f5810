import QtQuick
import Orva

// The hidden developer menu: the in-app log viewer, the diagnostics screen and the API base-address
// override. Every row closes the sheet first and then acts.
AppSheetContainer {
    id: root
    objectName: "devMenuSheet"
    signal done(var result)
    title: "Developer Tools"
    sideInset: 16
    topInset: 4
    bottomInset: 20
    spacing: 10
    // The owner of the sheet's actions: the overlay host outlives the sheet.
    readonly property Item actionParent: Overlays.host() ? Overlays.host() : root
    // Read once when the sheet is built: the address in force.
    readonly property string baseUrl: DiagnosticsScreens.devMenu(root).effectiveBaseUrl

    function closeThen(action) {
        const parentItem = actionParent
        if (root.sheet)
            root.sheet.close(undefined)
        else
            root.done(undefined)
        action(parentItem)
    }

    component RowIcon: Icon { size: 20; color: Theme.accent }

    AppSheetOptionTile {
        objectName: "devAppLogs"
        title: "App Logs"
        subtitle: "HTTP requests, API & app-level logs"
        leading: RowIcon { glyph: Icons.device }
        onTapped: root.closeThen(p => DiagnosticsNav.openAppLogs(p, Theme.consoleBackground,
                                                                  Theme.white, Theme.consoleCard))
    }
    AppSheetOptionTile {
        objectName: "devDiagnostics"
        title: "Clash API Console"
        subtitle: "VPN core logs, connections, proxies & config"
        leading: RowIcon { glyph: Icons.chip }
        onTapped: root.closeThen(p => AppRouter.push("/diagnostics"))
    }
    AppSheetOptionTile {
        objectName: "devBaseUrl"
        title: "Change Base URL API"
        subtitle: root.baseUrl
        leading: RowIcon { glyph: Icons.link }
        onTapped: root.closeThen(p => DiagnosticsNav.openBaseUrlDialog(p))
    }
}
