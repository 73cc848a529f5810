import QtQuick
import Orva

// The page a finished payment or transfer leaves the user on: a check mark, the heading, the
// amount that moved in large type after its sign, the details on a card (the page's children, one
// row under the other) and "Done". Done and every way back lead home, never to the page that made
// the payment: the page registers itself as its route entry's leave guard.
Item {
    id: root

    property alias title: bar.title
    property bool withBackground: false
    // Set by the router when it makes the page.
    property int routeEntryId: -1

    property alias heading: headingText.text
    property alias headingName: headingText.objectName
    property alias figure: figureText.text
    property alias figureName: figureText.objectName
    property alias figureColor: figureText.color
    property alias symbol: symbolText.text

    default property alias details: rows.data

    Component.onCompleted: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, root)
    Component.onDestruction: if (routeEntryId >= 0) AppRouter.setLeaveGuard(routeEntryId, null)

    function goHome() {
        AppRouter.go("/home")
    }
    // Any way back leads home.
    function mayLeave() {
        leaveTimer.start()
        return false
    }
    // Home after the back request has returned, not in the middle of it.
    Timer {
        id: leaveTimer
        interval: 0
        onTriggered: root.goHome()
    }

    AppBackground {
        anchors.fill: parent
        visible: root.withBackground
    }

    SharedAppBar {
        id: bar
        showBack: true
        leaveGuard: root.mayLeave
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            y: 16
            width: Math.min(scroller.width - 48, 480)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112
                height: 112
                Rectangle {
                    anchors.centerIn: parent
                    width: 112; height: 112; radius: 56
                    color: Theme.alpha(Theme.accent, Theme.haloTint)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 80; height: 80; radius: 40
                    color: Theme.alpha(Theme.accent, Theme.haloCoreTint)
                    border.color: Theme.accent
                    border.width: 2
                    Icon {
                        anchors.centerIn: parent
                        glyph: Icons.checkCircle
                        size: 44
                        color: Theme.accent
                    }
                }
            }
            AppText {
                id: headingText
                objectName: "successHeading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                style: Theme.Headline
                font.weight: Font.Bold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                AppText {
                    id: figureText
                    textFormat: Text.PlainText
                    style: Theme.Display
                    font.weight: Font.Bold
                }
                AppText {
                    id: symbolText
                    anchors.baseline: figureText.baseline
                    textFormat: Text.PlainText
                    style: Theme.Label
                    color: Theme.textSecondary
                }
            }
            GlassCard {
                objectName: "detailsCard"
                width: parent.width
                height: rows.implicitHeight + 16
                radius: 16
                Column {
                    id: rows
                    x: 16
                    y: 8
                    width: parent.width - 32
                }
            }
            AppButton {
                objectName: "doneButton"
                width: parent.width
                height: 52
                text: qsTr("Done")
                onClicked: root.goHome()
            }
        }
    }
}
