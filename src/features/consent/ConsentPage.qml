import QtQuick
import QtQuick.Layouts
import Orva

// What the client collects and why; the user agrees before anything else can be used.
Item {
    id: page
    objectName: "consentPage"

    // Icon font glyphs of this screen.
    readonly property string glyphPrivacy: "\ue32a"
    readonly property string glyphPerson: "\ue7ff"
    readonly property string glyphBag: "\ue8cb"
    readonly property string glyphVpnLock: "\ue62f"
    readonly property string glyphLanguage: "\ue894"

    readonly property ConsentController controller: ScreenHolders.consent(page)

    function decline() {
        if (page.controller.submitting)
            return
        AppToast.warning(qsTr("You need to agree to the data collection to use the app."))
    }

    function openLanguagePicker() {
        const component = Qt.createComponent("qrc:/Orva/features/locale/LanguagePickerSheet.qml")
        if (component.status !== Component.Ready) {
            console.warn("Language picker is not available:", component.errorString())
            return
        }
        Overlays.showAppSheet(component, {}, true)
    }

    component DataRow: RowLayout {
        id: row
        property string glyph
        property string title
        property string body
        Layout.fillWidth: true
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignTop
            glyph: row.glyph
            size: 22
            color: Theme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            AppText {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.textPrimary
                font.pixelSize: Theme.bodyLargeSize * Adaptive.sp
                font.weight: Font.DemiBold
            }
            AppText {
                Layout.fillWidth: true
                text: row.body
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                font.pixelSize: Theme.labelSize * Adaptive.sp
            }
        }
    }

    component LinkButton: AppText {
        id: link
        signal clicked()
        textFormat: Text.PlainText
        color: Theme.accent
        font.pixelSize: Theme.labelSize * Adaptive.sp
        font.underline: linkArea.containsMouse
        MouseArea {
            id: linkArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: link.clicked()
        }
    }

    AppBackground {
        anchors.fill: parent
        // Nothing on this page animates behind the card: a cached layer would only cost memory.
        cacheGlows: false
    }

    Item {
        id: languageButton
        objectName: "consentLanguageButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 40
        height: 40
        Icon {
            anchors.centerIn: parent
            glyph: page.glyphLanguage
            size: 24
            color: Theme.textPrimary
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: page.openLanguagePicker()
        }
    }

    ScrollBarOnDemand {
        flickable: scroller
    }

    Flickable {
        id: scroller
        anchors.top: languageButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        contentWidth: width
        contentHeight: Math.max(height, card.implicitHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        GlassSurface {
            id: card
            width: Math.min(scroller.width, 640)
            x: (scroller.width - width) / 2
            y: Math.max(0, (scroller.contentHeight - implicitHeight) / 2)
            implicitHeight: column.implicitHeight + 48
            height: implicitHeight

            ColumnLayout {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 24
                spacing: 16

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    glyph: page.glyphPrivacy
                    size: 48
                    color: Theme.accent
                }
                AppText {
                    objectName: "consentTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Your privacy & data")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.textPrimary
                    font.pixelSize: Theme.headlineSize * Adaptive.sp
                    font.weight: Font.Bold
                }
                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Before you continue, here's what this app collects and why. We ask for your consent first — you're in control.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                    font.pixelSize: Theme.bodySize * Adaptive.sp
                }
                DataRow {
                    glyph: page.glyphPerson
                    title: qsTr("Account information you provide")
                    body: qsTr("Your email, password, nickname and invite code — used to create and secure your account.")
                }
                DataRow {
                    glyph: page.glyphBag
                    title: qsTr("Purchase data")
                    body: qsTr("Subscription and purchase details, including a device identifier, are processed to manage and restore your premium plan.")
                }
                DataRow {
                    glyph: page.glyphVpnLock
                    title: qsTr("VPN permission")
                    body: qsTr("Permission to configure a VPN so the app can route your device's network traffic. Your browsing activity is not logged.")
                }
                Flow {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    LinkButton {
                        objectName: "privacyPolicyLink"
                        text: qsTr("Privacy Policy")
                        onClicked: UrlOpener.open(ConfigLinks.privacyPolicyUrl)
                    }
                    AppText {
                        text: "·"
                        color: Theme.textSecondary
                        font.pixelSize: Theme.labelSize * Adaptive.sp
                    }
                    LinkButton {
                        objectName: "termsLink"
                        text: qsTr("Terms of Service")
                        onClicked: UrlOpener.open(ConfigLinks.termsOfUseUrl)
                    }
                }
                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("By tapping Agree, you consent to the data practices described above.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.textTertiary
                    font.pixelSize: Theme.smallSize * Adaptive.sp
                }
                AppButton {
                    objectName: "agreeButton"
                    Layout.fillWidth: true
                    text: qsTr("Agree & Continue")
                    busy: page.controller.submitting
                    enabled: !page.controller.submitting
                    onClicked: if (!page.controller.submitting) page.controller.agree()
                }
                // A flat text button: the label with the same padding as a flat button of the controls
                // library, built from plain items so the first page does not load that library.
                Item {
                    id: declineButton
                    objectName: "declineButton"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: declineLabel.implicitWidth + 16
                    implicitHeight: declineLabel.implicitHeight + 12
                    enabled: !page.controller.submitting
                    activeFocusOnTab: true
                    signal clicked()
                    onClicked: page.decline()
                    AppText {
                        id: declineLabel
                        x: 8
                        y: 6
                        width: parent.width - 16
                        text: qsTr("Decline")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font.pixelSize: Theme.bodySize * Adaptive.sp
                        horizontalAlignment: Text.AlignHCenter
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: declineButton.clicked()
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onSpacePressed: clicked()
                }
            }
        }
    }
}
