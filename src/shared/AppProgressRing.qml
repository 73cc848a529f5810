import QtQuick
import QtQuick.Shapes
import Orva

// A small indeterminate progress ring. It turns only while visible and `running`, so a hidden ring
// costs nothing.
Item {
    id: root
    property color color: Theme.accent
    property real strokeWidth: 2
    property bool running: true
    implicitWidth: 18
    implicitHeight: 18

    Shape {
        id: arc
        anchors.fill: parent
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: Theme.transparent
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2 - root.strokeWidth
                radiusY: root.height / 2 - root.strokeWidth
                startAngle: 0
                sweepAngle: 270
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }
}
