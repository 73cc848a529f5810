import QtQuick
import Orva

// The app logo in a 36 px tile framed by the green-to-purple gradient.
Item {
    implicitWidth: 36
    implicitHeight: 36
    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 12
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.accent }
            GradientStop { position: 1.0; color: Theme.logoPurple }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 10
            color: Theme.logoBackdrop
            clip: true
            Image {
                anchors.fill: parent
                source: "qrc:/Orva/assets/icons/logo.png"
                fillMode: Image.PreserveAspectCrop
                smooth: true
                mipmap: true
            }
        }
    }
}
