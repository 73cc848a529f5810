import QtQml

// An entry of the home sidebar: icon glyph and label.
QtObject {
    property string glyph
    property string label
}
