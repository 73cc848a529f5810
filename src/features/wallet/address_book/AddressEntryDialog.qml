import QtQuick
import Orva

// Adds a saved address or edits one; when editing only the label can change. Modal: a tap beside
// it does not close it. Saving runs through the page's holder; the holder reloads by itself.
Item {
    id: root
    objectName: "addressEntryDialog"
    property AddressBookCubit cubit: null
    property var existing: null
    readonly property bool editing: existing !== null && existing !== undefined
    property var networks: WalletScreens.knownNetworks()
    property var tokens: WalletScreens.knownTokens()
    property string chosenNetwork: ""
    property string chosenToken: "USDT"
    property string labelError: ""
    property string addressError: ""
    property string networkError: ""
    property var life: ({ alive: true })
    visible: false

    function open() {
        if (editing) {
            labelField.text = existing.label || ""
            addressField.text = existing.address || ""
            chosenNetwork = existing.network || ""
            networkField.text = chosenNetwork
            if (existing.token)
                chosenToken = existing.token
        } else if (networks.length > 0) {
            chosenNetwork = networks[0].id
        }
        visible = true
        labelField.field.forceActiveFocus()
    }
    function close() {
        life.alive = false
        destroy()
    }
    function networkLabel(id) {
        if (!id) return ""
        for (let i = 0; i < networks.length; ++i) {
            if (networks[i].id === id && networks[i].name !== "")
                return networks[i].name
        }
        return id.toUpperCase()
    }
    function pick(title, options, withIcons, apply) {
        const component = Qt.createComponent("../widgets/OptionSheet.qml")
        const life = root.life
        Overlays.showAppSheet(component, { title: title, options: options, withIcons: withIcons }, true)
            .then(function (index) {
                if (life.alive && index !== undefined && index !== null)
                    apply(index)
            })
    }
    function submit() {
        const label = labelField.text.trim()
        const address = addressField.text.trim()
        const network = networks.length > 0 ? chosenNetwork : networkField.text.trim()
        labelError = label === "" ? qsTr("Please enter a label") : ""
        addressError = address === "" ? qsTr("Please enter an address") : ""
        networkError = network === "" ? qsTr("Please select a network") : ""
        if (labelError !== "" || addressError !== "" || networkError !== "")
            return
        let id = -1
        if (editing) {
            if (existing.id === undefined || existing.id === null) {
                AppToast.error(qsTr("Something went wrong"))
                return
            }
            id = existing.id
        }
        const life = root.life
        const c = root.cubit
        WalletScreens.saveAddress(c, id, address, label, network, chosenToken || "USDT").then(function (ok) {
            if (!life.alive)
                return
            if (ok) {
                root.close()
                AppToast.success(qsTr("Address saved"))
            } else {
                AppToast.error(c.hasFailure ? c.failureText : qsTr("Something went wrong"))
            }
        })
    }

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.background, Theme.backdropDeepTint) }
    MouseArea { anchors.fill: parent } // modal

    GlassCard {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 440)
        height: form.implicitHeight + 40
        radius: 20
        Rectangle { anchors.fill: parent; radius: 20; color: Theme.overlayFill; z: -1 }

        Column {
            id: form
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8

            AppText {
                objectName: "dialogTitle"
                text: root.editing ? qsTr("Edit address") : qsTr("Add address")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Title
                font.weight: Font.DemiBold
            }
            FieldCaption { text: qsTr("Label") }
            AppTextField {
                id: labelField
                objectName: "labelField"
                width: parent.width
                hint: qsTr("Label")
                field.inputMethodHints: Qt.ImhNoPredictiveText
                errorText: root.labelError
                onTextEdited: root.labelError = ""
            }
            FieldCaption { text: qsTr("Address") }
            AppTextField {
                id: addressField
                objectName: "addressInput"
                width: parent.width
                hint: qsTr("Address")
                // The address in the code face once typed; the hint stays in the interface face.
                field.font.family: addressField.text !== "" ? Theme.monoFontFamily : Theme.fontFamily
                enabled: !root.editing
                opacity: root.editing ? Theme.disabledOpacity : 1
                errorText: root.addressError
                onTextEdited: root.addressError = ""
            }
            FieldCaption { text: qsTr("Network") }
            PickerField {
                objectName: "networkPicker"
                visible: root.networks.length > 0
                text: root.chosenNetwork !== "" ? root.networkLabel(root.chosenNetwork) : qsTr("Network")
                placeholder: root.chosenNetwork === ""
                error: root.networkError !== ""
                tappable: !root.editing
                opacity: root.editing ? Theme.disabledOpacity : 1
                onTapped: root.pick(qsTr("Network"),
                                    root.networks.map(function (n) { return { title: n.label, selected: n.id === root.chosenNetwork } }), false,
                                    function (i) { root.chosenNetwork = root.networks[i].id; root.networkError = "" })
            }
            AppText {
                visible: root.networks.length > 0 && root.networkError !== ""
                text: root.networkError
                color: Theme.error
                font.family: Theme.fontFamily
                style: Theme.Small
            }
            AppTextField {
                id: networkField
                objectName: "networkInput"
                visible: root.networks.length === 0
                width: parent.width
                hint: qsTr("Network")
                enabled: !root.editing
                opacity: root.editing ? Theme.disabledOpacity : 1
                errorText: root.networkError
                onTextEdited: root.networkError = ""
            }
            FieldCaption { text: qsTr("Token") }
            PickerField {
                objectName: "tokenPicker"
                text: root.chosenToken
                tappable: !root.editing && root.tokens.length > 0
                opacity: root.editing ? Theme.disabledOpacity : 1
                onTapped: root.pick(qsTr("Token"),
                                    root.tokens.map(function (t) { return { title: t.title, subtitle: t.subtitle, symbol: t.symbol, iconUrl: t.iconUrl,
                                                                             selected: t.symbol.toUpperCase() === root.chosenToken.toUpperCase() } }), true,
                                    function (i) { if (root.tokens[i].symbol) root.chosenToken = root.tokens[i].symbol })
            }
            AppText {
                visible: root.editing
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Only the label can be changed. To edit the address, network or token, delete this entry and add a new one.")
                color: Theme.textTertiary
                font.family: Theme.fontFamily
                style: Theme.Small
            }
            Item { width: 1; height: 6 }
            Row {
                width: parent.width
                spacing: 10
                readonly property bool busy: root.cubit && root.cubit.isSubmitting
                AppOutlinedButton {
                    objectName: "dialogCancel"
                    width: (parent.width - 10) / 2
                    height: 48
                    text: qsTr("Cancel")
                    enabled: !parent.busy
                    onClicked: root.close()
                }
                AppButton {
                    objectName: "dialogSave"
                    width: (parent.width - 10) / 2
                    height: 48
                    text: qsTr("Save")
                    busy: parent.busy
                    enabled: !parent.busy
                    onClicked: root.submit()
                }
            }
        }
    }

    component FieldCaption: AppText {
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        style: Theme.Label
    }
    component PickerField: Rectangle {
        id: picker
        property string text
        property bool placeholder: false
        property bool error: false
        property bool tappable: true
        signal tapped()
        width: parent ? parent.width : 300
        height: 46
        radius: 12
        color: Theme.surface
        border.width: error ? 1.5 : 1
        border.color: error ? Theme.error : Theme.inputBorder
        AppText {
            x: 14
            width: parent.width - 50
            anchors.verticalCenter: parent.verticalCenter
            text: picker.text
            elide: Text.ElideRight
            color: picker.placeholder ? Theme.textSecondary : Theme.textPrimary
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
            textFormat: Text.PlainText
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            glyph: WalletIcons.of("chevronDown")
            size: 20
            opacity: picker.tappable ? 1 : Theme.disabledOpacity
        }
        HoverOverlay { anchors.fill: parent; radius: 12; active: picker.tappable }
        MouseArea { anchors.fill: parent; enabled: picker.tappable; onClicked: picker.tapped() }
    }
}
