import QtQuick
import Orva

// The deposit screen ("/deposit", optional "network"): token and network choice, the deposit
// address with its QR code, copy and share.
Item {
    id: root
    objectName: "depositPage"
    property string network: ""
    readonly property DepositCubit cubit: WalletScreens.deposit(root, network)

    function copyAddress() {
        if (!cubit || cubit.address === "")
            return
        ShareSheet.copy(cubit.address)
        AppToast.success(qsTr("Address copied"))
    }
    function shareAddress() {
        if (!cubit || cubit.address === "")
            return
        //: %1 token symbol, %2 network label; the address follows on the next line
        const text = Kit.fill(qsTr("My %1 (%2) deposit address:"), [cubit.selectedSymbol, cubit.shareLabel]) + "\n" + cubit.address
        if (ShareSheet.share(text))
            AppToast.success(qsTr("Address copied"))
    }

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: qsTr("Deposit")
        showBack: true
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            y: 8
            width: Math.min(scroller.width - 32, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Caption { text: qsTr("Currency") }
            TokenNetworkRow {
                objectName: "depositTokenRow"
                picker: root.cubit
                forNetwork: false
                sheetTitle: qsTr("Currency")
                showIcon: true
                iconSymbol: root.cubit ? root.cubit.selectedSymbol : ""
                iconUrl: root.cubit ? root.cubit.selectedIconUrl : ""
                label: root.cubit ? root.cubit.selectedSymbol : ""
            }
            Caption { text: qsTr("Network") }
            TokenNetworkRow {
                objectName: "depositNetworkRow"
                picker: root.cubit
                forNetwork: true
                sheetTitle: qsTr("Network")
                // No network is offered before the token is known.
                loading: root.cubit !== null && (root.cubit.tokensLoading || root.cubit.networksLoading)
                label: root.cubit && root.cubit.hasNetwork ? root.cubit.networkLabel : qsTr("Select network")
                placeholder: !(root.cubit && root.cubit.hasNetwork)
                enabledTap: root.cubit !== null && root.cubit.networkSelectable
            }

            Item { width: 1; height: 8 }

            AppProgressRing {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                visible: root.cubit && root.cubit.depositLoading
                running: visible
            }
            AppText {
                objectName: "depositError"
                width: parent.width
                visible: root.cubit && !root.cubit.depositLoading && root.cubit.hasDepositFailure
                text: root.cubit ? root.cubit.depositFailureText : ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.error
                font.family: Theme.fontFamily
                style: Theme.Body
                textFormat: Text.PlainText
            }
            Column {
                objectName: "depositAddressArea"
                width: parent.width
                spacing: 14
                visible: root.cubit && !root.cubit.depositLoading && !root.cubit.hasDepositFailure && root.cubit.hasDeposit

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 196
                    height: 196
                    radius: 14
                    color: Theme.white
                    QrCode {
                        objectName: "depositQr"
                        anchors.centerIn: parent
                        width: 180
                        height: 180
                        text: root.cubit ? root.cubit.address : ""
                    }
                }
                GlassCard {
                    width: parent.width
                    height: addressText.implicitHeight + 28
                    radius: 12
                    AppText {
                        id: addressText
                        objectName: "depositAddress"
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 28 - 32
                        text: root.cubit ? root.cubit.address : ""
                        wrapMode: Text.WrapAnywhere
                        color: Theme.textPrimary
                        font.family: Theme.monoFontFamily
                        style: Theme.Body
                        textFormat: Text.PlainText
                    }
                    Icon {
                        objectName: "copyAddress"
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: WalletIcons.of("copy")
                        size: 20
                        color: Theme.accent
                        MouseArea { anchors.fill: parent; anchors.margins: -6; cursorShape: Qt.PointingHandCursor; onClicked: root.copyAddress() }
                    }
                }
                GlassSurface {
                    width: parent.width
                    height: notice.implicitHeight + 24
                    radius: 12
                    Row {
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 10
                        Icon { glyph: WalletIcons.of("info"); size: 18; color: Theme.warning }
                        AppText {
                            id: notice
                            objectName: "depositNotice"
                            width: parent.width - 28
                            wrapMode: Text.Wrap
                            //: %1 is the token symbol
                            text: qsTr("Only send %1 to this address. Sending any other asset may result in permanent loss.").arg(root.cubit ? root.cubit.noticeToken : "")
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            style: Theme.Label
                            textFormat: Text.PlainText
                        }
                    }
                }
                AppButton {
                    objectName: "shareAddress"
                    width: parent.width
                    text: qsTr("Share")
                    onClicked: root.shareAddress()
                }
            }
        }
    }

    component Caption: AppText {
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Label
        font.weight: Font.Medium
    }
}
