import QtQuick
import Orva

// "Repeatable" or "One-time", in a small outlined badge.
Rectangle {
    id: root
    property bool repeatable: false
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 6
    color: Theme.transparent
    border.width: 1
    border.color: Theme.glassBorder
    AppText {
        id: label
        anchors.centerIn: parent
        style: Theme.Caption
        wrapMode: Text.NoWrap
        text: root.repeatable ? qsTr("Repeatable") : qsTr("One-time")
        color: Theme.textSecondary
    }
}
