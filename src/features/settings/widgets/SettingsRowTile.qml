import QtQuick
import Orva

// One settings row: the icon on a tinted plate, the title with an optional subtitle, an optional
// value at the right, then the trailing element (`trailing`) or the mark of `trailingKind`
// (SettingsRowTile.Chevron, .External or .NoMark). Only an enabled row with a tap action reacts to taps.
//   SettingsRowTile { glyph: AccountIcons.devices; title: qsTr("Devices"); onTapped: ... }
Item {
    id: root
    enum Trailing { Chevron, External, NoMark }
    property string glyph
    property string title
    property string subtitle
    property string valueText
    property Component trailing: null
    property int trailingKind: SettingsRowTile.Chevron
    property bool destructive: false
    property bool mutedIcon: false
    property bool rowEnabled: true
    property bool hasAction: true
    // Set by SettingsGroup: a thin divider above every row but the first; the first and last rows
    // round their hover highlight to the corners of the group's card.
    property bool dividerAbove: false
    property bool lastInGroup: false
    property real cornerRadius: 18
    readonly property bool tappable: rowEnabled && hasAction
    signal tapped()

    width: parent ? parent.width : 400
    implicitHeight: Math.max(60, texts.implicitHeight + 24)
    height: implicitHeight

    readonly property color titleColor: destructive ? Theme.error : rowEnabled ? Theme.white : Theme.white40
    readonly property color iconColor: destructive ? Theme.error : mutedIcon ? Theme.white60 : Theme.accentDeep

    Rectangle {
        objectName: "rowDivider"
        visible: root.dividerAbove
        x: 62
        width: parent.width - 62
        height: 1
        color: Theme.white07
    }

    IconPlate {
        id: plate
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.glyph
        iconColor: root.iconColor
    }

    Column {
        id: texts
        anchors.left: plate.right
        anchors.leftMargin: 12
        anchors.right: end.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "rowTitle"
            width: parent.width
            text: root.title
            color: root.titleColor
            font.family: Theme.fontFamily
            style: Theme.BodyLarge
            font.weight: Font.Medium
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        AppText {
            objectName: "rowSubtitle"
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            color: Theme.white50
            font.family: Theme.fontFamily
            style: Theme.Small
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
    }

    Row {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        AppText {
            objectName: "rowValue"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.valueText !== ""
            text: root.valueText
            color: Theme.white50
            font.family: Theme.fontFamily
            style: Theme.Label
            textFormat: Text.PlainText
        }
        Loader {
            objectName: "rowTrailing"
            anchors.verticalCenter: parent.verticalCenter
            active: root.trailing !== null
            visible: active
            sourceComponent: root.trailing
        }
        Icon {
            objectName: "rowMark"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.trailing === null && root.trailingKind !== SettingsRowTile.NoMark
            glyph: root.trailingKind === SettingsRowTile.External ? AccountIcons.openInNew : AccountIcons.chevronRight
            size: root.trailingKind === SettingsRowTile.External ? 16 : 20
            color: Theme.white40
        }
    }

    // Hover highlight clipped to the row; a taller rounded shape lets only the outer corners of the
    // first and last rows show their rounding, so it never pokes past the card's corners.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            readonly property real above: root.dividerAbove ? root.cornerRadius : 0
            readonly property real below: root.lastInGroup ? 0 : root.cornerRadius
            y: -above
            width: parent.width
            height: parent.height + above + below
            radius: root.cornerRadius
            color: Theme.white
            opacity: root.tappable && hover.hovered ? Theme.hoverOverlayOpacity : 0
            Behavior on opacity { NumberAnimation { duration: Theme.hoverMs } }
        }
    }
    HoverHandler {
        id: hover
        enabled: root.tappable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: root.tappable
        onTapped: root.tapped()
    }
}
