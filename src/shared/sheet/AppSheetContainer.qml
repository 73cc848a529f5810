import QtQuick
import Orva

// The frosted frame of every bottom sheet: drag handle, centred title (with an optional trailing
// action at the right), and the content with a bottom fade while more can be scrolled.
// Children go into a scrolling column with the sheet insets (16 at the sides, 4 above, 16 below):
//   AppSheetContainer { title: qsTr("Link Mode"); AppSheetOptionTile { ... } ... }
// A sheet with its own list sets `body` instead (it fills the content area) and names the list in
// `bodyFlickable`:
//   AppSheetContainer { expand: true; body: ListView { ... } }
// `trailing` is an item shown at the right of the title. Both are written in the sheet's own file,
// so they reach its ids.
// Height: at most `maxHeight` (the host sets 60 % of the window); with `expand` the frame takes all of
// it, else it shrinks to its content. An expanded sheet with a `minHeight` below `maxHeight` can be
// dragged by its handle and title between the two; dragging any sheet further down closes it
// (AppSheet does the moving: dragBy / dragEnd).
Item {
    id: root
    objectName: "appSheetContainer"
    property string title
    property Item trailing: null
    property bool expand: false
    property real maxHeight: 420
    // Set by the host: the height of the window the sheet stands in.
    property real hostHeight: 0
    // Smallest height an expanded sheet may be dragged to (0: fixed size).
    property real minHeight: 0
    // How far an expanded sheet has been dragged below its full height.
    property real shrink: 0
    readonly property bool resizable: expand && minHeight > 0 && minHeight < maxHeight
    property Item body: null
    property Flickable bodyFlickable: null
    property real sideInset: 16
    property real topInset: 4
    property real bottomInset: 16
    property real spacing: 8
    default property alias content: column.data
    // Set by the host so that content can close its sheet: sheet.close(result).
    property var sheet: null

    readonly property real chromeHeight: 10 + 4 + 4 + header.height
    readonly property real wantedContentHeight: body !== null
        ? (bodyFlickable ? bodyFlickable.contentHeight + bodyFlickable.topMargin + bodyFlickable.bottomMargin : maxHeight)
        : column.implicitHeight + topInset + bottomInset

    implicitHeight: expand ? (resizable ? Math.max(minHeight, maxHeight - shrink) : maxHeight)
                           : Math.min(maxHeight, chromeHeight + wantedContentHeight)
    height: implicitHeight

    // The sheet stands above the page without a backdrop blur, so under the glass it gets the
    // overlays' opaque fill that keeps the page behind from competing with its text.
    Rectangle {
        objectName: "sheetFill"
        anchors.fill: parent
        radius: 24
        color: Theme.overlayFill
    }
    GlassSurface {
        anchors.fill: parent
        radius: 24
    }

    // Drags on the handle and the title row move the sheet; taps on the trailing action still
    // reach it (it stands above this area).
    MouseArea {
        id: dragArea
        objectName: "sheetDragArea"
        width: parent.width
        height: header.y + header.height
        enabled: root.sheet !== null
        preventStealing: true
        property real lastY: 0
        property real lastTime: 0
        property real velocity: 0
        function sceneY(mouse) { return dragArea.mapToItem(null, mouse.x, mouse.y).y }
        onPressed: (mouse) => {
            lastY = sceneY(mouse)
            lastTime = Date.now()
            velocity = 0
        }
        onPositionChanged: (mouse) => {
            const y = sceneY(mouse)
            const now = Date.now()
            const dt = Math.max(1, now - lastTime)
            velocity = 0.6 * velocity + 0.4 * ((y - lastY) * 1000 / dt)
            root.sheet.dragBy(y - lastY)
            lastY = y
            lastTime = now
        }
        onReleased: root.sheet.dragEnd(Date.now() - lastTime > 120 ? 0 : velocity)
        onCanceled: root.sheet.dragEnd(0)
    }

    Rectangle {
        id: handle
        objectName: "sheetHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 36
        height: 4
        radius: 2
        color: Theme.white20
    }

    Item {
        id: header
        y: handle.y + handle.height + 4
        width: parent.width
        height: Math.max(48, titleText.implicitHeight + 8)
        AppText {
            id: titleText
            objectName: "sheetTitle"
            anchors.verticalCenter: parent.verticalCenter
            x: root.trailing ? 48 : 16
            width: parent.width - 2 * x
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            style: Theme.Title
            font.weight: Font.Bold
        }
        AppSlot {
            objectName: "sheetTrailing"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            item: root.trailing
        }
    }

    ScrollBottomFade {
        id: fade
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        fadeHeight: 36
        flickable: root.body !== null ? root.bodyFlickable : flick
        clip: true

        Flickable {
            id: flick
            objectName: "sheetFlickable"
            visible: root.body === null
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + root.topInset + root.bottomInset
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: column
                x: root.sideInset
                y: root.topInset
                width: flick.width - 2 * root.sideInset
                spacing: root.spacing
            }
        }
        AppSlot {
            objectName: "sheetBody"
            anchors.fill: parent
            fill: true
            item: root.body
        }
    }
}
