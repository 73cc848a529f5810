import QtQuick
import Orva

// The standard page app bar, 56 px high and transparent: a back button at the left when `showBack`
// is set and the router can go back, a centred title (`titleItem` wins over `title`) and the
// `actions` at the right.
//   SharedAppBar { title: qsTr("Settings"); showBack: true; actions: [ AppBarIconButton {...} ] }
// `leading` (in place of the back button) and `titleItem` are items written where the bar is used.
Item {
    id: root
    objectName: "sharedAppBar"
    property string title
    property Item titleItem: null
    property bool showBack: true
    property Item leading: null
    property alias actions: actionsRow.children
    // Whether the page can be left backwards; follows the router unless set.
    property bool canGoBack: typeof AppRouter !== "undefined" && AppRouter && AppRouter.canPop !== undefined
                             ? AppRouter.canPop : false
    // See AppBackButton.leaveGuard.
    property var leaveGuard: null
    signal backRequested()
    width: parent ? parent.width : 900
    height: 56

    Item {
        id: lead
        width: leadSlot.filled || back.visible ? 64 : 0
        height: parent.height
        AppBackButton {
            id: back
            objectName: "appBackButton"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showBack && root.canGoBack && root.leading === null
            leaveGuard: root.leaveGuard
            onBackRequested: root.backRequested()
        }
        AppSlot {
            id: leadSlot
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            item: root.leading
        }
    }

    AppSlot {
        anchors.centerIn: parent
        item: root.titleItem
    }
    AppText {
        objectName: "appBarTitle"
        anchors.centerIn: parent
        visible: root.titleItem === null && root.title !== ""
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(lead.width, actionsRow.width) - 16)
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textPrimary
        style: Theme.TitleLarge
        font.weight: Font.DemiBold
    }

    Row {
        id: actionsRow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
