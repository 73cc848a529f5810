.pragma library

// Entry points for dialogs and sheets from anywhere in the QML tree:
//
//   Overlays.showAppDialog({ title, message, icon, content, actions: [
//       { label, onPressed, popOnTap: true, isPrimary: false, isDestructive: false }, ... ] })
//       → Promise resolved (with undefined) when the dialog closes. A click outside closes it.
//       `content`, when given, is an item the caller made; it stands in place of the message.
//   Overlays.showPremiumNodeDialog() → Promise; "Upgrade" opens "/subscription".
//   Overlays.showAppSheet(component, properties, isScrollControlled)
//       → Promise resolved with the sheet's result (undefined when dismissed). The component's root
//       may declare `signal done(var result)` to close the sheet with a result; a sheet also gets
//       a `sheet` property (when it declares one) whose close(result) does the same.
//
// They draw into the AppOverlayHost placed once at the window's root (tests place their own).

var _host = null

function setHost(host) {
    _host = host
}

function host() {
    return _host
}

function showAppDialog(options) {
    if (!_host) {
        console.warn("Overlays: no overlay host; dialog not shown")
        return Promise.resolve(undefined)
    }
    return _host.openDialog(options || {})
}

function showPremiumNodeDialog() {
    if (!_host) {
        console.warn("Overlays: no overlay host; dialog not shown")
        return Promise.resolve(undefined)
    }
    return _host.openPremiumNodeDialog()
}

function showAppSheet(component, properties, isScrollControlled) {
    if (!_host) {
        console.warn("Overlays: no overlay host; sheet not shown")
        return Promise.resolve(undefined)
    }
    return _host.openSheet(component, properties || {}, !!isScrollControlled)
}
