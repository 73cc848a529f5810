import QtQuick
import Orva

// The root of everything that floats above the pages: bottom sheets, dialogs and toasts, in that
// order from below. Place exactly one at the root of the window, over the router's view:
//   AppOverlayHost { anchors.fill: parent }
// It registers itself with Overlays.js, so any QML can call Overlays.showAppDialog(...),
// Overlays.showPremiumNodeDialog() and Overlays.showAppSheet(...), and draws the ToastCenter's
// toasts. `backdrop` may name the page item to blur behind sheets.
Item {
    id: root
    objectName: "appOverlayHost"
    anchors.fill: parent
    property Item backdrop: null
    // The most recent navigation asked for by a kit component (read by tests).
    property string lastPushed
    readonly property int openSheets: sheetLayer.children.length
    readonly property int openDialogs: dialogLayer.children.length
    // Sheets, dialogs and toasts are loaded when the first one shows, not with the window.
    property Component sheetComponent: null
    property Component dialogComponent: null

    function loadOnce(current, url) {
        if (current)
            return current
        const made = Qt.createComponent(url)
        if (made.status !== Component.Ready)
            console.warn("AppOverlayHost:", made.errorString())
        return made
    }

    // Pushes a route over the current page through the app router.
    function push(path) {
        lastPushed = path
        if (typeof AppRouter !== "undefined" && AppRouter)
            AppRouter.push(path)
        else
            console.warn("AppOverlayHost: no router to open", path)
    }

    function openSheet(component, properties, scrollControlled) {
        return new Promise(function (resolve) {
            sheetComponent = loadOnce(sheetComponent, "sheet/AppSheet.qml")
            const sheet = sheetComponent.createObject(sheetLayer, {
                component: component, properties: properties, scrollControlled: scrollControlled })
            if (!sheet) {
                resolve(undefined)
                return
            }
            sheet.finished.connect(function (result) {
                sheet.destroy()
                resolve(result)
            })
        })
    }

    function openDialog(options) {
        return new Promise(function (resolve) {
            dialogComponent = loadOnce(dialogComponent, "AppDialogLayer.qml")
            const layer = dialogComponent.createObject(dialogLayer, { options: options })
            if (!layer) {
                resolve(undefined)
                return
            }
            layer.finished.connect(function () {
                layer.destroy()
                resolve(undefined)
            })
        })
    }

    function openPremiumNodeDialog() {
        return openDialog({
            title: qsTr("Premium node"),
            message: qsTr("This node is for Premium members. Upgrade to connect to premium nodes."),
            icon: Icons.premium,
            actions: [
                { label: qsTr("Cancel"), popOnTap: true },
                { label: qsTr("Upgrade"), isPrimary: true, popOnTap: true,
                  onPressed: function () { root.push("/subscription") } }
            ]
        })
    }

    Item { id: sheetLayer; anchors.fill: parent }
    Item { id: dialogLayer; anchors.fill: parent }

    Loader {
        id: toastLoader
        anchors.fill: parent
        active: false
        source: "AppToastOverlay.qml"
        Connections {
            target: ToastCenter
            function onToastsChanged() { toastLoader.active = true }
        }
        Component.onCompleted: active = ToastCenter.toasts.length > 0
    }

    Component.onCompleted: Overlays.setHost(root)
    Component.onDestruction: {
        if (Overlays.host() === root)
            Overlays.setHost(null)
    }
}
