import QtQuick
import Orva

// Shown once a checkout is verified: the badge, "You're Premium!", the plan and duration as the
// profile now reports them, the USDT amount, and "Start exploring", which goes home.
Rectangle {
    id: root
    objectName: "subscriptionSuccessPage"
    property string planName: ""
    property string amountUsdt: ""
    color: Theme.scrimDeep

    readonly property var membership: PremiumScreens.profile ? PremiumScreens.profile.membership : null
    readonly property string plan: membership && membership.plan_name ? membership.plan_name
                                   : (planName.length > 0 ? planName : "")
    readonly property var days: membership && membership.duration_days !== undefined ? membership.duration_days : null
    readonly property string duration: days === null ? "" : qsTr("%n day(s)", "", days)

    property real progress
    NumberAnimation on progress { from: 0; to: 1; duration: 650; easing.type: Easing.OutCubic }

    // The page background under the dark translucent fill (a child below z 0 is drawn under it).
    AppBackground { anchors.fill: parent; z: -1 }

    MouseArea { anchors.fill: parent } // nothing behind it takes taps

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, content.implicitHeight + 64)
        clip: true
        Column {
            id: content
            width: Math.min(parent.width - 48, 380)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (parent.height - implicitHeight) / 2)
            spacing: 18

            Item {
                width: parent.width
                height: 132
                opacity: root.progress
                scale: 0.6 + 0.4 * root.progress
                Rectangle {
                    anchors.centerIn: parent
                    width: 128; height: 128; radius: 64
                    color: Theme.alpha(Theme.accent, Theme.haloTint)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 92; height: 92; radius: 46
                    color: Theme.alpha(Theme.accent, Theme.haloCoreTint)
                    border.color: Theme.accent
                    border.width: 2
                    Icon {
                        anchors.centerIn: parent
                        glyph: Icons.check
                        size: 52
                        color: Theme.accent
                    }
                }
            }
            Column {
                width: parent.width
                spacing: 6
                opacity: root.progress
                transform: Translate { y: (1 - root.progress) * root.height * 0.06 }
                AppText {
                    objectName: "successTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("You're Premium!")
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    style: Theme.HeadlineLarge
                    font.weight: Font.ExtraBold
                    font.letterSpacing: 0.5
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Premium is now active on your account.")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    style: Theme.Body
                    wrapMode: Text.Wrap
                }
            }
            GlassSurface {
                objectName: "detailsCard"
                width: parent.width
                height: details.implicitHeight + 24
                visible: root.plan.length > 0 || root.duration.length > 0
                Column {
                    id: details
                    x: 14; y: 12
                    width: parent.width - 28
                    SuccessDetailRow { objectName: "planRow"; visible: root.plan.length > 0; glyph: Icons.premium; label: qsTr("Plan"); value: root.plan }
                    Rectangle { width: parent.width; height: 1; color: Theme.glassBorder; opacity: Theme.dividerOpacity; visible: root.plan.length > 0 && root.duration.length > 0 }
                    SuccessDetailRow { objectName: "durationRow"; visible: root.duration.length > 0; glyph: Icons.clock; label: qsTr("Duration"); value: root.duration }
                }
            }
            GlassSurface {
                objectName: "amountCard"
                width: parent.width
                height: amountRow.implicitHeight + 24
                visible: root.amountUsdt.length > 0
                SuccessDetailRow {
                    id: amountRow
                    x: 14; y: 12
                    width: parent.width - 28
                    glyph: Icons.money
                    label: qsTr("USDT amount")
                    value: root.amountUsdt + " USDT"
                }
            }
            AppButton {
                objectName: "startExploringButton"
                width: parent.width
                height: 52
                text: qsTr("Start exploring")
                onClicked: AppRouter.go("/home")
            }
        }
    }
}
