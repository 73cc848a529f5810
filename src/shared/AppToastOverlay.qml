import QtQuick
import Orva

// The application-wide toast column: top centre, 600 wide, newest on top, at most 10 (ToastCenter
// enforces the count and the auto-close times). Toasts slide and fade in and out over 600 ms and do
// not block the page beneath. Placed by AppOverlayHost.
Item {
    id: root
    objectName: "appToastOverlay"
    anchors.fill: parent
    property real topPadding: 0

    ListView {
        id: list
        objectName: "toastList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: Math.min(600, root.width)
        height: Math.min(contentHeight, root.height)
        interactive: false
        spacing: 0
        model: ToastCenter.model
        delegate: NeonBannerToast {
            // The toast model's roles fill the banner's own properties.
            required toastId
            required kind
            required message
            required description
            required property int index
            readonly property AppToastOverlay overlay: ListView.view.parent as AppToastOverlay
            width: ListView.view.width
            topPadding: index === 0 && overlay ? overlay.topPadding : 0
            onCloseRequested: ToastCenter.dismiss(toastId)
        }
        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.toastMs; easing.type: Easing.OutCubic }
            NumberAnimation { property: "y"; from: -60; duration: Theme.toastMs; easing.type: Easing.OutCubic }
        }
        // The overlay is made with the first toast: that one comes in like every later one.
        populate: add
        displaced: Transition {
            NumberAnimation { property: "y"; duration: Theme.toastMs; easing.type: Easing.OutCubic }
        }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: Theme.toastMs; easing.type: Easing.OutCubic }
        }
    }
}
