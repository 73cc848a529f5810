import QtQuick
import Orva

// The points store ("/trailmark/store"): the balance and the products. It shows what the programme
// holder has at hand and has no toasts of its own: the programme page beneath it shows them.
Item {
    id: root
    objectName: "pointsStorePage"
    property TrailmarkCubit trailmarkCubit: TrailmarkCubit
    Component.onCompleted: if (trailmarkCubit) trailmarkCubit.startLoad()

    SharedAppBar {
        id: bar
        title: qsTr("Redemption Store")
        showBack: true
    }

    Flickable {
        id: scroller
        objectName: "content"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24
            y: 8
            width: scroller.width - 48
            spacing: 12

            GlassCard {
                objectName: "balanceCard"
                width: parent.width
                height: 72
                Item {
                    anchors.fill: parent
                    AppText {
                        wrapMode: Text.Wrap
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Points"
                        style: Theme.Subtitle
                        color: Theme.textSecondary
                    }
                    AppText {
                        objectName: "balanceValue"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        // No figure rather than a zero that is not the user's.
                        text: root.trailmarkCubit.standingLoaded ? String(root.trailmarkCubit.points) : "—"
                        style: Theme.DisplaySmall
                        font.weight: Font.Bold
                        color: Theme.accent
                    }
                }
            }

            Repeater {
                model: root.trailmarkCubit.products
                // The programme holder is app-wide: a tile names it directly rather than reaching
                // out to the page.
                delegate: TrailmarkProductTile {
                    required property var model
                    width: parent.width
                    cubit: TrailmarkCubit
                    productId: model.productId
                    amount: model.amount
                    price: model.price
                }
            }
        }
    }
}
