import QtQuick
import Orva

// One row of a token's history list: a day heading or a transaction card, as the row's record
// says; only the one it needs is made. The page gives the heading's text (it names the days).
Loader {
    id: row
    required property var record
    property string headingText

    sourceComponent: record.heading ? headingRow : cardRow

    Component {
        id: headingRow
        AppText {
            readonly property WalletHistoryRow row: parent as WalletHistoryRow
            objectName: "dayHeading"
            text: row ? row.headingText : ""
            topPadding: 6
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Label
            font.weight: Font.DemiBold
        }
    }
    Component {
        id: cardRow
        WalletTransactionCard {
            readonly property WalletHistoryRow row: parent as WalletHistoryRow
            item: row ? row.record : ({})
        }
    }
}
