import QtQuick
import Orva

// One signed-in session on the devices screen; "Sign out" is offered for every session but this one.
// Its texts belong to the devices screen's translations, where translators see them with the page.
GlassCard {
    id: card
    required property var modelData
    readonly property var session: modelData
    // Set by the page as soon as the card is added.
    property DevicesCubit cubit: null
    signal signOutTapped()
    width: parent ? parent.width : 300
    height: cardColumn.implicitHeight + 28
    radius: 14
    borderColor: session.isCurrent ? Theme.alpha(Theme.accent, Theme.currentBorderTint) : Theme.glassBorder
    readonly property bool revoking: cubit !== null && cubit.revokingId === session.id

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
            Icon {
                anchors.centerIn: parent
                glyph: card.session.isMobile ? AccountIcons.smartphone : AccountIcons.computer
                size: 22
                color: card.session.isCurrent ? Theme.accent : Theme.white
            }
        }
        Column {
            id: cardColumn
            width: parent.width - 52 - (signOut.visible ? signOut.width + 12 : 0)
            spacing: 4
            AppText {
                objectName: "deviceLabel"
                width: parent.width
                text: card.session.label
                color: Theme.white
                font.family: Theme.fontFamily
                style: Theme.BodyLarge
                font.weight: Font.DemiBold
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            AppText {
                text: qsTranslate("DevicesPage", "Last active %1").arg(card.session.lastActive)
                color: Theme.white85
                font.family: Theme.fontFamily
                style: Theme.Small
                font.weight: Font.Medium
                textFormat: Text.PlainText
            }
            AppText {
                text: qsTranslate("DevicesPage", "Signed in %1").arg(card.session.signedIn)
                color: Theme.white55
                font.family: Theme.fontFamily
                style: Theme.Small
                textFormat: Text.PlainText
            }
            AppText {
                visible: card.session.ipAddress !== ""
                text: qsTranslate("DevicesPage", "IP %1").arg(card.session.ipAddress)
                color: Theme.white55
                font.family: Theme.fontFamily
                style: Theme.Small
                textFormat: Text.PlainText
            }
        }
        AppButton {
            id: signOut
            objectName: "signOutButton"
            visible: !card.session.isCurrent
            width: 86
            height: 32
            enabled: card.cubit !== null && !card.cubit.busy
            busy: card.revoking
            text: qsTranslate("DevicesPage", "Sign out")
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
            onClicked: card.signOutTapped()
        }
    }
}
