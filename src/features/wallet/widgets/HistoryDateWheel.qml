import QtQuick
import Orva

// One wheel of the history's date range sheet (years, months or days): five rows seen, the middle
// one current. A row tapped becomes current and says so with `tapped`; a turn ends with
// movementEnded.
ListView {
    id: wheel
    property var labels: [] // one text per row
    property int boldIndex: -1
    signal tapped()

    height: 42 * 5
    clip: true
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: 42 * 2
    preferredHighlightEnd: 42 * 3
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    delegate: AppText {
        id: wheelItem
        required property int index
        readonly property HistoryDateWheel wheel: ListView.view as HistoryDateWheel
        width: wheel ? wheel.width : 0
        height: 42
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: wheel && index < wheel.labels.length ? wheel.labels[index] : ""
        color: wheel && index === wheel.boldIndex ? Theme.textPrimary : Theme.white30
        font.family: Theme.fontFamily
        style: Theme.TitleSmall
        font.bold: wheel !== null && index === wheel.boldIndex
        MouseArea {
            anchors.fill: parent
            onClicked: {
                wheelItem.wheel.currentIndex = wheelItem.index
                wheelItem.wheel.tapped()
            }
        }
    }
}
