import QtQuick
import Orva

// A text-only button of the programme's screens ("Retry").
Item {
    id: root
    property string text
    signal clicked()
    implicitWidth: label.implicitWidth + 16
    implicitHeight: Math.max(36, label.implicitHeight + 12)
    AppText {
        id: label
        anchors.centerIn: parent
        text: root.text
        style: Theme.Body
        wrapMode: Text.NoWrap
        color: root.enabled ? Theme.accent : Theme.textTertiary
        font.weight: Font.DemiBold
    }
    HoverOverlay { radius: 8; active: root.enabled; visible: active }
    TapHandler {
        enabled: root.enabled
        onTapped: root.clicked()
    }
}
