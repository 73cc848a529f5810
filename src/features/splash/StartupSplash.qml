import QtQuick
import Orva

// Covers whatever the router shows until the start-up gate opens, then fades out and grows
// slightly over 320 ms; the page below takes input as soon as the fade starts. It runs once.
Item {
    id: splash
    objectName: "startupSplash"
    // Shown and taking all input.
    property bool shown: true
    // Still in the tree; cleared when the fade-out has ended.
    property bool present: true
    function checkGate() {
        if (StartupGate.isReady)
            shown = false
    }

    Connections {
        target: StartupGate
        function onReadyChanged() { splash.checkGate() }
    }

    Component.onCompleted: {
        StartupGate.requestReady()
        checkGate()
    }

    Item {
        id: overlay
        objectName: "splashOverlay"
        anchors.fill: parent
        visible: splash.present
        opacity: splash.shown ? 1 : 0
        scale: splash.shown ? 1.0 : 1.04
        Behavior on opacity {
            NumberAnimation {
                duration: 320
                easing.type: Easing.InQuad
                onRunningChanged: if (!running && !splash.shown) splash.present = false
            }
        }
        Behavior on scale {
            NumberAnimation { duration: 320; easing.type: Easing.InQuad }
        }

        // Swallows every click, wheel and hover while the splash is shown, none after.
        MouseArea {
            anchors.fill: parent
            enabled: splash.shown
            hoverEnabled: splash.shown
            acceptedButtons: Qt.AllButtons
            onWheel: function (wheel) { wheel.accepted = true }
        }

        // The stage animates without end: it is taken down once the fade-out is over.
        Loader {
            anchors.fill: parent
            active: splash.present
            sourceComponent: SplashStage {}
        }
    }
}
