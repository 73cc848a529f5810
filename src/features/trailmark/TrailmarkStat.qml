import QtQuick
import Orva

// One figure of the balance header: the value on one line, shrunk to fit, the label below.
Column {
    id: root
    property string label
    property string value
    property bool highlight: false
    spacing: 4
    AppText {
        objectName: "statValue"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.value
        style: Theme.TitleLarge
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        font.weight: Font.Bold
        color: root.highlight ? Theme.accent : Theme.textPrimary
    }
    AppText {
        wrapMode: Text.Wrap
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.label
        style: Theme.Small
        color: Theme.textSecondary
    }
}
