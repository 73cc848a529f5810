import QtQuick

// Takes the keyboard focus away from any field when empty space of its area is tapped; taps on
// buttons and fields beneath still reach them.
//   KeyboardDismiss { anchors.fill: parent; Column { AppTextField {...} } }
FocusScope {
    id: root
    default property alias content: holder.data
    Item {
        id: holder
        anchors.fill: parent
    }
    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onTapped: root.dismiss()
    }
    function dismiss() {
        root.forceActiveFocus()
    }
}
