import QtQuick
import Orva

// The address book ("/address-book"; also opened by the withdraw screen in pick mode, filtered to
// its network): search, add, edit, delete; in pick mode a tap hands the entry back.
Item {
    id: root
    objectName: "addressBookPage"
    property bool pickMode: false
    property string network: ""
    readonly property AddressBookCubit cubit: WalletScreens.addressBook(root)
    property string query: ""
    property var life: ({ alive: true })
    signal closed()
    signal picked(var entry)

    property var rows: []

    function refreshRows() { rows = cubit ? WalletScreens.addressRows(cubit, network, query) : [] }
    onQueryChanged: refreshRows()
    onNetworkChanged: refreshRows()
    onCubitChanged: refreshRows()
    Connections {
        target: root.cubit
        function onStateChanged() {
            root.refreshRows()
            if (!root.cubit.isLoading)
                pull.refreshing = false
        }
    }

    Component.onCompleted: WalletCubit.startEnsureRefData()
    Component.onDestruction: life.alive = false

    function openDialog(entry) {
        const life = root.life
        const c = root.cubit
        WalletScreens.ensureRefData().then(function () {
            if (!life.alive)
                return
            const dialog = entryDialog.createObject(root, { cubit: c, existing: entry || null })
            dialog.open()
        })
    }
    function tapRow(entry) {
        if (pickMode)
            picked(entry)
        else
            openDialog(entry)
    }
    function confirmDelete(entry) {
        const c = root.cubit
        const life = root.life
        Overlays.showAppDialog({
            title: qsTr("Delete"),
            message: qsTr("Are you sure you want to delete this saved address?"),
            icon: WalletIcons.of("delete"),
            actions: [
                { label: qsTr("Cancel"), popOnTap: true },
                { label: qsTr("Delete"), popOnTap: true, isDestructive: true,
                  onPressed: function () {
                      if (entry.id === undefined || entry.id === null)
                          return
                      WalletScreens.deleteAddress(c, entry.id).then(function (ok) {
                          if (ok)
                              AppToast.success(qsTr("Address deleted"))
                          else
                              AppToast.error(life.alive && c.hasFailure ? c.failureText : qsTr("Something went wrong"))
                      })
                  } }
            ]
        })
    }

    MouseArea { anchors.fill: parent } // a page above another takes the pointer
    AppBackground { anchors.fill: parent }

    SharedAppBar {
        id: bar
        title: qsTr("Address book")
        showBack: true
        leaveGuard: function () {
            if (root.pickMode) {
                root.closed()
                return false
            }
            return true
        }
        actions: [
            AppBarIconButton {
                objectName: "addAddress"
                glyph: WalletIcons.of("add")
                tooltip: qsTr("Add address")
                onTapped: root.openDialog(null)
            }
        ]
    }

    AppTextField {
        id: search
        objectName: "addressSearch"
        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 640)
        hint: qsTr("Search by label or address")
        field.inputMethodHints: Qt.ImhNoPredictiveText
        suffix: Icon { glyph: WalletIcons.of("search"); size: 20; color: Theme.textSecondary }
        onTextChanged: {
            const q = text.trim()
            if (q !== root.query)
                root.query = q
        }
    }

    Item {
        id: area
        anchors.top: search.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 640)

        readonly property bool hasEntries: root.cubit && root.cubit.count > 0

        AppProgressRing {
            objectName: "addressSpinner"
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: root.cubit && root.cubit.isLoading && !area.hasEntries
            running: visible
        }
        Column {
            objectName: "addressError"
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 10
            visible: root.cubit && !root.cubit.isLoading && root.cubit.hasFailure && !area.hasEntries
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.cubit ? root.cubit.failureText : ""
                color: Theme.error
                font.family: Theme.fontFamily
                style: Theme.Body
                textFormat: Text.PlainText
            }
            AppText {
                objectName: "addressRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Retry")
                color: Theme.accent
                font.family: Theme.fontFamily
                style: Theme.Body
                font.weight: Font.DemiBold
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.cubit.reload() }
            }
        }
        AppText {
            objectName: "addressEmpty"
            anchors.centerIn: parent
            visible: root.cubit && !(root.cubit.isLoading && !area.hasEntries)
                     && !(root.cubit.hasFailure && !area.hasEntries) && root.rows.length === 0
            text: qsTr("No saved addresses yet")
            color: Theme.textTertiary
            font.family: Theme.fontFamily
            style: Theme.Body
        }
        // Shown over "No saved addresses yet" as well, so that it can be pulled to refresh too.
        ListView {
            id: list
            objectName: "addressList"
            anchors.fill: parent
            visible: root.cubit !== null && !(root.cubit.isLoading && !area.hasEntries)
                     && !(root.cubit.hasFailure && !area.hasEntries)
            clip: true
            spacing: 8
            boundsBehavior: Flickable.DragAndOvershootBounds
            flickableDirection: Flickable.VerticalFlick
            model: root.rows
            delegate: GlassCard {
                id: addressRow
                required property var modelData
                // The list sits in `area`, on this page.
                readonly property AddressBookPage page: ListView.view.parent.parent as AddressBookPage
                objectName: "addressRow"
                width: ListView.view.width
                height: 64
                radius: 14
                property var entry: modelData
                TokenIcon {
                    id: badge
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    size: 32
                    symbol: addressRow.modelData.token
                    iconUrl: ""
                }
                Column {
                    anchors.left: badge.right
                    anchors.leftMargin: 12
                    anchors.right: chip.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    AppText {
                        objectName: "addressLabel"
                        width: parent.width
                        text: addressRow.modelData.label !== "" ? addressRow.modelData.label : "--"
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        style: Theme.BodyLarge
                        font.bold: true
                        textFormat: Text.PlainText
                    }
                    AppText {
                        objectName: "addressShort"
                        width: parent.width
                        text: addressRow.modelData.shortAddress
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font.family: Theme.monoFontFamily
                        style: Theme.Small
                        textFormat: Text.PlainText
                    }
                }
                Rectangle {
                    id: chip
                    anchors.right: editButton.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    visible: addressRow.modelData.network !== ""
                    width: visible ? chipText.implicitWidth + 14 : 0
                    height: 22
                    radius: 11
                    color: Theme.alpha(Theme.accent, Theme.tagTint)
                    AppText {
                        id: chipText
                        anchors.centerIn: parent
                        text: addressRow.modelData.network.toUpperCase()
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        style: Theme.Caption
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: addressRow.page.tapRow(addressRow.modelData)
                    onPressAndHold: addressRow.page.openDialog(addressRow.modelData)
                }
                Icon {
                    id: editButton
                    objectName: "editAddress"
                    anchors.right: deleteButton.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: WalletIcons.of("edit")
                    size: 20
                    color: Theme.textSecondary
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: addressRow.page.openDialog(addressRow.modelData) }
                }
                Icon {
                    id: deleteButton
                    objectName: "deleteAddress"
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: WalletIcons.of("delete")
                    size: 20
                    color: Theme.error
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: addressRow.page.confirmDelete(addressRow.modelData) }
                }
            }
        }

        PullToRefresh {
            id: pull
            objectName: "addressPull"
            flickable: list
            onRefresh: root.cubit.reload()
        }
    }

    Component {
        id: entryDialog
        AddressEntryDialog { anchors.fill: parent; z: 20 }
    }
}
