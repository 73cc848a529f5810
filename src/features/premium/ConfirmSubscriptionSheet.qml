import QtQuick
import Orva

// "Confirm Subscription": plan, method and amount before the order is created. Closes with true
// ("Create Order") or false ("Cancel").
AppSheetContainer {
    id: root
    objectName: "confirmSubscriptionSheet"
    title: qsTr("Confirm Subscription")
    property PremiumCubit cubit: null
    signal done(var result)

    Column {
        width: parent ? parent.width : 0
        spacing: 14
        AppText {
            width: parent.width
            text: qsTr("You will be redirected to a secure payment page. The order is valid for 15 minutes.")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Label
            wrapMode: Text.Wrap
        }
        // A plain inset panel: a second glass highlight over the sheet's own washed the grey labels out.
        Rectangle {
            objectName: "summaryPanel"
            width: parent.width
            height: rows.implicitHeight + 24
            radius: 16
            color: Theme.alpha(Theme.pageBase, Theme.summaryPanelTint)
            border.color: Theme.glassBorder
            border.width: 1
            Column {
                id: rows
                x: 14
                y: 12
                width: parent.width - 28
                spacing: 10
                OrderInfoRow { label: qsTr("Billing Period"); value: root.cubit ? root.cubit.selectedPlanLabel : "" }
                OrderInfoRow {
                    label: qsTr("Payment method")
                    value: root.cubit && root.cubit.cryptoDisplayName.length > 0 ? root.cubit.cryptoDisplayName : qsTr("Crypto (USDT)")
                }
                OrderInfoRow {
                    label: qsTr("USDT amount")
                    trailing: AppText {
                        text: (root.cubit ? root.cubit.selectedPriceUsdt : "0") + " USDT"
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        style: Theme.Label
                        font.weight: Font.Bold
                    }
                }
            }
        }
        Row {
            width: parent.width
            spacing: 10
            AppOutlinedButton {
                objectName: "sheetCancel"
                width: (parent.width - 10) / 3
                height: 48
                text: qsTr("Cancel")
                onClicked: root.done(false)
            }
            AppButton {
                objectName: "createOrderButton"
                width: (parent.width - 10) * 2 / 3
                height: 48
                text: qsTr("Create Order")
                onClicked: root.done(true)
            }
        }
    }
}
