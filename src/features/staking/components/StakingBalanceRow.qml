import QtQuick
import Orva

// "Deposit" on the left (opens the deposit page), the chosen token's balance on the right.
Item {
    id: row
    property string balanceText
    property string symbol
    width: parent ? parent.width : 300
    implicitHeight: Math.max(depositLink.height, balance.implicitHeight)

    Item {
        id: depositLink
        objectName: "depositLink"
        width: linkRow.implicitWidth + 8
        height: 32
        anchors.verticalCenter: parent.verticalCenter
        Row {
            id: linkRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 18; height: 18; radius: 9
                color: Theme.transparent
                border.color: Theme.accent
                border.width: 1.5
                AppText {
                    anchors.centerIn: parent
                    style: Theme.Small
                    text: "+"
                    color: Theme.accent
                    font.weight: Font.Bold
                }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                style: Theme.Body
                text: qsTr("Deposit")
                color: Theme.accent
                font.weight: Font.DemiBold
            }
        }
        HoverOverlay { anchors.fill: parent; radius: 8 }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: AppRouter.push("/deposit")
        }
    }
    AppText {
        id: balance
        objectName: "balanceText"
        anchors.right: parent.right
        anchors.left: depositLink.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        style: Theme.Body
        textFormat: Text.PlainText
        color: Theme.textSecondary
        elide: Text.ElideLeft
        text: qsTr("Your Balance") + "  " + row.balanceText + " " + row.symbol
    }
}
