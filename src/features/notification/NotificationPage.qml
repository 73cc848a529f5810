import QtQuick
import Orva

// The notification screen ("/notifications"): the app-wide list, page by page, with pull to
// refresh, swipe to delete and tap to open money-movement notices. Opening it loads page 1 and then
// marks everything read.
Item {
    id: root
    objectName: "notificationPage"
    readonly property var model: NotificationCubit.items

    Component.onCompleted: NotificationCubit.open()

    // Titles and texts follow the active language's translations.
    Binding {
        target: root.model
        when: root.model !== null
        property: "languageCode"
        value: LocaleCubit.locale
    }

    Connections {
        target: NotificationCubit
        function onStateChanged() {
            if (!NotificationCubit.isLoading) {
                pull.refreshing = false
            }
        }
    }

    AppBackground {
        anchors.fill: parent
    }

    SharedAppBar {
        id: bar
        title: qsTr("Notifications")
        showBack: true
    }

    AppProgressRing {
        objectName: "notificationsSpinner"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: NotificationCubit.isLoading && NotificationCubit.count === 0
        running: visible
    }

    Column {
        objectName: "emptyState"
        anchors.centerIn: parent
        spacing: 10
        visible: !NotificationCubit.isLoading && NotificationCubit.count === 0
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: AccountIcons.notificationsOff
            size: 48
            color: Theme.white35
        }
        AppText {
            text: qsTr("No notifications yet")
            color: Theme.white50
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
        }
    }

    ListView {
        id: list
        objectName: "notificationList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        visible: NotificationCubit.count > 0
        clip: true
        spacing: 10
        model: root.model
        delegate: NotificationRow {
            width: ListView.view.width
            onDeleteRequested: (id) => NotificationCubit.remove(id)
            onToggleRequested: (id) => NotificationCubit.toggleExpanded(id)
            // The last row coming into being asks for the next page.
            Component.onCompleted: {
                if (index === ListView.view.count - 1 && NotificationCubit.hasMore && !NotificationCubit.isLoading)
                    NotificationCubit.loadNextPage()
            }
        }
        // The trailing spinner row: reaching it asks for the next page. The footer item itself
        // always exists in a ListView, so its coming into view is tracked by position.
        footer: Item {
            width: ListView.view.width
            height: NotificationCubit.hasMore ? 56 : 16
            AppProgressRing {
                objectName: "nextPageRow"
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: NotificationCubit.hasMore
                running: visible
            }
        }
        // Rows are built only when they come into view: building the last one asks for the next
        // page (a call while a page loads does nothing).
    }

    PullToRefresh {
        id: pull
        objectName: "pullIndicator"
        flickable: list
        onRefresh: NotificationCubit.reload()
    }
}
