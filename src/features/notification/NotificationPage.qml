import QtQuick
import Orva

// The notification screen ("/notifications"): the app-wide list, page by page, with pull to
// refresh, swipe to delete and tap to open money-movement notices. Opening it loads page 1 and then
// marks everything read.
PagedListPage {
    id: root
    objectName: "notificationPage"
    readonly property NotificationListModel items: NotificationCubit.items

    Component.onCompleted: NotificationCubit.open()

    // Titles and texts follow the active language's translations.
    Binding {
        target: root.items
        when: root.items !== null
        property: "languageCode"
        value: LocaleCubit.locale
    }

    title: qsTr("Notifications")
    withBackground: true
    listName: "notificationList"
    spinnerName: "notificationsSpinner"
    pullName: "pullIndicator"
    emptyName: "emptyState"
    emptyTextName: "emptyStateText"
    emptyGlyph: AccountIcons.notificationsOff
    emptyText: qsTr("No notifications yet")
    emptyGlyphColor: Theme.white35
    emptyColor: Theme.white50
    statesOnWholePage: true
    spacing: 10

    count: NotificationCubit.count
    loading: NotificationCubit.isLoading
    hasMore: NotificationCubit.hasMore
    loadingMore: NotificationCubit.isLoading && NotificationCubit.count > 0
    onRefresh: NotificationCubit.reload()
    onMoreWanted: NotificationCubit.loadNextPage()

    model: root.items
    delegate: NotificationRow {
        width: ListView.view.width
        onDeleteRequested: (id) => NotificationCubit.remove(id)
        onToggleRequested: (id) => NotificationCubit.toggleExpanded(id)
    }
}
