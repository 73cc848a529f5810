import QtQuick
import Orva

// One history row: type, signed amount, status and time; a tap on an expandable row turns the
// chevron and fades in a framed panel with the network, hash and addresses (copyable) and, for
// completed rows, the explorer link. A row with nothing to show takes no taps and no highlight.
// A plain glass-coloured panel rather than the full glass card: long histories scroll without the
// per-row highlight shader and blur.
Rectangle {
    id: card
    objectName: "transactionCard"
    property var item: ({})
    property bool expanded: false
    readonly property bool expandable: !!item.expandable
    readonly property string network: item.network || ""
    width: parent ? parent.width : 320
    height: body.height + 24
    radius: 12
    color: Theme.glassFill
    border.width: 1
    border.color: Theme.glassBorder

    function toneColor(tone) {
        if (tone === WalletTone.Green) return Theme.accent
        if (tone === WalletTone.Red) return Theme.error
        if (tone === WalletTone.Amber) return Theme.toneAmber
        return Theme.toneGrey
    }
    function kindLabel(key, fallback) {
        switch (key) {
        case WalletTxKind.Deposit: return qsTr("Deposit")
        case WalletTxKind.Withdraw: return qsTr("Withdraw")
        case WalletTxKind.Earn: return qsTr("Earn")
        case WalletTxKind.Purchase: return qsTr("Purchase")
        case WalletTxKind.Transfer: return qsTr("Transfer")
        case WalletTxKind.Redeem: return qsTr("Redeem")
        case WalletTxKind.AdjustCredit: return qsTr("Adjustment (credit)")
        case WalletTxKind.AdjustDebit: return qsTr("Adjustment (debit)")
        case WalletTxKind.Adjust: return qsTr("Adjustment")
        case WalletTxKind.None: return qsTr("Transaction")
        }
        return fallback
    }
    function statusLabel(key, fallback) {
        switch (key) {
        case WalletTxStatus.Completed: return qsTr("Completed")
        case WalletTxStatus.Pending: return qsTr("Pending")
        case WalletTxStatus.Failed: return qsTr("Failed")
        case WalletTxStatus.None: return ""
        }
        return fallback
    }
    function toggle() {
        if (card.expandable)
            card.expanded = !card.expanded
    }
    function openExplorer() {
        UrlOpener.open(card.item.explorerUrl || "")
    }

    // Below the content, so the copy buttons and the explorer link take their own taps.
    MouseArea {
        objectName: "cardTapArea"
        anchors.fill: parent
        enabled: card.expandable
        onClicked: card.toggle()
    }

    Column {
        id: body
        x: 12
        y: 12
        width: card.width - 24
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                objectName: "txIcon"
                readonly property color tone: card.toneColor(card.item.tone)
                width: 32
                height: 32
                radius: 16
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.alpha(tone, Theme.badgeTint)
                Icon {
                    anchors.centerIn: parent
                    glyph: WalletIcons.of(card.item.icon || "")
                    size: 18
                    color: parent.tone
                }
            }
            Column {
                width: parent.width - 44 - (chevron.visible ? chevron.width + 12 : 0)
                spacing: 4
                Item {
                    width: parent.width
                    height: kind.implicitHeight
                    AppText {
                        id: kind
                        objectName: "txKind"
                        anchors.left: parent.left
                        anchors.right: amount.left
                        anchors.rightMargin: 8
                        text: card.kindLabel(card.item.kind, card.item.kindFallback)
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        style: Theme.BodyLarge
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                    AppText {
                        id: amount
                        objectName: "txAmount"
                        anchors.right: parent.right
                        text: card.item.amountLine || ""
                        color: card.item.credit ? Theme.accent : Theme.textPrimary
                        font.family: Theme.fontFamily
                        style: Theme.BodyLarge
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                }
                Item {
                    width: parent.width
                    height: statusLine.height
                    Row {
                        id: statusLine
                        anchors.left: parent.left
                        anchors.right: headerNetwork.visible ? headerNetwork.left : parent.right
                        anchors.rightMargin: headerNetwork.visible ? 8 : 0
                        height: Math.max(statusText.implicitHeight, 14)
                        spacing: 6
                        clip: true
                        Rectangle {
                            objectName: "txStatusDot"
                            width: 6
                            height: 6
                            radius: 3
                            color: card.toneColor(card.item.statusTone)
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        AppText {
                            id: statusText
                            objectName: "txStatus"
                            visible: text !== ""
                            text: card.statusLabel(card.item.status, card.item.statusFallback)
                            color: Theme.captionGrey
                            font.family: Theme.fontFamily
                            style: Theme.Small
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        AppText {
                            objectName: "txTimeSeparator"
                            visible: !!card.item.time
                            text: "｜"
                            color: Theme.captionGrey
                            font.family: Theme.fontFamily
                            style: Theme.Small
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        AppText {
                            objectName: "txTime"
                            visible: !!card.item.time
                            text: card.item.time || ""
                            color: Theme.captionGrey
                            font.family: Theme.fontFamily
                            style: Theme.Small
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    // The details name the network themselves, so the header drops it while open.
                    AppText {
                        id: headerNetwork
                        objectName: "txNetwork"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !card.expanded && card.network !== ""
                        text: card.network.toUpperCase()
                        color: Theme.captionGrey
                        font.family: Theme.fontFamily
                        style: Theme.Small
                        textFormat: Text.PlainText
                    }
                }
            }
            Icon {
                id: chevron
                objectName: "txChevron"
                visible: card.expandable
                glyph: WalletIcons.of("chevronDown")
                size: 20
                color: Theme.alpha(Theme.textPrimary, Theme.faintIconTint)
                anchors.verticalCenter: parent.verticalCenter
                rotation: card.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.InOutCubic } }
            }
        }

        // The details cross-fade in and out while their height eases open and shut.
        Item {
            id: detailsArea
            width: parent.width
            height: card.expanded ? panel.height + 12 : 0
            opacity: card.expanded ? 1 : 0
            visible: height > 0
            clip: true
            Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutCubic } }
            Behavior on opacity { NumberAnimation { duration: 200 } }
            Rectangle {
                id: panel
                objectName: "txDetails"
                y: 12
                width: parent.width
                height: details.implicitHeight + 20
                radius: 10
                color: Theme.alpha(Theme.textPrimary, Theme.insetTint)
                border.width: 1
                border.color: Theme.alpha(Theme.textPrimary, Theme.insetBorderTint)
                Column {
                    id: details
                    x: 12
                    y: 10
                    width: parent.width - 24
                    spacing: 8
                    DetailRow {
                        objectName: "detailNetwork"
                        visible: card.network !== ""
                        label: qsTr("Network")
                        value: card.network.toUpperCase()
                    }
                    DetailRow {
                        objectName: "detailHash"
                        visible: !!card.item.txHash
                        label: qsTr("Tx hash")
                        value: WalletViewLogic.shortenDetail(card.item.txHash || "")
                        copyValue: card.item.txHash || ""
                    }
                    DetailRow {
                        objectName: "detailTo"
                        visible: !!card.item.toAddress
                        label: qsTr("To")
                        value: WalletViewLogic.shortenDetail(card.item.toAddress || "")
                        copyValue: card.item.toAddress || ""
                    }
                    DetailRow {
                        objectName: "detailFrom"
                        visible: !!card.item.fromAddress
                        label: qsTr("From")
                        value: WalletViewLogic.shortenDetail(card.item.fromAddress || "")
                        copyValue: card.item.fromAddress || ""
                    }
                    Rectangle {
                        objectName: "explorerLink"
                        visible: !!card.item.explorerUrl
                        width: parent.width
                        height: 36
                        radius: 10
                        color: Theme.alpha(Theme.accent, Theme.linkButtonTint)
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            Icon {
                                glyph: WalletIcons.of("openInNew")
                                size: 16
                                color: Theme.accent
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            AppText {
                                text: qsTr("View on explorer")
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                style: Theme.Label
                                font.weight: Font.DemiBold
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: card.openExplorer()
                        }
                        HoverOverlay { radius: 10 }
                    }
                }
            }
        }
    }

    HoverOverlay {
        objectName: "cardHover"
        radius: card.radius
        visible: card.expandable
    }

    Rectangle {
        objectName: "cardDivider"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        height: 0.5
        color: Theme.alpha(Theme.textPrimary, Theme.hairlineTint)
    }

    component DetailRow: Item {
        id: row
        property string label
        property string value
        property string copyValue
        width: parent ? parent.width : 300
        height: 24
        AppText {
            anchors.left: parent.left
            anchors.right: valueRow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            elide: Text.ElideRight
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            style: Theme.Label
        }
        Row {
            id: valueRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppText {
                objectName: "detailValue"
                text: row.value
                color: Theme.textPrimary
                // Hashes and addresses in the code face, so "0x" reads as typed.
                font.family: row.copyValue !== "" ? Theme.monoFontFamily : Theme.fontFamily
                style: Theme.Label
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                objectName: "copyDetail"
                visible: row.copyValue !== ""
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                function copy() {
                    ShareSheet.copy(row.copyValue)
                    AppToast.success(qsTr("Address copied"))
                }
                Icon {
                    anchors.centerIn: parent
                    glyph: WalletIcons.of("copy")
                    size: 16
                    color: Theme.alpha(Theme.textPrimary, Theme.faintIconTint)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.copy()
                }
                HoverOverlay { radius: 6 }
            }
        }
    }
}
