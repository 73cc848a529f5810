import QtQuick
import QtQuick.Controls.Basic

// Qt's vertical scroll bar, attached to `target` as if declared there. Made by ScrollBarOnDemand.
ScrollBar {
    id: bar
    required property Flickable target
    Component.onCompleted: target.ScrollBar.vertical = bar
}
