import QtQuick
import Orva

// The reward ledger ("/trailmark/history"): the first page of entries, newest first as the
// service sends them. The ledger loads once when the page opens, and again from "Retry".
PagedListPage {
    id: root
    objectName: "rewardHistoryPage"
    property TrailmarkCubit trailmarkCubit: TrailmarkCubit

    Component.onCompleted: if (trailmarkCubit) {
        trailmarkCubit.startLoad()
        trailmarkCubit.startLoadLedger()
    }

    title: qsTr("Reward History")
    listName: "ledgerList"
    spinnerName: "loadingRing"
    emptyTextName: "emptyText"
    emptyText: qsTr("No records yet")
    emptyStyle: Theme.Body
    pullable: false
    spacing: 8
    listTopMargin: 8
    listBottomMargin: 24

    count: trailmarkCubit.ledger.count
    loading: trailmarkCubit.ledgerLoading
    failed: trailmarkCubit.ledgerError

    TrailmarkErrorView {
        objectName: "errorView"
        visible: root.failedEmpty
        onRetry: root.trailmarkCubit.startLoadLedger()
    }

    model: trailmarkCubit.ledger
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
