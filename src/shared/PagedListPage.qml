import QtQuick
import Orva

// A page that shows one list the service hands out a page at a time: the bar, a spinner while the
// first rows load, an empty state, pull to refresh with its indicator, and the next page asked for
// before the reader reaches the end. Rows that arrive are appended below the reader, so they keep
// their row. The page binds its holder's state to `count`, `loading`, `failed`, `hasMore` and
// `loadingMore`, answers `refresh` and `moreWanted`, and places its own failure view (with its
// Retry) as a child: children sit in the area below the bar, under the list.
Item {
    id: root

    property alias title: bar.title
    property bool withBackground: false

    // What the list shows and how it is laid out.
    property alias model: list.model
    property alias delegate: list.delegate
    property alias header: list.header
    property alias listName: list.objectName
    property alias spacing: list.spacing
    property alias listTopMargin: list.topMargin
    property alias listBottomMargin: list.bottomMargin
    property real sideMargin: 24

    // The holder's state.
    property int count: 0
    property bool loading: false
    property bool failed: false
    property bool hasMore: false
    property bool loadingMore: false

    // A list that is read once (no pull) stops at its bounds.
    property bool pullable: true
    property alias pullName: pull.objectName
    property alias spinnerName: spinner.objectName
    // How close to the end of the rows the next page is asked for.
    property real moreDistance: 300

    property alias emptyName: emptyState.objectName
    property alias emptyTextName: emptyLine.objectName
    property alias emptyText: emptyLine.text
    property alias emptyGlyph: emptyIcon.glyph
    property alias emptyGlyphColor: emptyIcon.color
    property alias emptyStyle: emptyLine.style
    property alias emptyColor: emptyLine.color
    // Whether the spinner and the empty state sit at the middle of the whole page rather than of
    // the area below the bar; a failure view the page places itself follows `stateOffset`.
    property bool statesOnWholePage: false
    readonly property real stateOffset: statesOnWholePage ? -bar.height / 2 : 0

    readonly property bool firstLoading: loading && count === 0
    readonly property bool failedEmpty: !loading && failed && count === 0
    readonly property bool empty: !loading && !failed && count === 0

    default property alias content: body.data

    // A pull past the threshold was let go; the indicator stays until `loading` ends.
    signal refresh()
    // The reader is near the end of the rows and the service has more.
    signal moreWanted()

    function askForMoreNearTheEnd() {
        if (root.count > 0 && root.hasMore && !root.loading && list.contentHeight > 0
                && list.contentY - list.originY + list.height >= list.contentHeight - root.moreDistance)
            root.moreWanted()
    }

    onLoadingChanged: {
        if (!loading)
            pull.refreshing = false
        moreCheck.restart()
    }
    // A first page too short to scroll asks for the next one by itself.
    onHasMoreChanged: moreCheck.restart()

    // The check runs once the list has laid out what changed, not in the middle of it.
    Timer {
        id: moreCheck
        interval: 0
        onTriggered: root.askForMoreNearTheEnd()
    }

    AppBackground {
        anchors.fill: parent
        visible: root.withBackground
    }

    SharedAppBar {
        id: bar
        showBack: true
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        AppProgressRing {
            id: spinner
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.stateOffset
            width: 32
            height: 32
            visible: root.firstLoading
            running: visible
        }

        Column {
            id: emptyState
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.stateOffset
            width: Math.min(parent.width - 48, 360)
            spacing: 10
            visible: root.empty
            Icon {
                id: emptyIcon
                anchors.horizontalCenter: parent.horizontalCenter
                visible: glyph.length > 0
                size: 48
                color: Theme.textTertiary
            }
            AppText {
                id: emptyLine
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                style: Theme.BodyLarge
            }
        }
    }

    // Shown over the empty state as well, so that an empty list can be pulled to refresh too; a
    // failure with its Retry has no pull.
    ListView {
        id: list
        anchors.fill: body
        anchors.leftMargin: root.sideMargin
        anchors.rightMargin: root.sideMargin
        visible: !root.firstLoading && !root.failedEmpty
        clip: true
        boundsBehavior: root.pullable ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        onContentYChanged: moreCheck.restart()
        onContentHeightChanged: moreCheck.restart()
        // Room below the last row for the next page's spinner.
        footer: Item {
            width: ListView.view.width
            height: 48
        }
    }

    AppProgressRing {
        objectName: "nextPageRing"
        anchors.horizontalCenter: list.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        width: 20
        height: 20
        visible: root.loadingMore && list.visible
        running: visible
    }

    PullToRefresh {
        id: pull
        flickable: list
        onRefresh: root.refresh()
    }
}
