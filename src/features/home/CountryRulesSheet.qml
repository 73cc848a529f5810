import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// "Routing Region": the Auto switch (detection from the IP address) and the ten regions. A manual
// pick of another region while the VPN is up asks first, because applying it reconnects. Turning
// Auto on closes the sheet and hands the detection's result to `suggestionPending`.
AppSheetContainer {
    id: root
    objectName: "countryRulesSheet"
    title: qsTr("Routing Region")
    // Asks before switching regions while connected: a function of a region code answering a
    // Promise<bool>, handed in by the CountryDialogs that opened the sheet (a property of that type
    // would make the two files need each other).
    property var confirmSwitch: null
    // Emitted with the detection started by switching Auto on (a task or a code).
    signal suggestionPending(var pending)
    property var suggestionHandler: null
    onSuggestionPending: (pending) => { if (suggestionHandler) suggestionHandler(pending) }

    readonly property string code: CountryRulesCubit.code ? String(CountryRulesCubit.code) : ""
    readonly property bool manual: CountryRulesCubit.manual === true
    readonly property bool detecting: CountryRulesCubit.detecting === true
    readonly property var options: [
        { code: "", flag: "" }, { code: "CN", flag: "🇨🇳" }, { code: "TH", flag: "🇹🇭" },
        { code: "VN", flag: "🇻🇳" }, { code: "US", flag: "🇺🇸" }, { code: "SG", flag: "🇸🇬" },
        { code: "JP", flag: "🇯🇵" }, { code: "KR", flag: "🇰🇷" }, { code: "DE", flag: "🇩🇪" },
        { code: "GB", flag: "🇬🇧" }
    ]

    function closeSheet() {
        if (root.sheet)
            root.sheet.close(undefined)
    }

    function pick(option) {
        const status = ConnectCubit.status
        const confirm = root.confirmSwitch
        if (option.code !== root.code && (status === ConnectStatus.Connected || status === ConnectStatus.Connecting) && confirm) {
            confirm(option.code).then(function (confirmed) {
                if (confirmed)
                    root.applyPick(option)
            })
            return
        }
        root.applyPick(option)
    }
    function applyPick(option) {
        CountryRulesCubit.select(option.code)
        root.closeSheet()
    }

    Rectangle {
        objectName: "autoRow"
        width: parent.width
        height: autoTexts.implicitHeight + 24
        radius: 16
        color: Theme.white05
        border.width: 1
        border.color: Theme.white10
        Column {
            id: autoTexts
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppText {
                text: qsTr("Auto")
                color: Theme.textPrimary
                style: Theme.Subtitle
                font.bold: true
            }
            AppText {
                objectName: "autoSubtitle"
                text: root.detecting ? qsTr("Detecting…") : qsTr("Detected from your IP address")
                color: Theme.white60
                style: Theme.Label
            }
        }
        B.Switch {
            id: autoSwitch
            objectName: "autoSwitch"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            checked: !root.manual
            indicator: Rectangle {
                implicitWidth: 44
                implicitHeight: 24
                x: autoSwitch.leftPadding
                y: parent.height / 2 - height / 2
                radius: 12
                color: autoSwitch.checked ? Theme.accent : Theme.white15
                Rectangle {
                    x: autoSwitch.checked ? parent.width - width - 3 : 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 9
                    color: autoSwitch.checked ? Theme.black : Theme.textSecondary
                    Behavior on x { NumberAnimation { duration: 120 } }
                }
            }
            onToggled: root.setAuto(checked)
        }
    }

    function setAuto(on) {
        const pending = CountryRulesCubit.setManual(!on)
        if (on) {
            root.suggestionPending(pending)
            root.closeSheet()
        }
    }

    Item { width: 1; height: 4 }

    Column {
        objectName: "countryList"
        width: parent.width
        spacing: 8
        opacity: root.manual ? 1 : Theme.mutedOpacity
        enabled: root.manual
        Repeater {
            model: root.options
            // A tile learns here whether it is the current region and reports its taps here.
            onItemAdded: (index, item) => {
                item.selected = Qt.binding(() => item.modelData.code === root.code)
                item.tapped.connect(() => root.pick(item.modelData))
            }
            AppSheetOptionTile {
                id: countryTile
                required property var modelData
                objectName: "country_" + (modelData.code === "" ? "general" : modelData.code)
                title: HomeTexts.countryRulesLabel(modelData.code, "", HomeTexts.revision)
                leading: CountryFlagGlyph {
                    flagEmoji: countryTile.modelData.flag
                    isoCode: countryTile.modelData.code
                    size: 22
                    fallback: Icon { glyph: Icons.globe; size: 22; color: Theme.textPrimary }
                }
            }
        }
    }
}
