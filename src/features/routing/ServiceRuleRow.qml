import QtQuick
import Orva

// One service of the routing catalog: its icon (web addresses only; anything else shows a globe),
// its name as plain text, an "Unavailable" badge when it cannot be routed, and the Proxy / Direct
// toggle (inert and faded for services that cannot be routed).
Item {
    id: root
    property string key
    property string name
    property string icon
    property bool available: true
    property int currentMode: RuleMode.Proxy
    property bool showDivider: false
    signal modeChosen(int mode)
    height: 60

    Rectangle {
        visible: root.showDivider
        x: 16 + 32 + 12
        width: parent.width - x
        height: 1
        color: Theme.white06
    }

    Item {
        id: iconBox
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        opacity: root.available ? 1 : Theme.lockedOpacity
        Rectangle { anchors.fill: parent; radius: 8; color: Theme.white06 }
        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 4
            source: Kit.isWebImageUrl(root.icon) ? root.icon : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize.width: 48
            sourceSize.height: 48
            visible: status === Image.Ready
        }
        Icon {
            anchors.centerIn: parent
            visible: picture.status !== Image.Ready
            glyph: Icons.globe
            size: 20
            color: Theme.textSecondary
        }
    }

    Column {
        anchors.left: iconBox.right
        anchors.leftMargin: 12
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        opacity: root.available ? 1 : Theme.lockedOpacity
        AppText {
            objectName: "serviceName"
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.textPrimary
            style: Theme.BodyLarge
            font.weight: Font.DemiBold
        }
        Rectangle {
            objectName: "unavailableBadge"
            visible: !root.available
            width: badgeText.implicitWidth + 12
            height: badgeText.implicitHeight + 4
            radius: height / 2
            color: Theme.alpha(Theme.warning, Theme.badgeTint)
            border.width: 1
            border.color: Theme.alpha(Theme.warning, Theme.outlineTint)
            AppText { id: badgeText; anchors.centerIn: parent; text: qsTr("Unavailable"); color: Theme.warning; style: Theme.Caption }
        }
    }

    Rectangle {
        id: toggle
        objectName: "modeToggle"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        readonly property real segment: Math.max(proxyLabel.implicitWidth, directLabel.implicitWidth) + 20
        width: segment * 2 + 4
        height: 32
        radius: 10
        color: Theme.white05
        opacity: root.available ? 1 : Theme.mutedOpacity
        Rectangle {
            x: 2 + (root.currentMode === RuleMode.Direct ? toggle.segment : 0)
            y: 2
            width: toggle.segment
            height: parent.height - 4
            radius: 8
            color: Theme.accent
            Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        }
        Item {
            objectName: "routing-mode-" + root.key + "-proxy"
            x: 2
            width: toggle.segment
            height: parent.height
            AppText {
                id: proxyLabel
                anchors.centerIn: parent
                text: qsTr("Proxy")
                color: root.currentMode === RuleMode.Direct ? Theme.textSecondary : Theme.black
                style: Theme.Label
                font.weight: Font.DemiBold
            }
            MouseArea { anchors.fill: parent; enabled: root.available; onClicked: root.modeChosen(RuleMode.Proxy) }
        }
        Item {
            objectName: "routing-mode-" + root.key + "-direct"
            x: 2 + toggle.segment
            width: toggle.segment
            height: parent.height
            AppText {
                id: directLabel
                anchors.centerIn: parent
                text: qsTr("Direct")
                color: root.currentMode === RuleMode.Direct ? Theme.black : Theme.textSecondary
                style: Theme.Label
                font.weight: Font.DemiBold
            }
            MouseArea { anchors.fill: parent; enabled: root.available; onClicked: root.modeChosen(RuleMode.Direct) }
        }
    }
}
