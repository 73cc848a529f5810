import QtQuick
import Orva

// One token's history ("/token-history?token=…"): type chips, a date range, day groups, paging.
Item {
    id: root
    objectName: "tokenHistoryPage"
    property string token: "USDT"
    readonly property TokenHistoryCubit cubit: WalletScreens.tokenHistory(root, token)
    property var life: ({ alive: true })

    Component.onDestruction: life.alive = false

    function title() {
        //: %1 is the token symbol; the word order differs by language
        return qsTr("%1 history").arg(token)
    }
    function headingText(day, text) {
        if (day === WalletDay.Today) return qsTr("Today")
        if (day === WalletDay.Yesterday) return qsTr("Yesterday")
        return text
    }
    function openRange() {
        const component = Qt.createComponent("widgets/DateRangeSheet.qml")
        const props = {}
        if (cubit.hasRange) {
            props.initialStart = cubit.startDate
            props.initialEnd = cubit.endDate
        }
        const life = root.life
        const c = root.cubit
        Overlays.showAppSheet(component, props, true).then(function (result) {
            if (result && life.alive)
                c.setRange(result.start, result.end)
        })
    }

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: root.title()
        showBack: true
    }

    Row {
        id: filters
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        anchors.topMargin: 4
        spacing: 8
        height: 36
        WalletDateFilterChip {
            id: dateChip
            objectName: "dateChip"
            active: root.cubit && root.cubit.hasRange
            label: active ? root.cubit.rangeLabel : qsTr("Select time")
            onTapped: root.openRange()
        }
        Rectangle {
            objectName: "clearRange"
            visible: root.cubit && root.cubit.hasRange
            width: 34
            height: 34
            radius: 17
            color: Theme.transparent
            Icon { anchors.centerIn: parent; glyph: WalletIcons.of("refresh"); size: 18; color: Theme.white60 }
            HoverOverlay { anchors.fill: parent; radius: 17 }
            MouseArea { anchors.fill: parent; onClicked: root.cubit.clearRange() }
        }
        ListView {
            id: chips
            width: parent.width - dateChip.width - 8 - ((root.cubit && root.cubit.hasRange) ? 42 : 0)
            height: 34
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: [
                { value: WalletHistoryFilter.All, key: "all", label: qsTr("All") },
                { value: WalletHistoryFilter.Deposit, key: "deposit", label: qsTr("Deposit") },
                { value: WalletHistoryFilter.Withdraw, key: "withdraw", label: qsTr("Withdraw") },
                { value: WalletHistoryFilter.Earn, key: "earn", label: qsTr("Earn") },
                { value: WalletHistoryFilter.Purchase, key: "purchase", label: qsTr("Purchase") },
                { value: WalletHistoryFilter.Transfer, key: "transfer", label: qsTr("Transfer") },
                { value: WalletHistoryFilter.Redeem, key: "redeem", label: qsTr("Redeem") },
                { value: WalletHistoryFilter.Adjust, key: "adjust", label: qsTr("Adjustment") }
            ]
            delegate: Rectangle {
                id: typeChip
                required property var modelData
                // The chips sit in `filters`, on this page.
                readonly property TokenHistoryCubit cubit: (ListView.view.parent.parent as TokenHistoryPage).cubit
                readonly property bool selected: cubit !== null && cubit.type === modelData.value
                objectName: "typeChip_" + modelData.key
                height: 34
                width: chipText.implicitWidth + 24
                radius: 17
                color: selected ? Theme.alpha(Theme.accent, Theme.selectedTint) : Theme.surface
                border.width: 1
                border.color: selected ? Theme.accent : Theme.inputBorder
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    text: typeChip.modelData.label
                    color: parent.selected ? Theme.accent : Theme.textSecondary
                    font.family: Theme.fontFamily
                    style: Theme.Label
                    font.weight: parent.selected ? Font.DemiBold : Font.Medium
                }
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: typeChip.cubit.selectType(typeChip.modelData.value) }
            }
        }
    }

    Item {
        id: content
        anchors.top: filters.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        readonly property bool empty: !root.cubit || root.cubit.count === 0

        AppProgressRing {
            objectName: "historySpinner"
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: root.cubit && root.cubit.loading && content.empty
            running: visible
        }
        Column {
            objectName: "historyError"
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 12
            visible: root.cubit && !root.cubit.loading && root.cubit.hasFailure && content.empty
            Icon { anchors.horizontalCenter: parent.horizontalCenter; glyph: WalletIcons.of("error"); size: 40; color: Theme.error; opacity: Theme.failureIconOpacity }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.cubit ? root.cubit.failureText : ""
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Body
                textFormat: Text.PlainText
            }
            AppOutlinedButton {
                objectName: "historyRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Retry")
                textColor: Theme.accent
                onClicked: root.cubit.reload()
            }
        }
        Column {
            objectName: "historyEmpty"
            anchors.centerIn: parent
            spacing: 12
            visible: root.cubit && !root.cubit.loading && !root.cubit.hasFailure && content.empty
            Icon { anchors.horizontalCenter: parent.horizontalCenter; glyph: WalletIcons.of("receipt"); size: 44; color: Theme.textTertiary; opacity: Theme.emptyStateOpacity }
            AppText {
                text: qsTr("No transactions for this token yet")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Body
            }
        }
        // Shown over the empty state as well, so that it can be pulled to refresh too; the
        // failure with its Retry has no pull. Rows are appended page by page: the reader keeps
        // their place when a further page arrives.
        ListView {
            id: list
            objectName: "historyList"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            visible: root.cubit !== null && !(root.cubit.loading && content.empty)
                     && !(root.cubit.hasFailure && content.empty)
            clip: true
            spacing: 8
            cacheBuffer: 400
            boundsBehavior: Flickable.DragAndOvershootBounds
            flickableDirection: Flickable.VerticalFlick
            model: root.cubit ? root.cubit.rowModel : null
            onContentYChanged: {
                if (!content.empty && contentHeight > 0 && contentY - originY + height >= contentHeight - 300)
                    root.cubit.startLoadMore()
            }
            // The list sits in `content`, on this page.
            delegate: WalletHistoryRow {
                width: ListView.view.width
                headingText: record.heading ? (ListView.view.parent.parent as TokenHistoryPage).headingText(record.day, record.key) : ""
            }
            footer: Item {
                id: footer
                readonly property TokenHistoryPage page: ListView.view.parent.parent as TokenHistoryPage
                width: ListView.view.width
                height: 40
                AppProgressRing {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    visible: footer.page !== null && footer.page.cubit !== null && footer.page.cubit.loadingMore
                    running: visible
                }
            }
        }

        PullToRefresh {
            id: pull
            objectName: "historyPull"
            flickable: list
            onRefresh: root.cubit.reload()
        }
        Connections {
            target: root.cubit
            function onStateChanged() {
                if (!root.cubit.loading)
                    pull.refreshing = false
            }
        }
    }
}
