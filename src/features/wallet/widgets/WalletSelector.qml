import QtQuick
import Orva

// A field-shaped row of the wallet forms: a loading row, an error row with a retry link, or a
// selector with an optional token icon, a label and a down arrow (disabled without a tap).
Rectangle {
    id: root
    property bool loading: false
    property string loadingText: qsTr("Loading…")
    property string errorText
    property string retryText: qsTr("Retry")
    property string label
    property bool placeholder: false
    property bool enabledTap: true
    property bool showIcon: false
    property string iconSymbol
    property string iconUrl
    signal tapped()
    signal retry()

    width: parent ? parent.width : 300
    height: 48
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.inputBorder

    Row {
        visible: root.loading
        anchors.verticalCenter: parent.verticalCenter
        x: 14
        spacing: 10
        AppProgressRing { width: 16; height: 16; running: root.loading; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            text: root.loadingText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Body
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item {
        visible: !root.loading && root.errorText !== ""
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        Icon {
            id: errIcon
            glyph: WalletIcons.of("error")
            size: 18
            color: Theme.error
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            anchors.left: errIcon.right
            anchors.leftMargin: 8
            anchors.right: retryLink.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.errorText
            color: Theme.error
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            style: Theme.Label
            textFormat: Text.PlainText
        }
        AppText {
            id: retryLink
            objectName: "selectorRetry"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.retryText
            color: Theme.accent
            font.family: Theme.fontFamily
            style: Theme.Body
            font.weight: Font.DemiBold
            MouseArea { anchors.fill: parent; anchors.margins: -6; cursorShape: Qt.PointingHandCursor; onClicked: root.retry() }
        }
    }
    Item {
        visible: !root.loading && root.errorText === ""
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        TokenIcon {
            id: icon
            visible: root.showIcon
            size: 24
            symbol: root.iconSymbol
            iconUrl: root.iconUrl
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            objectName: "selectorLabel"
            anchors.left: root.showIcon ? icon.right : parent.left
            anchors.leftMargin: root.showIcon ? 10 : 0
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: root.placeholder ? Theme.textSecondary : Theme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
            textFormat: Text.PlainText
        }
        Icon {
            id: arrow
            glyph: WalletIcons.of("chevronDown")
            size: 20
            opacity: root.enabledTap ? 1 : Theme.disabledOpacity
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
        HoverOverlay { anchors.fill: parent; anchors.margins: -1; radius: 12; active: root.enabledTap }
        MouseArea {
            anchors.fill: parent
            enabled: root.enabledTap
            cursorShape: root.enabledTap ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.tapped()
        }
    }
}
