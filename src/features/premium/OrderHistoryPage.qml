import QtQuick
import Orva

// "/order-history": the user's membership orders, twenty at a time (the next page loads before the
// end is reached), with pull to refresh and a details sheet per order.
Item {
    id: root
    objectName: "orderHistoryPage"
    readonly property OrderHistoryCubit cubit: PremiumScreens.orderHistory(root)

    Component.onCompleted: cubit.reload()

    readonly property bool firstLoading: cubit.loading && cubit.count === 0
    readonly property bool failedEmpty: !cubit.loading && cubit.hasFailure && cubit.count === 0

    Connections {
        target: root.cubit
        function onStateChanged() {
            if (!root.cubit.loading)
                pull.refreshing = false
        }
    }

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: qsTr("All Orders")
        showBack: true
    }

    AppProgressRing {
        objectName: "ordersSpinner"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: root.firstLoading
        running: visible
    }

    Column {
        objectName: "ordersError"
        anchors.centerIn: parent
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

    Column {
        objectName: "ordersEmpty"
        anchors.centerIn: parent
        spacing: 10
        visible: !root.cubit.loading && !root.cubit.hasFailure && root.cubit.count === 0
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: Icons.receipt
            size: 48
            color: Theme.textTertiary
        }
        AppText {
            text: qsTr("No orders yet")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
        }
    }

    // Shown over the empty state as well, so that "No orders yet" can be pulled to refresh too;
    // the failure with its Retry has no pull.
    ListView {
        id: list
        objectName: "ordersList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        visible: !root.firstLoading && !root.failedEmpty
        clip: true
        spacing: 12
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.VerticalFlick
        model: root.cubit
        onContentYChanged: {
            if (root.cubit.count > 0 && contentHeight > 0 && contentY - originY + height >= contentHeight - 300)
                root.cubit.requestMore()
        }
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
            onTapped: Overlays.showAppSheet(detailsSheet, { order: root.cubit.orderAt(orderCard.index) }, true)
        }
        footer: Item {
            id: ordersFooter
            readonly property OrderHistoryCubit orders: ListView.view.model
            width: ListView.view.width
            height: 48
            AppProgressRing {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: ordersFooter.orders.loadingMore
                running: visible
            }
        }
    }

    PullToRefresh {
        id: pull
        objectName: "ordersPull"
        flickable: list
        onRefresh: root.cubit.reload()
    }

    Component {
        id: detailsSheet
        OrderDetailsSheet {}
    }
}
