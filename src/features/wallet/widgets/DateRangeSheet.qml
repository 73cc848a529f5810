import QtQuick
import Orva

// The history's date range: a start and an end date, each on year, month and day wheels, and
// Confirm, which closes the sheet with {start, end}. Any other close gives nothing. The start is
// never after the end: a wheel that moves one past the other takes the other along.
AppSheetContainer {
    id: root
    objectName: "dateRangeSheet"
    title: qsTr("Select time")
    property var initialStart: undefined
    property var initialEnd: undefined
    property date startDate: initialStart ? initialStart : WalletViewLogic.defaultStart()
    property date endDate: initialEnd ? initialEnd : new Date()
    property bool editingStart: true
    property bool syncing: false
    readonly property int maxYear: WalletViewLogic.maxYear()
    readonly property date edited: editingStart ? startDate : endDate
    signal done(var result)

    function fmt(d) { return WalletViewLogic.fmtDate(d) }
    function monthNames(language) {
        const names = []
        const locale = Qt.locale(language)
        for (let i = 0; i < 12; ++i)
            names.push(locale.standaloneMonthName(i, Locale.ShortFormat))
        return names
    }
    function syncWheels() {
        syncing = true
        const d = edited
        years.currentIndex = d.getFullYear() - 2021
        months.currentIndex = d.getMonth()
        days.currentIndex = d.getDate() - 1
        syncing = false
    }
    function switchTo(start) {
        if (editingStart === start)
            return
        editingStart = start
        syncWheels()
    }
    function wheelChanged() {
        if (syncing || years.currentIndex < 0 || months.currentIndex < 0 || days.currentIndex < 0)
            return
        const d = WalletViewLogic.clampedDate(years.currentIndex + 2021, months.currentIndex + 1, days.currentIndex + 1)
        if (editingStart) {
            startDate = d
            if (endDate < d)
                endDate = d
        } else {
            endDate = d
            if (startDate > d)
                startDate = d
        }
    }
    // After the first layout: a strictly ranged list settles on its first item while it is laid out.
    Component.onCompleted: syncLater.start()
    Timer {
        id: syncLater
        interval: 0
        onTriggered: root.syncWheels()
    }

    Row {
        width: parent ? parent.width : 300
        height: 44
        spacing: 8
        DateChip {
            objectName: "startChip"
            current: root.editingStart
            date: root.fmt(root.startDate)
            width: (parent.width - 16 - dash.width) / 2
            onTapped: root.switchTo(true)
        }
        AppText {
            id: dash
            text: "—"
            color: Theme.white40
            font.bold: true
            style: Theme.Subtitle
            anchors.verticalCenter: parent.verticalCenter
        }
        DateChip {
            objectName: "endChip"
            current: !root.editingStart
            date: root.fmt(root.endDate)
            width: (parent.width - 16 - dash.width) / 2
            onTapped: root.switchTo(false)
        }
    }

    component DateChip: Rectangle {
        id: chip
        property bool current
        property string date
        signal tapped()
        height: 40
        radius: 10
        color: current ? Theme.alpha(Theme.accent, Theme.fieldTint) : Theme.transparent
        border.width: 1
        border.color: current ? Theme.accent : Theme.white15
        AppText {
            anchors.centerIn: parent
            text: chip.date
            color: chip.current ? Theme.accent : Theme.white70
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
            font.weight: Font.DemiBold
        }
        HoverOverlay { anchors.fill: parent; radius: 10 }
        MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
    }

    Item {
        width: parent ? parent.width : 300
        height: 42 * 5
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 42
            radius: 10
            color: Theme.alpha(Theme.accent, Theme.fieldTint)
            border.color: Theme.alpha(Theme.accent, Theme.fieldBorderTint)
        }
        Row {
            anchors.fill: parent
            HistoryDateWheel {
                id: years
                objectName: "yearWheel"
                // Only the user's turns change the dates; the jumps of syncWheels do not.
                onMovementEnded: root.wheelChanged()
                onTapped: root.wheelChanged()
                width: parent.width * 3 / 9
                model: root.maxYear - 2020
                labels: Array.from({ length: root.maxYear - 2020 }, (_, i) => String(2021 + i))
                boldIndex: root.edited.getFullYear() - 2021
            }
            HistoryDateWheel {
                id: months
                objectName: "monthWheel"
                onMovementEnded: root.wheelChanged()
                onTapped: root.wheelChanged()
                width: parent.width * 4 / 9
                model: 12
                labels: root.monthNames(LanguageManager.language)
                boldIndex: root.edited.getMonth()
            }
            HistoryDateWheel {
                id: days
                objectName: "dayWheel"
                onMovementEnded: root.wheelChanged()
                onTapped: root.wheelChanged()
                width: parent.width * 2 / 9
                model: 31
                labels: Array.from({ length: 31 }, (_, i) => String(i + 1))
                boldIndex: root.edited.getDate() - 1
            }
        }
    }

    AppButton {
        objectName: "confirmRange"
        width: parent ? parent.width : 300
        text: qsTr("Confirm")
        onClicked: root.done({ start: root.startDate, end: root.endDate })
    }
}
