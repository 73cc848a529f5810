import QtQuick
import Orva

// The token row or the network row of the deposit and withdraw screens over their holder's shared
// picker: its list's loading state, its failure with Retry, and a tap that offers the tokens (with
// their icons) or the networks in a sheet and takes the one tapped. The screen sets the label.
WalletSelector {
    id: row
    required property TokenNetworkPicker picker
    // The network row; otherwise the token row.
    required property bool forNetwork
    required property string sheetTitle
    property var life: ({ alive: true })

    Component.onDestruction: life.alive = false

    loading: picker !== null && (forNetwork ? picker.networksLoading : picker.tokensLoading)
    errorText: {
        if (!picker)
            return ""
        if (forNetwork)
            return picker.hasNetworksFailure ? picker.networksFailureText : ""
        return picker.hasTokensFailure ? picker.tokensFailureText : ""
    }
    onRetry: forNetwork ? picker.retryNetworks() : picker.retryTokens()
    onTapped: {
        const picker = row.picker
        const forNetwork = row.forNetwork
        const options = forNetwork
            ? Array.from(picker.networks).map(function (n) { return { title: n.label, selected: n.selected } })
            : picker.tokens
        const component = Qt.createComponent("OptionSheet.qml")
        const life = row.life
        Overlays.showAppSheet(component, { title: row.sheetTitle, options: options, withIcons: !forNetwork }, true)
            .then(function (index) {
                if (!life.alive || index === undefined || index === null)
                    return
                if (forNetwork)
                    picker.selectNetwork(index)
                else
                    picker.selectToken(index)
            })
    }
}
