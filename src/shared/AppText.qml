import QtQuick
import Orva

// Text in one of the theme's text styles: the style sets the size, the theme the colour. Plain text
// unless a user asks otherwise: what it shows often comes from the service, and auto-detected rich
// text would read markup in it (and fetch the images it names).
Text {
    property int style: Theme.Body
    font.pixelSize: Theme.textSize(style)
    color: Theme.textPrimary
    textFormat: Text.PlainText
}
