import QtQuick
import Orva

// The withdrawal's second step, opened by the withdraw screen above itself: the e-mailed code
// is requested on opening; the summary, the 6-digit code, resend with its cooldown, and Send.
Item {
    id: root
    objectName: "withdrawConfirmPage"
    property withdrawalRoute details
    readonly property WithdrawConfirmCubit cubit: WalletScreens.withdrawConfirm(root, details)
    signal closed()
    signal succeeded()

    function errorLine() {
        if (!cubit) return ""
        switch (cubit.error) {
        case WithdrawConfirmError.NoEmail: return qsTr("Could not find your email address. Please try again later.")
        case WithdrawConfirmError.ShortCode: return qsTr("Enter the 6-digit code")
        case WithdrawConfirmError.CodeMismatch: return qsTr("This code no longer matches your withdrawal. Request a new code.")
        case WithdrawConfirmError.Failure: return cubit.failureText
        }
        return ""
    }
    function verify() {
        if (cubit && !cubit.verifying && !cubit.sendingCode)
            cubit.startVerify(codeField.text)
    }

    Connections {
        target: root.cubit
        function onCodeCleared() { codeField.text = "" }
        function onFeeChanged() {
            AppToast.warning(qsTr("Network fee changed"), qsTr("The fee was updated. Please review and submit again."))
        }
        function onSucceeded() {
            AppToast.success(qsTr("Withdrawal request submitted"))
            root.succeeded()
        }
    }

    MouseArea { anchors.fill: parent } // keeps pointer input away from the form below
    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: qsTr("Confirm withdrawal")
        showBack: true
        leaveGuard: function () { root.closed(); return false }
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
        MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

        Column {
            id: column
            y: 12
            width: Math.min(scroller.width - 32, 520)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            AppText {
                objectName: "confirmHeadline"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                //: %1 amount, %2 token symbol
                text: qsTr("You will receive %1 %2").arg(root.cubit ? root.cubit.amountText : "").arg(root.cubit ? root.cubit.token : "")
                color: Theme.accent
                font.family: Theme.fontFamily
                style: Theme.Headline
                font.bold: true
                textFormat: Text.PlainText
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                //: %1 is the network id
                text: qsTr("via %1").arg(root.cubit ? root.cubit.network : "")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Body
                textFormat: Text.PlainText
            }
            GlassCard {
                width: parent.width
                height: recipient.implicitHeight + 28
                radius: 14
                Column {
                    id: recipient
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 6
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("RECIPIENT")
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        style: Theme.Caption
                        font.letterSpacing: 1.5
                    }
                    AppText {
                        objectName: "confirmRecipient"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAnywhere
                        text: root.cubit ? root.cubit.address : ""
                        color: Theme.textPrimary
                        font.family: Theme.monoFontFamily
                        style: Theme.Body
                        textFormat: Text.PlainText
                    }
                }
            }
            GlassCard {
                width: parent.width
                height: breakdown.implicitHeight + 28
                radius: 14
                Column {
                    id: breakdown
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    BreakdownRow {
                        label: qsTr("Amount received")
                        value: root.cubit ? root.cubit.amountText + " " + root.cubit.token : ""
                        valueColor: Theme.accent
                    }
                    BreakdownRow {
                        objectName: "confirmFee"
                        label: qsTr("Network fee")
                        value: root.cubit && root.cubit.hasFee ? root.cubit.feeText + " " + root.cubit.feeSymbol : "-"
                    }
                    Rectangle { visible: root.cubit && root.cubit.showTotal; width: parent.width; height: 1; color: Theme.inputBorder }
                    BreakdownRow {
                        objectName: "confirmTotal"
                        visible: root.cubit && root.cubit.showTotal
                        label: qsTr("Total deduction")
                        value: root.cubit ? root.cubit.totalText + " " + root.cubit.token : ""
                        bold: true
                    }
                }
            }
            AppText {
                text: root.cubit && root.cubit.sendingCode ? qsTr("Sending code…") : qsTr("Enter the code sent to your email")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Body
            }
            AppTextField {
                id: codeField
                objectName: "codeField"
                width: parent.width
                hint: qsTr("6-digit code")
                // The code in the code face once typed; the hint stays in the interface face.
                field.font.family: codeField.text !== "" ? Theme.monoFontFamily : Theme.fontFamily
                maximumLength: 6
                validator: RegularExpressionValidator { regularExpression: /^[0-9]{0,6}$/ }
                inputMethodHints: Qt.ImhDigitsOnly
                enabled: !(root.cubit && root.cubit.verifying)
                errorText: root.errorLine()
                onTextEdited: if (root.cubit) root.cubit.clearError()
                onSubmitted: if (root.cubit && !root.cubit.verifying) root.cubit.startVerify(codeField.text)
            }
            AppText {
                objectName: "resendLink"
                anchors.right: parent.right
                readonly property bool ready: root.cubit && root.cubit.cooldown <= 0
                readonly property bool usable: ready && !root.cubit.sendingCode && !root.cubit.verifying
                //: %1 is a number of seconds
                text: ready ? qsTr("Resend code") : qsTr("Resend in %1s").arg(root.cubit ? root.cubit.cooldown : 0)
                color: ready ? Theme.accent : Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Body
                font.weight: Font.DemiBold
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    enabled: parent.usable
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.cubit.resend()
                }
            }
            AppButton {
                objectName: "confirmSend"
                width: parent.width
                height: 48
                text: qsTr("Send")
                busy: root.cubit && root.cubit.verifying
                enabled: root.cubit && !root.cubit.verifying && !root.cubit.sendingCode
                onClicked: root.verify()
            }
        }
    }

    component BreakdownRow: Item {
        id: row
        property string label
        property string value
        property color valueColor: Theme.textPrimary
        property bool bold: false
        width: parent ? parent.width : 300
        height: 20
        AppText {
            text: row.label
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Body
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            objectName: "value"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            color: row.valueColor
            font.family: Theme.fontFamily
            style: Theme.Body
            font.bold: row.bold
            textFormat: Text.PlainText
        }
    }
}
