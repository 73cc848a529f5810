import QtQuick
import Orva

// One outside sign-in identity on the linked-accounts screen, with its "Unlink" button.
// Its texts belong to the linked-accounts screen's translations, where translators see them with the page.
GlassCard {
    id: card
    required property var modelData
    // Set by the page as soon as the card is added.
    property LinkedAccountsCubit cubit: null
    signal unlinkTapped()
    objectName: "identityCard_" + modelData.provider
    width: parent.width
    height: info.implicitHeight + 28
    radius: 14
    readonly property bool unlinking: cubit !== null && cubit.unlinkingProvider === modelData.provider
    readonly property bool canPress: modelData.canUnlink && cubit !== null && !cubit.busy
    Row {
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12
        Rectangle {
            width: 40
            height: 40
            radius: 12
            color: Theme.white06
            AppText {
                anchors.centerIn: parent
                visible: card.modelData.providerKind === IdentityProvider.Google
                text: "G"
                color: Theme.white
                font.family: Theme.fontFamily
                style: Theme.TitleLarge
                font.weight: Font.Bold
            }
            Icon {
                anchors.centerIn: parent
                visible: card.modelData.providerKind !== IdentityProvider.Google
                glyph: AccountIcons.link
                size: 22
            }
        }
        Column {
            id: info
            width: parent.width - 52 - unlink.width - 12
            spacing: 3
            AppText {
                objectName: "providerLabel"
                text: card.modelData.label
                color: Theme.white
                font.family: Theme.fontFamily
                style: Theme.BodyLarge
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
            AppText {
                width: parent.width
                visible: card.modelData.email !== ""
                text: card.modelData.email
                color: Theme.white70
                font.family: Theme.fontFamily
                style: Theme.Small
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            AppText {
                objectName: "linkedOn"
                visible: card.modelData.linkedOn !== ""
                text: qsTranslate("LinkedAccountsPage", "Linked on %1").arg(card.modelData.linkedOn)
                color: Theme.white50
                font.family: Theme.fontFamily
                style: Theme.Small
            }
            AppText {
                objectName: "unlinkHint"
                visible: !card.modelData.canUnlink
                text: qsTranslate("LinkedAccountsPage", "Add a password first to unlink")
                color: Theme.warning
                font.family: Theme.fontFamily
                style: Theme.Small
            }
        }
        AppButton {
            id: unlink
            objectName: "unlinkButton"
            width: 96
            height: 32
            enabled: card.canPress
            busy: card.unlinking
            text: qsTranslate("LinkedAccountsPage", "Unlink")
            fill: Theme.transparent
            radius: 8
            borderWidth: 1
            borderColor: Theme.white25
            textColor: Theme.white
            fontSize: Theme.labelSize
            fontWeight: Font.Normal
            fadeWhenDisabled: true
            ringWhenBusy: true
            busySize: 16
            onClicked: card.unlinkTapped()
        }
    }
}
