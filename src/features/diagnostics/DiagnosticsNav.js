.pragma library
.import "../../shared/Overlays.js" as Overlays

// Opens the in-app log viewer over the whole window with the caller's colours.
function openAppLogs(fallbackParent, background, text, card) {
    const host = Overlays.host() || fallbackParent
    const component = Qt.createComponent("qrc:/Orva/features/diagnostics/AppLogsPage.qml")
    if (component.status !== 1 /* Component.Ready */) {
        console.warn("App logs:", component.errorString())
        return null
    }
    return component.createObject(host, { color: background, textColor: text, cardColor: card, z: 1000,
                                          width: host.width, height: host.height })
}

// The base-address dialog of the developer menu, over the whole window.
function openBaseUrlDialog(fallbackParent) {
    const host = Overlays.host() || fallbackParent
    const component = Qt.createComponent("qrc:/Orva/features/diagnostics/BaseUrlDialog.qml")
    if (component.status !== 1 /* Component.Ready */) {
        console.warn("Base URL dialog:", component.errorString())
        return null
    }
    return component.createObject(host, { z: 1000, width: host.width, height: host.height })
}
