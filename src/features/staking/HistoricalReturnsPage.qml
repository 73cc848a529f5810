import QtQuick
import Orva

// "/staking/history[?packageId=…&packageNo=…]": the staking earnings of the account or of one
// package, twenty at a time (the next page is asked for 200 px before the end), narrowed by a date
// filter. Server texts (package numbers, memos, types) are plain text.
Item {
    id: root
    objectName: "historicalReturnsPage"
    // Set by the router before the page completes (absent: all earnings, no number).
    property string packageId // the digits; text keeps every one of them
    property string packageNo
    readonly property HistoricalReturnsCubit cubit: StakingScreens.historicalReturns(root, root.packageId, root.packageNo)
    property var life: ({ alive: true })

    Component.onDestruction: life.alive = false

    function filterLabel(filter) {
        switch (filter) {
        case ReturnsDateFilter.All: return qsTr("All")
        case ReturnsDateFilter.Days30: return qsTr("30 days")
        case ReturnsDateFilter.Days90: return qsTr("90 days")
        case ReturnsDateFilter.Year1: return qsTr("1 year")
        }
        if (cubit && cubit.dateFilter === ReturnsDateFilter.Custom && cubit.customStartDate.length > 0
                && cubit.customEndDate.length > 0)
            return cubit.customStartDate + " - " + cubit.customEndDate
        return qsTr("Custom")
    }
    function openCustomRange() {
        const props = {}
        const start = cubit.sheetStart()
        const end = cubit.sheetEnd()
        if (!isNaN(start.getTime()) && !isNaN(end.getTime())) {
            props.initialStart = start
            props.initialEnd = end
        }
        Overlays.showAppSheet(rangeSheet, props, true)
    }

    Component {
        id: rangeSheet
        AppDateRangeSheet {
            onConfirmed: function (start, end) {
                if (root.life.alive && root.cubit)
                    root.cubit.selectCustomRange(start, end)
            }
        }
    }

    SharedAppBar {
        id: bar
        showBack: true
    }
    Row {
        anchors.centerIn: bar
        AppText {
            objectName: "returnsTitle"
            text: qsTr("Historical Returns")
            style: Theme.TitleLarge
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "returnsTitlePackage"
            visible: root.packageNo.length > 0
            text: " #" + root.packageNo
            textFormat: Text.PlainText
            color: Theme.textSecondary
            style: Theme.TitleLarge
        }
    }

    Flickable {
        id: chips
        objectName: "returnsFilters"
        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 36
        contentWidth: chipRow.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: chipRow
            spacing: 8
            ReturnsFilterChip {
                objectName: "filterAll"
                label: root.filterLabel(ReturnsDateFilter.All)
                selected: root.cubit !== null && root.cubit.dateFilter === ReturnsDateFilter.All
                onTapped: root.cubit.selectFilter(ReturnsDateFilter.All)
            }
            ReturnsFilterChip {
                objectName: "filterDays30"
                label: root.filterLabel(ReturnsDateFilter.Days30)
                selected: root.cubit !== null && root.cubit.dateFilter === ReturnsDateFilter.Days30
                onTapped: root.cubit.selectFilter(ReturnsDateFilter.Days30)
            }
            ReturnsFilterChip {
                objectName: "filterDays90"
                label: root.filterLabel(ReturnsDateFilter.Days90)
                selected: root.cubit !== null && root.cubit.dateFilter === ReturnsDateFilter.Days90
                onTapped: root.cubit.selectFilter(ReturnsDateFilter.Days90)
            }
            ReturnsFilterChip {
                objectName: "filterYear1"
                label: root.filterLabel(ReturnsDateFilter.Year1)
                selected: root.cubit !== null && root.cubit.dateFilter === ReturnsDateFilter.Year1
                onTapped: root.cubit.selectFilter(ReturnsDateFilter.Year1)
            }
            ReturnsFilterChip {
                objectName: "filterCustom"
                label: root.filterLabel(ReturnsDateFilter.Custom)
                selected: root.cubit !== null && root.cubit.dateFilter === ReturnsDateFilter.Custom
                onTapped: root.openCustomRange()
            }
        }
    }

    Item {
        id: content
        anchors.top: chips.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        readonly property bool empty: root.cubit === null || root.cubit.count === 0

        AppProgressRing {
            objectName: "returnsSpinner"
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: root.cubit !== null && root.cubit.isLoading && content.empty
            running: visible
        }

        GlassCard {
            objectName: "returnsError"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            height: errorRow.implicitHeight + 28
            borderColor: Theme.alpha(Theme.error, Theme.alertBorderTint)
            visible: root.cubit !== null && !root.cubit.isLoading && root.cubit.hasError && content.empty
            Row {
                id: errorRow
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 10
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: Icons.errorCircle
                    size: 22
                    color: Theme.error
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 22 - retry.width - 20
                    text: root.cubit && root.cubit.errorText.length > 0 ? root.cubit.errorText
                                                                         : qsTr("Something went wrong. Please try again.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.error
                }
                AppText {
                    id: retry
                    objectName: "returnsRetry"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Retry")
                    color: Theme.accent
                    font.weight: Font.DemiBold
                    signal clicked()
                    onClicked: root.cubit.startLoadInitial()
                    HoverOverlay { radius: 6 }
                    MouseArea { anchors.fill: parent; onClicked: retry.clicked() }
                }
            }
        }

        Column {
            objectName: "returnsEmpty"
            anchors.centerIn: parent
            spacing: 10
            visible: root.cubit !== null && !root.cubit.isLoading && !root.cubit.hasError && content.empty
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: Icons.timer
                size: 44
                color: Theme.textTertiary
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No earnings in this period")
                color: Theme.textSecondary
                style: Theme.BodyLarge
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Try adjusting the date filter")
                color: Theme.textTertiary
                style: Theme.Label
            }
        }

        ListView {
            id: list
            objectName: "returnsList"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            visible: !content.empty
            clip: true
            spacing: 10
            model: root.cubit
            onContentYChanged: {
                if (contentHeight > 0 && contentY + height >= contentHeight - 200)
                    root.cubit.startLoadMore()
            }
            onContentHeightChanged: {
                if (contentHeight > 0 && contentHeight <= height)
                    root.cubit.startLoadMore()
            }
            delegate: EarningsRow {
                width: ListView.view.width
            }
            footer: Item {
                width: ListView.view ? ListView.view.width : 0
                height: 48
                AppProgressRing {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    running: visible
                }
            }
        }
        // The trailing spinner while more entries exist.
        Binding {
            target: list.footerItem
            property: "visible"
            value: root.cubit !== null && root.cubit.hasMore
        }
    }
}
