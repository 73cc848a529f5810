import QtQuick
import Orva

// The round accent check mark at the top of the staking success pages.
Item {
    implicitWidth: 112
    implicitHeight: 112
    Rectangle {
        anchors.centerIn: parent
        width: 112; height: 112; radius: 56
        color: Theme.alpha(Theme.accent, Theme.haloTint)
    }
    Rectangle {
        anchors.centerIn: parent
        width: 80; height: 80; radius: 40
        color: Theme.alpha(Theme.accent, Theme.haloCoreTint)
        border.color: Theme.accent
        border.width: 2
        Icon {
            anchors.centerIn: parent
            glyph: Icons.checkCircle
            size: 44
            color: Theme.accent
        }
    }
}
