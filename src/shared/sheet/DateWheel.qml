import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// One wheel of the date-range sheet: one row per text of `labels`, five in view, the chosen one
// (`boldIndex`) bright and bold, the rows fading towards the edges.
B.Tumbler {
    property var labels: []
    property int boldIndex: -1
    height: 200
    visibleItemCount: 5
    model: labels
    delegate: AppText {
        required property int index
        required property string modelData
        readonly property DateWheel owner: B.Tumbler.tumbler as DateWheel
        readonly property bool bold: owner !== null && index === owner.boldIndex
        text: modelData
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: bold ? Theme.white : Theme.white30
        style: Theme.Body
        font.weight: bold ? Font.Bold : Font.Normal
        opacity: owner ? 1.0 - Math.abs(B.Tumbler.displacement) / (owner.visibleItemCount / 2) * Theme.wheelEdgeFade : 1
    }
}
