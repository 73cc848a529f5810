import QtQuick
import Orva

// A thin bar filled from the left to `fraction` (0…1).
Rectangle {
    id: track
    property real fraction: 0
    height: 6
    radius: 3
    color: Theme.barTrack
    Rectangle {
        objectName: "fill"
        width: track.width * Math.max(0, Math.min(1, track.fraction))
        height: parent.height
        radius: parent.radius
        color: Theme.accent
    }
}
