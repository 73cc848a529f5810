import QtQuick
import Orva

// The local proxy screen ("/proxy-info"): where other apps reach the VPN core's mixed proxy, with
// copy buttons and the Telegram set-up steps. It follows the connection state.
Item {
    id: root
    objectName: "proxyInfoPage"
    readonly property bool running: ConnectCubit.status === ConnectStatus.Connected
    // Re-read from the cached configuration on every connection change.
    readonly property localProxyEndpoint endpoint: { root.running; return AccountTools.localProxy() }

    function copy(text) {
        AccountTools.copyText(text)
        AppToast.success(qsTr("Copied"))
    }

    SharedAppBar {
        id: bar
        title: qsTr("Local proxy")
        showBack: true
    }

    component ValueRow: Item {
        id: row
        property string label
        property string value
        property string copyValue
        signal copyRequested()
        width: parent ? parent.width : 300
        height: 52
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            color: Theme.white55
            font.family: Theme.fontFamily
            style: Theme.Body
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            AppText {
                objectName: "value"
                anchors.verticalCenter: parent.verticalCenter
                text: row.value
                color: Theme.white
                font.family: Theme.fontFamily
                style: Theme.Body
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
            SquareIconButton {
                objectName: "copyButton"
                visible: row.copyValue !== ""
                glyph: AccountIcons.copy
                iconSize: 16
                onTapped: row.copyRequested()
            }
        }
    }

    component Hairline: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.white07
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24
            width: scroller.width - 48
            spacing: 16

            GlassCard {
                objectName: "statusBanner"
                width: parent.width
                height: 52
                radius: 12
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    spacing: 10
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: root.running ? Theme.accent : Theme.warning
                    }
                    AppText {
                        objectName: "statusText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.running ? qsTr("Proxy is running")
                                           : qsTr("VPN disconnected — this proxy isn't listening right now")
                        color: root.running ? Theme.white : Theme.warning
                        font.family: Theme.fontFamily
                        style: Theme.Body
                    }
                }
            }

            GlassCard {
                width: parent.width
                height: details.height
                radius: 12
                Column {
                    id: details
                    width: parent.width
                    ValueRow { objectName: "typeRow"; label: qsTr("Type"); value: "SOCKS5 / HTTP" }
                    Hairline {}
                    ValueRow {
                        objectName: "serverRow"
                        label: qsTr("Server")
                        value: root.endpoint.proxyHost
                        copyValue: root.endpoint.proxyHost
                        onCopyRequested: root.copy(copyValue)
                    }
                    Hairline {}
                    ValueRow {
                        objectName: "portRow"
                        label: qsTr("Port")
                        value: String(root.endpoint.port)
                        copyValue: String(root.endpoint.port)
                        onCopyRequested: root.copy(copyValue)
                    }
                    Hairline {}
                    ValueRow { label: qsTr("Username / Password"); value: qsTr("Not required") }
                }
            }

            GlassCard {
                objectName: "copyAllButton"
                width: parent.width
                height: 50
                radius: 12
                tappable: true
                onTapped: root.copy(root.endpoint.authority)
                AppText {
                    anchors.centerIn: parent
                    text: qsTr("Copy server and port")
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    style: Theme.BodyLarge
                    font.weight: Font.DemiBold
                }
            }

            Column {
                objectName: "telegramSteps"
                width: parent.width
                spacing: 12
                AppText {
                    text: qsTr("Set it up in Telegram")
                    color: Theme.white
                    font.family: Theme.fontFamily
                    style: Theme.Subtitle
                    font.weight: Font.Bold
                }
                Repeater {
                    model: [
                        qsTr("Open Telegram → Settings → Advanced → Proxy Settings (called Connection type on Windows)."),
                        qsTr("Click Add Proxy and pick SOCKS5."),
                        qsTr("Paste the server and port above; leave username and password empty."),
                        qsTr("Save, then switch the proxy on — turn on Use for Calls if you want calls tunnelled too.")
                    ]
                    delegate: Row {
                        id: stepRow
                        required property var modelData
                        required property int index
                        width: parent.width
                        spacing: 12
                        Rectangle {
                            width: 24
                            height: 24
                            radius: 12
                            color: Theme.alpha(Theme.accent, Theme.iconPlateTint)
                            AppText {
                                anchors.centerIn: parent
                                text: stepRow.index + 1
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                style: Theme.Small
                                font.weight: Font.Bold
                            }
                        }
                        AppText {
                            width: parent.width - 36
                            text: stepRow.modelData
                            color: Theme.white75
                            font.family: Theme.fontFamily
                            style: Theme.Body
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }
}
