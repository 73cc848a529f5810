import QtQuick
import Orva

// The floating bar: the total on the left, the buy button on the right.
GlassSurface {
    id: bar
    property string label
    property string value
    property string buttonText
    property bool busy: false
    property bool enabledAction: true
    signal pressed()
    height: 76
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - button.width - 48
        AppText {
            text: bar.label
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            style: Theme.Small
        }
        AppText {
            objectName: "barValue"
            width: parent.width
            text: bar.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            style: Theme.Title
            font.weight: Font.ExtraBold
        }
    }
    AppButton {
        id: button
        objectName: "subscribeButton"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(140, implicitWidth)
        height: 48
        text: bar.buttonText
        busy: bar.busy
        enabled: bar.enabledAction && !bar.busy
        onClicked: bar.pressed()
    }
}
