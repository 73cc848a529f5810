import QtQuick
import Orva

// One history row: type, signed amount, status and time; a tap on an expandable row shows the
// network, hash and addresses (copyable) and, for completed rows, the explorer link.
// A plain glass-coloured panel rather than the full glass card: long histories scroll without the
// per-row glow and blur.
Rectangle {
    id: card
    property var item: ({})
    property bool expanded: false
    width: parent ? parent.width : 320
    height: body.implicitHeight + 24
    radius: 14
    color: Theme.glassFill
    border.width: 1
    border.color: Theme.glassBorder

    function toneColor(tone) {
        if (tone === "green") return Theme.accent
        if (tone === "red") return Theme.error
        if (tone === "amber") return Theme.warning
        return Theme.textSecondary
    }
    function kindLabel(key, fallback) {
        switch (key) {
        case "deposit": return qsTr("Deposit")
        case "withdraw": return qsTr("Withdraw")
        case "earn": return qsTr("Earn")
        case "purchase": return qsTr("Purchase")
        case "transfer": return qsTr("Transfer")
        case "redeem": return qsTr("Redeem")
        case "adjustCredit": return qsTr("Adjustment (credit)")
        case "adjustDebit": return qsTr("Adjustment (debit)")
        case "adjust": return qsTr("Adjustment")
        case "none": return qsTr("Transaction")
        }
        return fallback
    }
    function statusLabel(key, fallback) {
        switch (key) {
        case "completed": return qsTr("Completed")
        case "pending": return qsTr("Pending")
        case "failed": return qsTr("Failed")
        case "none": return ""
        }
        return fallback
    }

    Column {
        id: body
        x: 12
        y: 12
        width: card.width - 24
        spacing: 10
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                width: 32
                height: 32
                radius: 16
                readonly property color tone: card.toneColor(card.item.tone)
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
                Icon {
                    anchors.centerIn: parent
                    glyph: WalletIcons.of(card.item.icon || "")
                    size: 18
                    color: parent.tone
                }
            }
            Column {
                width: parent.width - 44 - (chevron.visible ? chevron.width + 8 : 0)
                spacing: 4
                Item {
                    width: parent.width
                    height: kind.implicitHeight
                    Text {
                        id: kind
                        objectName: "txKind"
                        anchors.left: parent.left
                        anchors.right: amount.left
                        anchors.rightMargin: 8
                        text: card.kindLabel(card.item.kindKey, card.item.kindFallback)
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLargeSize
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                    Text {
                        id: amount
                        objectName: "txAmount"
                        anchors.right: parent.right
                        text: card.item.amountLine || ""
                        color: card.item.credit ? Theme.accent : Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLargeSize
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                }
                Row {
                    spacing: 6
                    Rectangle {
                        width: 6
                        height: 6
                        radius: 3
                        color: card.toneColor(card.item.statusTone)
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "txStatus"
                        text: {
                            const parts = []
                            const s = card.statusLabel(card.item.statusKey, card.item.statusFallback)
                            if (s !== "") parts.push(s)
                            if (card.item.time) parts.push(card.item.time)
                            if (!card.expanded && card.item.network) parts.push(card.item.network.toUpperCase())
                            return parts.join(" · ")
                        }
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallSize
                        textFormat: Text.PlainText
                    }
                }
            }
            Icon {
                id: chevron
                visible: !!card.item.expandable
                glyph: WalletIcons.of(card.expanded ? "expandLess" : "chevronDown")
                size: 20
                color: Theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Column {
            objectName: "txDetails"
            visible: card.expanded
            width: parent.width
            spacing: 8
            DetailRow { visible: !!card.item.network; label: qsTr("Network"); value: (card.item.network || "").toUpperCase() }
            DetailRow { visible: !!card.item.txHash; label: qsTr("Tx hash"); value: WalletViewLogic.shortenDetail(card.item.txHash || ""); copyValue: card.item.txHash || "" }
            DetailRow { visible: !!card.item.toAddress; label: qsTr("To"); value: WalletViewLogic.shortenDetail(card.item.toAddress || ""); copyValue: card.item.toAddress || "" }
            DetailRow { visible: !!card.item.fromAddress; label: qsTr("From"); value: WalletViewLogic.shortenDetail(card.item.fromAddress || ""); copyValue: card.item.fromAddress || "" }
            Rectangle {
                objectName: "explorerLink"
                visible: !!card.item.explorerUrl
                width: parent.width
                height: 36
                radius: 10
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.1)
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Icon { glyph: WalletIcons.of("openInNew"); size: 16; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        text: qsTr("View on explorer")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelSize
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                HoverOverlay { anchors.fill: parent; radius: 10 }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (WalletViewLogic.isWebAddress(card.item.explorerUrl)) Qt.openUrlExternally(card.item.explorerUrl)
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        z: -1
        enabled: !!card.item.expandable
        onClicked: card.expanded = !card.expanded
    }

    component DetailRow: Item {
        id: row
        property string label
        property string value
        property string copyValue
        width: parent ? parent.width : 300
        height: 22
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelSize
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                text: row.value
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelSize
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                visible: row.copyValue !== ""
                glyph: WalletIcons.of("copy")
                size: 16
                color: Qt.rgba(1, 1, 1, 0.5)
                anchors.verticalCenter: parent.verticalCenter
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        ShareSheet.copy(row.copyValue)
                        AppToast.success(qsTr("Address copied"))
                    }
                }
            }
        }
    }
}
