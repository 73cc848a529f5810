import QtQuick
import Orva

// The withdraw screen ("/withdraw"): token, address (with network detection, paste and the
// address book), network, amount with Max, the rows and warnings, and the bottom bar with Send.
// The confirmation step and the address book open as pages of their own above this one.
Item {
    id: root
    objectName: "withdrawPage"
    property WalletCubit walletCubit: null
    readonly property WithdrawForm form: WalletScreens.withdrawForm(root)
    property Item subPage: null
    function writeAmount() {
        if (amountField.text !== form.amountText) {
            amountField.text = form.amountText
            amountField.field.cursorPosition = amountField.text.length
        }
    }
    function setAddress(text) {
        addressField.text = text
        addressField.field.cursorPosition = text.length
        form.setAddress(text)
    }
    function paste() {
        const text = ShareSheet.clipboardText().trim()
        if (text !== "")
            setAddress(text)
    }
    function openSubPage(component, props) {
        closeSubPage()
        subPage = component.createObject(root, props) as Item
        return subPage
    }
    function closeSubPage() {
        if (subPage) {
            subPage.destroy()
            subPage = null
        }
    }
    function openAddressBook() {
        const book = openSubPage(addressBookPage, { pickMode: true, network: form.hasNetwork ? form.networkId : "" }) as AddressBookPage
        book.closed.connect(root.closeSubPage)
        book.picked.connect(function (entry) {
            const address = entry.address || ""
            root.closeSubPage()
            root.setAddress(address)
        })
    }
    function send() {
        const details = form.send()
        if (!details.valid) // nothing to send: the form is not complete
            return
        forceActiveFocus()
        const confirm = openSubPage(confirmPage, { details: details }) as WithdrawConfirmPage
        confirm.closed.connect(root.closeSubPage)
        confirm.succeeded.connect(function () {
            root.closeSubPage()
            AppRouter.pop()
        })
    }

    Connections {
        target: root.form
        function onStateChanged() { root.writeAmount() }
    }

    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: qsTr("Withdraw")
        showBack: true
    }

    Flickable {
        id: scroller
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

        Column {
            id: column
            y: 8
            width: Math.min(scroller.width - 32, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Caption { text: qsTr("Token") }
            TokenNetworkRow {
                objectName: "withdrawTokenRow"
                picker: root.form
                forNetwork: false
                sheetTitle: qsTr("Token")
                showIcon: root.form && root.form.hasToken
                iconSymbol: root.form ? root.form.symbol : ""
                iconUrl: root.form ? root.form.tokenIconUrl : ""
                label: root.form && root.form.hasToken ? root.form.symbol : qsTr("Token")
                placeholder: !(root.form && root.form.hasToken)
            }

            Caption { text: qsTr("Send to") }
            Item {
                width: parent.width
                height: addressField.height
                AppTextField {
                    id: addressField
                    objectName: "addressField"
                    anchors.left: parent.left
                    anchors.right: pasteButton.left
                    anchors.rightMargin: 8
                    hint: qsTr("Recipient address")
                    // The address in the code face once typed; the hint stays in the interface face.
                    field.font.family: addressField.text !== "" ? Theme.monoFontFamily : Theme.fontFamily
                    onTextEdited: root.form.setAddress(text)
                }
                SquareButton {
                    id: pasteButton
                    objectName: "pasteButton"
                    anchors.right: bookButton.left
                    anchors.rightMargin: 8
                    glyph: WalletIcons.of("paste")
                    onTapped: root.paste()
                }
                SquareButton {
                    id: bookButton
                    objectName: "addressBookButton"
                    anchors.right: parent.right
                    glyph: WalletIcons.of("book")
                    onTapped: root.openAddressBook()
                }
            }
            Banner {
                objectName: "addressErrorBanner"
                visible: root.form && root.form.hasAddressError
                tone: Theme.error
                glyph: WalletIcons.of("error")
                //: %1 is the network's name
                text: qsTr("Invalid %1 address").arg(root.form ? root.form.addressErrorName : "")
            }
            Banner {
                objectName: "detectedBanner"
                visible: root.form && root.form.networkAutoDetected && root.form.hasNetwork
                tone: Theme.accent
                glyph: WalletIcons.of("sparkle")
                //: %1 is the network's name
                text: qsTr("%1 network detected").arg(root.form ? root.form.networkName : "")
            }

            Caption { text: qsTr("Select a network") }
            TokenNetworkRow {
                objectName: "withdrawNetworkRow"
                picker: root.form
                forNetwork: true
                sheetTitle: qsTr("Select a network")
                readonly property bool offered: root.form && root.form.networkCount > 0
                label: {
                    if (!root.form) return ""
                    if (offered)
                        return root.form.hasNetwork && root.form.networkName !== "" ? root.form.networkName : qsTr("Choose network")
                    if (!root.form.hasToken)
                        return qsTr("Select a token first")
                    //: %1 is the token symbol
                    return qsTr("No networks available for %1").arg(root.form.symbol)
                }
                placeholder: !offered || !root.form.hasNetwork
                enabledTap: offered
            }

            Caption { text: qsTr("Amount") }
            Item {
                width: parent.width
                height: amountField.height
                AppTextField {
                    id: amountField
                    objectName: "amountField"
                    anchors.left: parent.left
                    anchors.right: maxButton.left
                    anchors.rightMargin: 8
                    hint: root.form ? root.form.minimumText : ""
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextEdited: {
                        root.form.setAmount(text)
                        root.writeAmount()
                    }
                }
                AppText {
                    id: maxButton
                    objectName: "maxButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Max")
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    style: Theme.BodyLarge
                    font.weight: Font.DemiBold
                    MouseArea { anchors.fill: parent; anchors.margins: -8; cursorShape: Qt.PointingHandCursor; onClicked: root.form.startMax() }
                }
            }
            InfoRow {
                visible: root.form && root.form.hasNetwork
                label: qsTr("Minimum withdrawal")
                value: root.form ? root.form.minimumText + " " + root.form.symbol : ""
            }
            InfoRow {
                objectName: "availableRow"
                label: qsTr("Amount available")
                value: root.form ? root.form.availableText + " " + root.form.symbol : ""
                highlight: root.form && root.form.availableHighlighted
            }
            InfoRow {
                objectName: "remainingRow"
                visible: root.form && root.form.showRemaining
                label: qsTr("Remaining")
                value: root.form ? root.form.remainingText + " " + root.form.symbol : ""
            }
            Banner {
                objectName: "minimumWarning"
                visible: root.form && root.form.minimumWarning
                tone: Theme.warning
                glyph: WalletIcons.of("warning")
                //: %1 minimum amount, %2 token symbol
                text: Kit.fill(qsTr("Minimum withdrawal is %1 %2"), [root.form ? root.form.minimumText : "", root.form ? root.form.symbol : ""])
            }
            Banner {
                objectName: "balanceWarning"
                visible: root.form && root.form.balanceWarning
                tone: Theme.warning
                glyph: WalletIcons.of("warning")
                //: %1 amount plus fee, %2 token symbol, %3 available amount
                text: Kit.fill(qsTr("Insufficient balance: %1 %2 needed, %3 available"),
                              [root.form ? root.form.neededText : "", root.form ? root.form.symbol : "",
                               root.form ? root.form.availableText : ""])
            }
            Row {
                objectName: "saveCheckbox"
                spacing: 10
                Rectangle {
                    width: 20
                    height: 20
                    radius: 5
                    color: root.form && root.form.saveToAddressBook ? Theme.accent : Theme.transparent
                    border.width: 1.5
                    border.color: root.form && root.form.saveToAddressBook ? Theme.accent : Theme.textSecondary
                    Icon { anchors.centerIn: parent; visible: root.form && root.form.saveToAddressBook; glyph: WalletIcons.of("check"); size: 16; color: Theme.background }
                }
                AppText {
                    text: qsTr("Save this address to my address book")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    style: Theme.Body
                    anchors.verticalCenter: parent.verticalCenter
                }
                TapHandler { onTapped: root.form.saveToAddressBook = !root.form.saveToAddressBook }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: barColumn.implicitHeight + 28
        color: Theme.alpha(Theme.surface, Theme.bottomBarTint)
        Rectangle { width: parent.width; height: 1; color: Theme.inputBorder }
        Column {
            id: barColumn
            y: 14
            width: Math.min(parent.width - 32, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            SummaryRow {
                objectName: "receivedRow"
                label: qsTr("Amount received")
                value: root.form ? root.form.amountReceivedText + " " + root.form.symbol : ""
                valueColor: Theme.accent
            }
            Item {
                objectName: "feeRow"
                visible: root.form && root.form.ready
                width: parent.width
                height: 20
                AppText {
                    text: qsTr("Network fee")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    style: Theme.Label
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppProgressRing {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    visible: root.form && root.form.feeLoading
                    running: visible
                }
                AppText {
                    objectName: "feeValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.form && !root.form.feeLoading
                    text: root.form ? root.form.feeText + " " + root.form.feeSymbol : ""
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    style: Theme.Label
                    font.bold: true
                    textFormat: Text.PlainText
                }
            }
            SummaryRow {
                objectName: "totalRow"
                visible: root.form && root.form.showTotal
                label: qsTr("Total deduction")
                value: root.form ? root.form.totalText + " " + root.form.symbol : ""
                valueColor: Theme.textPrimary
            }
            AppButton {
                objectName: "sendButton"
                width: parent.width
                text: qsTr("Send")
                enabled: root.form && root.form.canSend
                onClicked: root.send()
            }
        }
    }

    // The sub-pages' signals are connected where they are made, in openAddressBook() and send().
    Component {
        id: confirmPage
        WithdrawConfirmPage {
            anchors.fill: parent
            z: 10
        }
    }
    Component {
        id: addressBookPage
        AddressBookPage {
            anchors.fill: parent
            z: 10
        }
    }

    component Caption: AppText {
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Label
        font.weight: Font.Medium
    }
    component SquareButton: Rectangle {
        id: sq
        property string glyph
        signal tapped()
        width: 48
        height: 48
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.inputBorder
        Icon { anchors.centerIn: parent; glyph: sq.glyph; size: 20; color: Theme.textPrimary }
        HoverOverlay { anchors.fill: parent; radius: 12 }
        MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: sq.tapped() }
    }
    component Banner: GlassSurface {
        id: banner
        property color tone
        property string glyph
        property string text
        width: parent ? parent.width : 300
        height: bannerText.implicitHeight + 20
        radius: 10
        borderColor: Theme.alpha(tone, Theme.bannerBorderTint)
        Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; glyph: banner.glyph; size: 18; color: banner.tone }
        AppText {
            id: bannerText
            x: 38
            width: parent.width - 50
            anchors.verticalCenter: parent.verticalCenter
            text: banner.text
            wrapMode: Text.Wrap
            color: banner.tone
            font.family: Theme.fontFamily
            style: Theme.Label
            textFormat: Text.PlainText
        }
    }
    component InfoRow: Item {
        id: info
        property string label
        property string value
        property bool highlight: false
        width: parent ? parent.width : 300
        height: 20
        AppText {
            text: info.label
            color: info.highlight ? Theme.error : Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Label
        }
        AppText {
            objectName: "value"
            anchors.right: parent.right
            text: info.value
            color: info.highlight ? Theme.error : Theme.textPrimary
            font.family: Theme.fontFamily
            style: Theme.Label
            textFormat: Text.PlainText
        }
    }
    component SummaryRow: Item {
        id: summary
        property string label
        property string value
        property color valueColor
        width: parent ? parent.width : 300
        height: 20
        AppText {
            text: summary.label
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Label
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            objectName: "value"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: summary.value
            color: summary.valueColor
            font.family: Theme.fontFamily
            style: Theme.Label
            font.bold: true
            textFormat: Text.PlainText
        }
    }
}
