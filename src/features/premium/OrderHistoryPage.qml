import QtQuick
import Orva

// "/order-history": the user's membership orders, twenty at a time (the next page loads before the
// end is reached), with pull to refresh and a details sheet per order.
Item {
    id: root
    objectName: "orderHistoryPage"
    readonly property OrderHistoryCubit cubit: PremiumScreens.orderHistory(root)

    Component.onCompleted: cubit.reload()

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
        visible: root.cubit.loading && root.cubit.count === 0
        running: visible
    }

    Column {
        objectName: "ordersError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 14
        visible: !root.cubit.loading && root.cubit.hasFailure && root.cubit.count === 0
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: PremiumStyle.error
            size: 48
            color: Theme.error
        }
        Text {
            objectName: "ordersErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: PremiumTexts.describeFailure(root.cubit, root.cubit.hasFailure, LanguageManager.language)
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: PremiumStyle.body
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
            glyph: PremiumStyle.receipt
            size: 48
            color: Theme.textTertiary
        }
        Text {
            text: qsTr("No orders yet")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: PremiumStyle.label
        }
    }

    ListView {
        id: list
        objectName: "ordersList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        visible: root.cubit.count > 0
        clip: true
        spacing: 12
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.cubit
        onContentYChanged: {
            if (contentHeight > 0 && contentY + height >= contentHeight - 300)
                root.cubit.requestMore()
        }
        // Pulled down past the top: refresh.
        onDragEnded: if (contentY < -70) root.cubit.reload()
        header: Item {
            width: list.width
            height: 56
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Order History")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: PremiumStyle.headline
                font.weight: Font.ExtraBold
            }
            Text {
                objectName: "ordersCount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%n order(s)", "", root.cubit.headerCount)
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: PremiumStyle.body
            }
        }
        delegate: OrderCard {
            width: list.width
            onTapped: Overlays.showAppSheet(detailsSheet, { order: root.cubit.orderAt(index) }, true)
        }
        footer: Item {
            width: list.width
            height: 48
            AppProgressRing {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: root.cubit.loadingMore
                running: visible
            }
        }
    }

    Component {
        id: detailsSheet
        OrderDetailsSheet {}
    }
}
