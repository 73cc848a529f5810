import QtQuick
import Orva

// The bell of the app bar with an unread dot (no number) while NotificationCubit's unread count is
// above 0. A tap opens "/notifications". Reads the app-wide NotificationCubit unless given one.
Item {
    id: root
    objectName: "notificationBell"
    readonly property int unreadCount: NotificationCubit.unreadCount !== undefined
                                       ? NotificationCubit.unreadCount : 0
    signal opened()
    implicitWidth: 40 + 16
    implicitHeight: 40

    SquareIconButton {
        id: square
        glyph: Icons.bell
        iconSize: 20
        onTapped: {
            root.opened()
            const host = Overlays.host()
            if (host)
                host.push("/notifications")
            else if (typeof AppRouter !== "undefined" && AppRouter)
                AppRouter.push("/notifications")
        }
        Rectangle {
            objectName: "unreadDot"
            visible: root.unreadCount > 0
            x: square.width - 10 - width + 2
            y: 9 - 2
            width: 8 + 4
            height: 8 + 4
            radius: width / 2
            color: Theme.pageBase
            Rectangle {
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: Theme.accent
            }
        }
    }
}
