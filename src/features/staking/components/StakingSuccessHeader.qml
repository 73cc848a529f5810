import QtQuick
import Orva

// The top of a staking receipt: a circled check mark, the title, and the amount in large type
// followed by its token in smaller grey type.
Column {
    id: header
    property string title
    property string amount
    property string symbol
    property color amountColor: Theme.textPrimary
    width: parent ? parent.width : 300
    spacing: 12

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 88; height: 88; radius: 44
        color: Theme.alpha(Theme.accent, Theme.haloCoreTint)
        border.color: Theme.accent
        border.width: 2
        Icon {
            anchors.centerIn: parent
            glyph: Icons.checkCircle
            size: 48
            color: Theme.accent
        }
    }
    AppText {
        objectName: "successTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        style: Theme.Title
        text: header.title
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        AppText {
            objectName: "headlineAmount"
            anchors.baseline: unit.baseline
            style: Theme.DisplaySmall
            text: header.amount
            textFormat: Text.PlainText
            color: header.amountColor
            font.weight: Font.Bold
        }
        AppText {
            id: unit
            objectName: "headlineSymbol"
            style: Theme.Subtitle
            text: header.symbol
            textFormat: Text.PlainText
            color: Theme.textSecondary
        }
    }
}
