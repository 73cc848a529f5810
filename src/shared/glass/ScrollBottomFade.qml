import QtQuick
import Qt5Compat.GraphicalEffects
import Orva

// Fades the bottom edge of scrollable content while there is more to scroll. Put the Flickable (or
// ListView) inside and name it in `flickable`:
//   ScrollBottomFade { fadeHeight: 36; flickable: list; ListView { id: list; anchors.fill: parent } }
// The amount is quantised to steps of 1/50 so scrolling repaints the mask only when it changes; at 0
// (nothing more to scroll) no mask is drawn at all.
Item {
    id: root
    default property alias content: holder.data
    property Flickable flickable: null
    property real fadeHeight: 36
    readonly property real amount: {
        if (!flickable || fadeHeight <= 0)
            return 0
        const rest = flickable.contentHeight + flickable.topMargin + flickable.bottomMargin
                     - flickable.height - (flickable.contentY - flickable.originY + flickable.topMargin)
        const a = Math.max(0, Math.min(1, rest / fadeHeight))
        return Math.round(a * 50) / 50
    }
    readonly property real stop: height > 0 ? Math.max(0, Math.min(1, fadeHeight * amount / height)) : 0

    Item {
        id: holder
        anchors.fill: parent
        layer.enabled: root.amount > 0
        // Qt places a layer's effect beside the layered item, so the effect's parent is this fade.
        layer.effect: OpacityMask {
            id: mask
            readonly property ScrollBottomFade fade: parent as ScrollBottomFade
            maskSource: Rectangle {
                width: mask.width
                height: mask.height
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.white }
                    GradientStop { position: 1.0 - (mask.fade ? mask.fade.stop : 0); color: Theme.white }
                    GradientStop { position: 1.0; color: Theme.transparent }
                }
            }
        }
    }
}
