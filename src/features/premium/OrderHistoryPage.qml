import QtQuick
import Orva

// "/order-history": the user's membership orders, twenty at a time (the next page loads before the
// end is reached), with pull to refresh and a details sheet per order.
PagedListPage {
    id: root
    objectName: "orderHistoryPage"
    readonly property OrderHistoryCubit cubit: PremiumScreens.orderHistory(root)

    Component.onCompleted: cubit.reload()

    function openOrder(row: int) {
        Overlays.showAppSheet(detailsSheet, { order: root.cubit.orderAt(row) }, true)
    }

    title: qsTr("All Orders")
    withBackground: true
    listName: "ordersList"
    spinnerName: "ordersSpinner"
    pullName: "ordersPull"
    emptyName: "ordersEmpty"
    emptyGlyph: Icons.receipt
    emptyText: qsTr("No orders yet")
    statesOnWholePage: true
    spacing: 12

    count: cubit.count
    loading: cubit.loading
    failed: cubit.hasFailure
    hasMore: cubit.hasMore
    loadingMore: cubit.loadingMore
    onRefresh: cubit.reload()
    onMoreWanted: cubit.requestMore()

    Column {
        objectName: "ordersError"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.stateOffset
        width: Math.min(parent.width - 48, 360)
        spacing: 14
        visible: root.failedEmpty
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: Icons.error
            size: 48
            color: Theme.error
        }
        AppText {
            objectName: "ordersErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: PremiumTexts.describeFailure(root.cubit, root.cubit.hasFailure, LanguageManager.language)
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Body
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 44
            text: qsTr("Retry")
            onClicked: root.cubit.reload()
        }
    }

    model: cubit
    header: Item {
        id: ordersHeader
        readonly property OrderHistoryCubit orders: ListView.view.model
        width: ListView.view.width
        height: ordersHeader.orders.count > 0 ? 56 : 0
        visible: ordersHeader.orders.count > 0
        AppText {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Order History")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            style: Theme.HeadlineLarge
            font.weight: Font.ExtraBold
        }
        AppText {
            objectName: "ordersCount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("%n order(s)", "", ordersHeader.orders.headerCount)
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Body
        }
    }
    delegate: OrderCard {
        id: orderCard
        // The card takes its roles as required properties, so the row number must be named too.
        required property int index
        width: ListView.view.width
        onTapped: (orderCard.ListView.view.parent as OrderHistoryPage).openOrder(orderCard.index)
    }

    Component {
        id: detailsSheet
        OrderDetailsSheet {}
    }
}
