import QtQuick
import QtQuick.Controls.Basic as B
import QtQuick.Layouts
import Orva

// The scrolling body of the account screens: the glass form card in AuthFormConstraint, centred
// when the window is tall enough. Children go into the card's column.
Flickable {
    id: root
    default property alias content: column.data
    property real topMargin: 24
    contentWidth: width
    contentHeight: Math.max(height, constraint.implicitHeight + 2 * topMargin)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    B.ScrollBar.vertical: B.ScrollBar {}

    AuthFormConstraint {
        id: constraint
        width: root.width - 32
        x: 16
        y: Math.max(root.topMargin, (root.contentHeight - implicitHeight) / 2)

        GlassSurface {
            width: parent.width
            height: column.implicitHeight + 48
            ColumnLayout {
                id: column
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 14
            }
        }
    }
}
