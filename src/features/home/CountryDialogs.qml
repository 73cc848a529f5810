import QtQuick
import Orva

// The routing-region dialogs and the sheet's opening flow, shared by the home tab and the shell:
//   openCountryRulesSheet() → Promise, resolved after the sheet and any
//       "Location changed" dialog that follows it have closed;
//   showSuggestion(code) → Promise of the "Location changed" dialog;
//   confirmSwitch(code) → Promise<bool>, true only when "Switch" was pressed.
QtObject {
    id: root

    function confirmSwitch(code) {
        let confirmed = false
        return Overlays.showAppDialog({
            title: qsTr("Switch routing region?"),
            message: qsTr("Switching to %1 will disconnect and reconnect the VPN.").arg(HomeTexts.countryRulesLabel(code, code)),
            icon: Icons.sync,
            actions: [
                { label: qsTr("Cancel"), popOnTap: true },
                { label: qsTr("Switch"), isPrimary: true, popOnTap: true, onPressed: function () { confirmed = true } }
            ]
        }).then(function () { return confirmed })
    }

    function showSuggestion(code) {
        return Overlays.showAppDialog({
            title: qsTr("Location changed"),
            message: qsTr("It looks like you're now in %1. Switch your routing region?").arg(HomeTexts.countryRulesLabel(code, code)),
            icon: Icons.globe,
            actions: [
                { label: qsTr("Keep current"), popOnTap: true },
                { label: qsTr("Switch"), isPrimary: true, popOnTap: true,
                  onPressed: function () { CountryRulesCubit.acceptSuggestion(code) } }
            ]
        })
    }

    // A detection result may come as a code, as a task (then) of a code, or as nothing.
    function whenSuggested(pending, callback) {
        if (pending === undefined || pending === null)
            return
        if (typeof pending === "string") {
            if (pending !== "")
                callback(pending)
            return
        }
        if (typeof pending.then === "function")
            pending.then(function (code) { if (code) callback(String(code)) })
    }

    property Component sheetComponent: Component { CountryRulesSheet {} }

    function openCountryRulesSheet() {
        let pending = null
        return Overlays.showAppSheet(sheetComponent, {
            confirmSwitch: function (code) { return root.confirmSwitch(code) },
            suggestionHandler: function (p) { pending = p }
        }, true).then(function () {
            return new Promise(function (resolve) {
                if (pending === null) {
                    resolve(undefined)
                    return
                }
                let settled = false
                whenSuggested(pending, function (code) {
                    settled = true
                    showSuggestion(code).then(function () { resolve(undefined) })
                })
                if (!settled && (typeof pending !== "object" || typeof pending.then !== "function"))
                    resolve(undefined)
            })
        })
    }
}
