import QtQuick
import Orva

// A token's round logo, with its first letter (or "?") on a dark disc when there is no logo
// address, the address is not a web address, or the image fails to load.
Item {
    id: root
    property string symbol
    property string iconUrl
    property real size: 24
    width: size
    height: size

    readonly property bool useImage: WalletViewLogic.isWebAddress(iconUrl)

    Image {
        id: image
        anchors.fill: parent
        visible: false
        source: root.useImage ? root.iconUrl : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        sourceSize.width: root.size * 2
        sourceSize.height: root.size * 2
    }
    // Clipped to a circle by drawing the image inside a rounded, clipping rectangle.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        clip: true
        visible: root.useImage && image.status === Image.Ready
        Image {
            anchors.fill: parent
            source: image.source
            fillMode: Image.PreserveAspectCrop
            sourceSize: image.sourceSize
        }
    }
    Rectangle {
        objectName: "tokenIconFallback"
        anchors.fill: parent
        radius: width / 2
        color: Theme.disabledFill
        visible: !root.useImage || image.status === Image.Error || image.status === Image.Null
        Text {
            anchors.centerIn: parent
            text: root.symbol.length > 0 ? root.symbol.charAt(0).toUpperCase() : "?"
            color: Theme.accent
            font.family: Theme.fontFamily
            font.bold: true
            font.pixelSize: Math.max(1, root.size * 0.42)
            textFormat: Text.PlainText
        }
    }
}
