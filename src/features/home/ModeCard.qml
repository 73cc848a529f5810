import QtQuick
import Orva

// A tappable card of the home tab: an icon plate (a flag when a flag or code is given, falling back
// to the icon) beside a title over a two-line subtitle. Text from the service is shown as plain
// text and never overflows the card.
GlassCard {
    id: root
    property string glyph: Icons.place
    property string flagEmoji
    property string isoCode
    property string title
    property string subtitle
    radius: 16
    padding: 8
    tappable: true
    implicitHeight: Math.max(36, texts.implicitHeight) + 16

    IconPlate {
        id: plate
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.glyph
        iconColor: Theme.statIcon
        showGlyph: !flag.visible
        CountryFlagGlyph {
            id: flag
            objectName: "cardFlag"
            visible: root.flagEmoji !== "" || root.isoCode !== ""
            flagEmoji: root.flagEmoji
            isoCode: root.isoCode
            size: 22
            fallback: Icon { glyph: root.glyph; size: 20; color: Theme.statIcon }
        }
    }
    Column {
        id: texts
        anchors.left: plate.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AppText {
            objectName: "cardTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            color: Theme.textPrimary
            style: Theme.Body
            font.bold: true
            maximumLineCount: 1
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        AppText {
            objectName: "cardSubtitle"
            width: parent.width
            text: root.subtitle
            textFormat: Text.PlainText
            color: Theme.white60
            style: Theme.Small
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
