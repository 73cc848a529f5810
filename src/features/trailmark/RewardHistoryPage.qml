import QtQuick
import Orva

// The reward ledger ("/trailmark/history"): the first page of entries, newest first as the
// service sends them. The ledger loads once when the page opens, and again from "Retry".
Item {
    id: root
    objectName: "rewardHistoryPage"
    property TrailmarkCubit trailmarkCubit: TrailmarkCubit

    Component.onCompleted: if (trailmarkCubit) {
        trailmarkCubit.startLoad()
        trailmarkCubit.startLoadLedger()
    }

    readonly property bool empty: trailmarkCubit.ledger.count === 0

    SharedAppBar {
        id: bar
        title: qsTr("Reward History")
        showBack: true
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        AppProgressRing {
            objectName: "loadingRing"
            anchors.centerIn: parent
            width: 32
            height: 32
            strokeWidth: 3
            visible: root.trailmarkCubit.ledgerLoading && root.empty
            running: visible
        }
        TrailmarkErrorView {
            objectName: "errorView"
            visible: !root.trailmarkCubit.ledgerLoading && root.empty && root.trailmarkCubit.ledgerError
            onRetry: root.trailmarkCubit.startLoadLedger()
        }
        AppText {
            objectName: "emptyText"
            wrapMode: Text.Wrap
            anchors.centerIn: parent
            visible: !root.trailmarkCubit.ledgerLoading && root.empty && !root.trailmarkCubit.ledgerError
            text: qsTr("No records yet")
            color: Theme.textSecondary
        }
        ListView {
            id: list
            objectName: "ledgerList"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            visible: !root.empty
            clip: true
            spacing: 8
            topMargin: 8
            bottomMargin: 24
            boundsBehavior: Flickable.StopAtBounds
            model: root.trailmarkCubit.ledger
            delegate: TrailmarkLedgerTile {
                required property var model
                width: ListView.view.width
                entryId: model.entryId
                kind: model.kind
                label: model.label
                labels: model.labels
                days: model.days
                createdAtMs: model.createdAtMs
                pointsChange: model.pointsChange
                pointsBalanceAfter: model.pointsBalanceAfter
            }
        }
    }
}
