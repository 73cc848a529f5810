import QtQuick
import Orva

// A token's round logo, `size` across: the image at the token's logo address, scaled to cover and
// clipped to a circle; the symbol's first letter (or "?") on a dark disc when there is no address,
// the address is not a web address, or the image fails to load. Nothing shows while it loads.
// Every token picker and amount row of the client uses this one component.
Item {
    id: root
    property string symbol
    property string iconUrl
    property real size: 24
    width: size
    height: size

    readonly property bool useImage: Kit.isWebImageUrl(iconUrl)
    readonly property bool showsImage: useImage && image.status === Image.Ready

    // Tells whether the logo loads and how large it is; the canvas below draws it.
    Image {
        id: image
        visible: false
        source: root.useImage ? root.iconUrl : ""
        asynchronous: true
        cache: true
        onStatusChanged: {
            if (status === Image.Ready)
                logo.loadImage(root.iconUrl)
            logo.requestPaint()
        }
    }
    // Drawn through a circular clip path rather than a shader mask, so the logo is round with
    // every scene-graph backend, the software one included.
    Canvas {
        id: logo
        objectName: "tokenIconImage"
        anchors.fill: parent
        visible: root.showsImage
        onImageLoaded: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!root.showsImage || !isImageLoaded(root.iconUrl) || width <= 0 || height <= 0)
                return
            // Scaled to cover: the largest centred square of the image fills the circle.
            const w = image.sourceSize.width
            const h = image.sourceSize.height
            const side = Math.min(w, h)
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(root.iconUrl, (w - side) / 2, (h - side) / 2, side, side, 0, 0, width, height)
        }
    }
    Rectangle {
        objectName: "tokenIconFallback"
        anchors.fill: parent
        radius: width / 2
        color: Theme.disabledFill
        visible: !root.useImage || image.status === Image.Error || image.status === Image.Null
        AppText {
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
