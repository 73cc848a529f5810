import QtQuick
import Orva

// A complete sheet to pick a date range with three wheels (year, month, day). Open it with
//   Overlays.showAppSheet(dateRangeComponent, { initialStart: d1, initialEnd: d2 }, true)
// where dateRangeComponent is Component { AppDateRangeSheet { onConfirmed: (start, end) => ... } }.
// "Confirm" closes the sheet and then emits confirmed(start, end); dismissing emits nothing.
AppSheetContainer {
    id: root
    objectName: "appDateRangeSheet"
    title: qsTr("Custom")
    expand: false
    property var initialStart: undefined
    property var initialEnd: undefined
    signal confirmed(date start, date end)

    // Wheel moves made by switchTo() are not edits.
    property bool moving: false
    readonly property var months: {
        const names = []
        for (let m = 0; m < 12; ++m)
            names.push(Qt.locale().monthName(m, Locale.ShortFormat))
        return names
    }

    DateRangePicker { id: picker }

    Component.onCompleted: {
        picker.begin(initialStart instanceof Date ? initialStart : new Date(NaN),
                     initialEnd instanceof Date ? initialEnd : new Date(NaN))
        syncWheels()
    }

    function syncWheels() {
        moving = true
        yearWheel.currentIndex = picker.yearIndex
        monthWheel.currentIndex = picker.monthIndex
        dayWheel.currentIndex = picker.dayIndex
        moving = false
    }
    function wheelMoved() {
        if (!moving)
            picker.wheelChanged(yearWheel.currentIndex, monthWheel.currentIndex, dayWheel.currentIndex)
    }
    function switchTo(start) {
        if (start === picker.editingStart)
            return
        picker.switchTo(start)
        syncWheels()
    }

    component DateChip: Rectangle {
        id: chip
        property bool active: false
        property string label
        signal tapped()
        height: 40
        radius: 10
        color: active ? Theme.alpha(Theme.accent, Theme.fieldTint) : Theme.transparent
        border.width: 1
        border.color: active ? Theme.accent : Theme.white15
        AppText {
            anchors.centerIn: parent
            text: chip.label
            color: chip.active ? Theme.accent : Theme.white70
            style: Theme.Body
            font.weight: Font.Medium
        }
        HoverOverlay { radius: 10 }
        MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
    }

    Row {
        width: parent.width
        spacing: 8
        DateChip {
            objectName: "startChip"
            width: (parent.width - 8 * 2 - dash.width) / 2
            active: picker.editingStart
            label: picker.startText
            onTapped: root.switchTo(true)
        }
        AppText {
            id: dash
            anchors.verticalCenter: parent.verticalCenter
            text: "—"
            color: Theme.white40
            style: Theme.Subtitle
            font.weight: Font.Bold
        }
        DateChip {
            objectName: "endChip"
            width: (parent.width - 8 * 2 - dash.width) / 2
            active: !picker.editingStart
            label: picker.endText
            onTapped: root.switchTo(false)
        }
    }

    Item {
        width: parent.width
        height: 200
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 42
            radius: 10
            color: Theme.alpha(Theme.accent, Theme.fieldTint)
            border.width: 1
            border.color: Theme.alpha(Theme.accent, Theme.fieldBorderTint)
        }
        Row {
            anchors.fill: parent
            readonly property real unit: width / 9
            DateWheel {
                id: yearWheel
                objectName: "yearWheel"
                onCurrentIndexChanged: root.wheelMoved()
                width: parent.unit * 3
                wrap: false
                labels: Array.from({ length: picker.yearCount }, (_, i) => String(picker.firstYear + i))
                boldIndex: picker.yearIndex
            }
            DateWheel {
                id: monthWheel
                objectName: "monthWheel"
                onCurrentIndexChanged: root.wheelMoved()
                width: parent.unit * 4
                labels: root.months
                boldIndex: picker.monthIndex
            }
            DateWheel {
                id: dayWheel
                objectName: "dayWheel"
                onCurrentIndexChanged: root.wheelMoved()
                width: parent.unit * 2
                labels: Array.from({ length: 31 }, (_, i) => Kit.dayOfMonth(i + 1))
                boldIndex: picker.dayIndex
            }
        }
    }

    AppButton {
        objectName: "confirmButton"
        width: parent.width
        height: 52
        radius: 12
        text: qsTr("Confirm")
        onClicked: {
            const start = picker.startDate
            const end = picker.endDate
            if (root.sheet)
                root.sheet.close(undefined)
            root.confirmed(start, end)
        }
    }

    // Exposed for tests.
    property alias picker: picker
}
