import QtQuick
import Orva

// "Premium" or "Standard" in a green-framed pill; nothing until the profile has loaded.
Item {
    id: root
    objectName: "membershipBadge"
    property bool profileLoaded: false
    property bool premium: false
    visible: profileLoaded
    implicitWidth: profileLoaded ? row.implicitWidth + 20 : 0
    implicitHeight: profileLoaded ? row.implicitHeight + 10 : 0

    Rectangle {
        anchors.fill: parent
        radius: 42
        color: Theme.alpha(Theme.accent, Theme.membershipTint)
        border.width: 1
        border.color: Theme.alpha(Theme.accent, Theme.outlineTint)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/Orva/assets/icons/home/ic_crown.svg"
            sourceSize.width: 28
            sourceSize.height: 28
            width: 14
            height: 14
        }
        AppText {
            objectName: "membershipText"
            text: root.premium ? qsTr("Premium") : qsTr("Standard")
            color: Theme.textPrimary
            style: Theme.Body
            font.bold: true
        }
    }
}
