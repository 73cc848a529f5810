import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// "Select node": Smart Connect or one node. On opening it loads the list and then probes every
// node; rows keep their order while latencies stream in (NodeSheetModel) and are sorted again only
// on a sort/filter choice, a change of the visible set or the end of a manual refresh. Premium
// nodes are open to members only; others get the premium dialog and the sheet stays open.
// Opened with Overlays.showAppSheet(component, {}, true).
AppSheetContainer {
    id: root
    objectName: "nodesSheet"
    title: qsTr("Select node")
    expand: true
    // Opens at its full height (60 % of the window) and can be dragged down to 40 %.
    minHeight: hostHeight * 0.4
    // One holder per sheet, closed with it.
    readonly property NodeCubit cubit: ScreenHolders.nodes(root)
    property bool refreshing: false
    property bool open: true

    readonly property int nodeStatus: cubit.status
    readonly property int nodeTotal: cubit.nodeCount

    NodeSheetModel {
        id: rowModel
        objectName: "nodeRows"
        smartMode: ConnectCubit.smartMode === true
        selectedId: ConnectCubit.hasSelectedNode ? String(ConnectCubit.selectedNode.id) : ""
        userPremium: ProfileCubit.hasProfile === true && ProfileCubit.isPremium === true
    }
    property alias rows: rowModel

    function syncRows() {
        rowModel.syncFrom(cubit)
    }
    Connections {
        target: root.cubit
        ignoreUnknownSignals: true
        function onStateChanged() { root.syncRows() }
    }

    function after(task, then) {
        if (task && typeof task.then === "function")
            task.then(then)
        else
            then()
    }
    function loadAndPing() {
        after(cubit.load(), function () {
            if (root.open)
                root.cubit.pingAll()
        })
    }
    function refresh() {
        if (refreshing)
            return
        refreshing = true
        after(cubit.pingAll(), function () {
            if (!root.open)
                return
            refreshing = false
            rowModel.requestResort()
        })
    }
    function pickSmart() {
        ConnectCubit.selectSmart()
        if (sheet)
            sheet.close(undefined)
    }
    function pickRow(row) {
        if (rowModel.isLockedAt(row)) {
            Overlays.showPremiumNodeDialog()
            return
        }
        ConnectCubit.selectNode(rowModel.nodeValueAt(row))
        if (sheet)
            sheet.close(undefined)
    }

    Component.onCompleted: {
        syncRows()
        loadAndPing()
    }
    Component.onDestruction: open = false

    trailing: Item {
        objectName: "refreshButton"
        width: 40
        height: 40
        enabled: !root.refreshing
        Icon {
            id: refreshIcon
            anchors.centerIn: parent
            glyph: Icons.refresh
            size: 22
            color: Theme.textSecondary
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 800
                loops: Animation.Infinite
                running: root.refreshing
                onRunningChanged: if (!running) refreshIcon.rotation = 0
            }
        }
        HoverOverlay { radius: 12; active: parent.enabled }
        MouseArea { anchors.fill: parent; enabled: !root.refreshing; onClicked: root.refresh() }
    }

    body: Item {
        B.BusyIndicator {
            objectName: "nodesLoading"
            anchors.centerIn: parent
            visible: root.nodeStatus === NodeEnums.Initial || root.nodeStatus === NodeEnums.Loading
            running: visible
        }

        Column {
            objectName: "nodesError"
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12
            visible: root.nodeStatus === NodeEnums.Error
            Icon { anchors.horizontalCenter: parent.horizontalCenter; glyph: Icons.errorCircle; size: 40; color: Theme.error }
            AppText {
                objectName: "nodesErrorText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.cubit.failureText ? root.cubit.failureText : qsTr("Failed to load nodes")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                style: Theme.Body
            }
            AppOutlinedButton {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Retry")
                onClicked: root.loadAndPing()
            }
        }

        AppText {
            objectName: "noNodes"
            anchors.centerIn: parent
            visible: root.nodeStatus === NodeEnums.Loaded && root.nodeTotal === 0
            text: qsTr("No nodes available")
            color: Theme.textSecondary
            style: Theme.Body
        }

        NodeSortFilterBar {
            id: bar
            x: 16
            width: parent.width - 32
            visible: root.nodeStatus === NodeEnums.Loaded && root.nodeTotal > 0
            sortField: rowModel.sortField
            sortDirection: rowModel.sortDirection
            filter: rowModel.filter
            onSortFieldChosen: (f) => rowModel.sortField = f
            onSortDirectionChosen: (d) => rowModel.sortDirection = d
            onFilterChosen: (f) => rowModel.filter = f
        }

        NodeRowList {
            id: list
            objectName: "nodeList"
            anchors.top: bar.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            x: 16
            width: parent.width - 32
            visible: bar.visible
            rows: rowModel
            onSmartPicked: root.pickSmart()
            onRowPicked: (row) => root.pickRow(row)
        }

        PullToRefresh {
            id: pull
            objectName: "nodesPull"
            flickable: list
            threshold: 60
            onRefresh: {
                root.refresh()
                if (!root.refreshing)
                    refreshing = false
            }
            Connections {
                target: root
                function onRefreshingChanged() {
                    if (!root.refreshing)
                        pull.refreshing = false
                }
            }
        }
    }
}
