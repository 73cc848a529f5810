import QtQuick
import Orva

// Text in one of the theme's text styles: the style sets the size, the theme the colour.
Text {
    property int style: Theme.Body
    font.pixelSize: Theme.textSize(style)
    color: Theme.textPrimary
}
