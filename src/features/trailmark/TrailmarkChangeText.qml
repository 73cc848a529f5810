import QtQuick
import Orva

// A signed change with its unit: "+30 Membership days" in green, "-500 Points" in red.
AppText {
    property var value: 0
    property string unit
    wrapMode: Text.NoWrap
    horizontalAlignment: Text.AlignRight
    text: (value > 0 ? "+" : "") + value + " " + unit
    color: value > 0 ? Theme.accent : Theme.error
    font.weight: Font.DemiBold
}
