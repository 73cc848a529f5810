import QtQuick
import Orva

// One staking earnings entry: its package, what it was (the service's memo or type, with the known
// kinds in the reader's language), when, and the amount (red with "-" for a transfer out).
GlassCard {
    id: row
    required property string packageNo
    required property string sourceLabel
    required property bool isTransfer
    required property int source
    required property string amountText
    required property string timeText
    objectName: "earningsRow"
    height: rowColumn.implicitHeight + 24
    radius: 14

    readonly property string shownLabel: {
        switch (source) {
        case EarningsSource.HourlyReward: return qsTr("Hourly reward")
        case EarningsSource.MiningReward: return qsTr("Mining reward")
        case EarningsSource.Redemption: return qsTr("Redemption")
        case EarningsSource.Transfer: return qsTr("Transfer to wallet")
        }
        return sourceLabel
    }

    Column {
        id: rowColumn
        x: 14
        y: 12
        width: parent.width - 28 - amount.width - 12
        spacing: 3
        AppText {
            width: parent.width
            visible: row.packageNo.length > 0
            text: qsTr("Package No.") + " #" + row.packageNo
            textFormat: Text.PlainText
            elide: Text.ElideRight
            style: Theme.Small
            color: Theme.textSecondary
        }
        AppText {
            objectName: "earningsLabel"
            width: parent.width
            visible: text.length > 0
            text: row.shownLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.weight: Font.Medium
        }
        AppText {
            width: parent.width
            visible: row.timeText.length > 0
            text: row.timeText
            textFormat: Text.PlainText
            style: Theme.Small
            color: Theme.textSecondary
            opacity: Theme.timestampOpacity
        }
    }
    AppText {
        id: amount
        objectName: "earningsAmount"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: row.amountText
        textFormat: Text.PlainText
        style: Theme.BodyLarge
        color: row.isTransfer ? Theme.error : Theme.accent
        font.weight: row.isTransfer ? Font.Normal : Font.DemiBold
    }
}
