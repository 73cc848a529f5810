import QtQuick
import Orva

// The thin line between rows of a staking card.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: Theme.glassBorder
    opacity: Theme.rowDividerOpacity
}
