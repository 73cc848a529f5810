import QtQuick
import Orva

// "/staking/transfer": moves staking earnings (at least 0.01 ORVA, at most the earnings balance)
// into the ORVA wallet. The balance and the price are loaded on open; "Confirm Transfer" waits for
// the balance. Without a price the rate reads "--" and no estimate is shown.
Item {
    id: root
    objectName: "transferPage"
    readonly property TransferCubit cubit: StakingScreens.transfer(root)
    property bool leaving: false

    Connections {
        target: root.cubit
        function onStateChanged() {
            const c = root.cubit
            if (c.isSuccess) {
                if (root.leaving)
                    return
                root.leaving = true
                StakingScreens.reloadStakingAfterMutation()
                AppRouter.replace("/staking/transfer-success", StakingRouteValues.transferSuccess(c.amountText))
            } else if (c.hasError) {
                AppToast.error(c.errorText)
                c.clearError()
            } else if (c.validationError === TransferValidation.InsufficientBalance) {
                AppToast.error(qsTr("Insufficient balance"))
                c.clearValidationError()
            } else if (c.validationError === TransferValidation.InvalidAmount) {
                AppToast.error(qsTr("Minimum 0.01 ORVA"))
                c.clearValidationError()
            }
        }
    }

    component DirectionCard: GlassCard {
        id: card
        property string label
        property string value
        height: 56
        radius: 14
        AppText {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: card.label
            color: Theme.textSecondary
        }
        AppText {
            anchors.centerIn: parent
            text: card.value
            style: Theme.Subtitle
            font.weight: Font.DemiBold
        }
    }

    SharedAppBar {
        id: bar
        title: qsTr("Transfer")
        showBack: true
    }

    MouseArea {
        // A tap outside the field takes the keyboard focus away.
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 40
        clip: true
        Column {
            id: column
            y: 8
            width: Math.min(parent.width - 48, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            DirectionCard { objectName: "fromCard"; width: parent.width; label: qsTr("From"); value: qsTr("Staking") }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: Icons.arrowDown
                size: 26
                color: Theme.accent
            }
            DirectionCard { objectName: "toCard"; width: parent.width; label: qsTr("To"); value: qsTr("ORVA Wallet") }
            AppText {
                topPadding: 6
                text: qsTr("ORVA Amount")
                style: Theme.Subtitle
                font.weight: Font.DemiBold
            }
            GlassCard {
                width: parent.width
                height: 56
                radius: 14
                TextInput {
                    id: field
                    objectName: "amountField"
                    property string accepted: ""
                    x: 16
                    width: parent.width - 32 - maxButton.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.subtitleSize
                    selectByMouse: true
                    clip: true
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextEdited: {
                        const next = root.cubit.filterInput(accepted, text)
                        if (next !== text) {
                            const at = Math.min(cursorPosition, next.length)
                            text = next
                            cursorPosition = at
                        }
                        accepted = text
                        root.cubit.updateAmountText(text)
                    }
                    onAccepted: focus = false
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.text.length === 0
                        text: "0.00 ORVA"
                        style: Theme.Subtitle
                        color: Theme.textTertiary
                    }
                }
                AppText {
                    id: maxButton
                    objectName: "maxButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Max")
                    color: Theme.accent
                    font.weight: Font.DemiBold
                    signal clicked()
                    onClicked: {
                        field.text = root.cubit.applyMax()
                        field.accepted = field.text
                    }
                    HoverOverlay { radius: 6 }
                    MouseArea { anchors.fill: parent; onClicked: maxButton.clicked() }
                }
            }
            Item {
                width: parent.width
                height: minimum.implicitHeight
                AppText {
                    id: minimum
                    objectName: "minimumHint"
                    text: qsTr("Minimum 0.01 ORVA")
                    style: Theme.Small
                    color: root.cubit.belowMinimum ? Theme.error : Theme.textSecondary
                }
                AppText {
                    objectName: "balanceLine"
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, parent.width - minimum.width - 12)
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: qsTr("Staking balance: ") + root.cubit.balanceText
                    textFormat: Text.PlainText
                    style: Theme.Small
                    color: Theme.textSecondary
                }
            }
            Item {
                width: parent.width
                height: priceLabel.implicitHeight
                AppText {
                    id: priceLabel
                    text: qsTr("Current Price")
                    color: Theme.textSecondary
                }
                AppText {
                    objectName: "priceLine"
                    anchors.right: parent.right
                    text: root.cubit.hasPrice ? "1 ORVA ≈ " + root.cubit.priceText + " USDT" : "1 ORVA ≈ --"
                    textFormat: Text.PlainText
                }
            }
            AppText {
                objectName: "estimateLine"
                anchors.right: parent.right
                visible: root.cubit.hasPrice
                text: "≈ " + root.cubit.estimateText + " USDT"
                textFormat: Text.PlainText
                color: Theme.textSecondary
            }
            AppButton {
                objectName: "confirmTransferButton"
                width: parent.width
                height: 52
                text: qsTr("Confirm Transfer")
                enabled: root.cubit.canConfirm
                busy: root.cubit.isTransferring
                ringWhenBusy: true
                busyColor: Theme.pageBase
                onClicked: root.cubit.confirm()
            }
        }
    }
}
