import QtQuick
import Orva

// The premium offer for users without membership; only its "Upgrade" button reacts.
GlassCard {
    id: root
    objectName: "premiumCard"
    signal upgrade()
    radius: 16
    padding: 12
    implicitHeight: Math.max(38, texts.implicitHeight, button.height) + 24

    Rectangle {
        id: crown
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        radius: 19
        border.width: 1
        border.color: Theme.accent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.white20 }
            GradientStop { position: 1.0; color: Theme.white00 }
        }
        Image {
            anchors.centerIn: parent
            source: "qrc:/Orva/assets/icons/home/ic_crown.svg"
            sourceSize.width: 44
            sourceSize.height: 44
            width: 22
            height: 22
        }
    }
    Column {
        id: texts
        anchors.left: crown.right
        anchors.leftMargin: 12
        anchors.right: button.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        AppText {
            width: parent.width
            text: qsTr("Premium Nodes")
            color: Theme.textPrimary
            style: Theme.Subtitle
            font.bold: true
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            text: qsTr("Global high-speed nodes · lower latency")
            color: Theme.white50
            style: Theme.Label
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Rectangle {
        id: button
        objectName: "upgradeButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: upgradeText.implicitWidth + 28
        height: upgradeText.implicitHeight + 12
        radius: 16
        color: Theme.accent
        AppText {
            id: upgradeText
            anchors.centerIn: parent
            text: qsTr("Upgrade")
            color: Theme.black
            style: Theme.Small
            font.bold: true
        }
        HoverOverlay { radius: 16 }
        MouseArea { anchors.fill: parent; onClicked: root.upgrade() }
    }
}
