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

    AppToastOverlay { anchors.fill: parent }

    Component {
        id: sheetComponent
        AppSheet {}
    }

    Component {
        id: dialogComponent
        FocusScope {
            id: layer
            objectName: "appDialogLayer"
            anchors.fill: parent
            property var options: ({})
            property bool closed: false
            signal finished()
            function close() {
                if (closed)
                    return
                closed = true
                finished()
            }
            Keys.onEscapePressed: close()
            Component.onCompleted: forceActiveFocus()

            Rectangle {
                objectName: "dialogBarrier"
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.54)
                MouseArea { anchors.fill: parent; onClicked: layer.close() }
            }
            AppDialog {
                id: dialog
                anchors.centerIn: parent
                width: Math.max(280, Math.min(400, layer.width - 32))
                title: layer.options.title || ""
                message: layer.options.message || ""
                icon: layer.options.icon || ""
                content: layer.options.content || null
                actions: layer.options.actions || []
                // Clicks on the card stay on the card.
                MouseArea { anchors.fill: parent; z: -1 }
                onActionTriggered: (index) => {
                    const action = actions[index]
                    if (action.popOnTap === undefined || action.popOnTap)
                        layer.close()
                    if (typeof action.onPressed === "function")
                        action.onPressed()
                }
            }
        }
    }

    Component.onCompleted: Overlays.setHost(root)
    Component.onDestruction: {
        if (Overlays.host() === root)
            Overlays.setHost(null)
    }
}
