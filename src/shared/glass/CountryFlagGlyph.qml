import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// A country's flag, `size` high and 4/3 as wide, with rounded corners. The code comes from
// `isoCode`, else from `flagEmoji`; without a code, or for a code without a bundled flag, the
// `fallback` item is shown instead (an item written where the flag is used).
Item {
    id: root
    property string flagEmoji
    property string isoCode
    property real size: 22
    property Item fallback: null
    readonly property string code: isoCode !== "" ? isoCode.toUpperCase() : Kit.isoCodeFromFlagEmoji(flagEmoji)
    readonly property string source: code !== "" ? Kit.flagSource(code) : ""
    readonly property bool showsFlag: source !== ""

    implicitWidth: showsFlag ? size * 4 / 3 : fallbackSlot.implicitWidth
    implicitHeight: showsFlag ? size : fallbackSlot.implicitHeight

    Rectangle {
        id: frame
        anchors.centerIn: parent
        visible: root.showsFlag
        width: root.size * 4 / 3
        height: root.size
        radius: 0.12 * root.size
        color: Theme.transparent
        layer.enabled: root.showsFlag
        layer.smooth: true
        // The effect is as large as the frame, whose corner radius is 0.12 of its height.
        layer.effect: OpacityMask {
            id: mask
            maskSource: Rectangle { width: mask.width; height: mask.height; radius: 0.12 * mask.height }
        }
        Image {
            anchors.fill: parent
            source: root.source
            sourceSize.width: Math.ceil(root.size * 4 / 3) * 2
            sourceSize.height: Math.ceil(root.size) * 2
            fillMode: Image.Stretch
            smooth: true
            asynchronous: false
        }
    }
    AppSlot {
        id: fallbackSlot
        anchors.centerIn: parent
        visible: !root.showsFlag && filled
        item: root.fallback
    }
}
