import QtQuick
import Orva

// Today's free time for users without membership, counting down live, or the unlimited state of
// members. Reads the free-quota service (FreeQuotaService) unless one is given.
GlassCard {
    id: root
    objectName: "freeQuotaCard"
    property bool premium: false
    readonly property var remaining: FreeQuotaService.remainingSeconds
    readonly property var total: FreeQuotaService.totalSeconds
    readonly property bool hasRemaining: remaining !== undefined && remaining !== null
    readonly property bool hasTotal: total !== undefined && total !== null

    readonly property string valueText: premium ? qsTr("Unlimited")
                                      : hasRemaining && hasTotal ? Kit.formatHM(remaining) : "—"
    readonly property string totalText: !premium && hasTotal && total >= 1 ? "/" + Kit.formatHM(total) : ""
    readonly property real fraction: premium ? 1
                                   : hasRemaining && hasTotal && total >= 1 ? Math.max(0, Math.min(1, remaining / total)) : 0
    readonly property string note: premium ? qsTr("Premium members enjoy unlimited access")
                                 : hasTotal && total > 0 ? qsTr("Standard members get %1 of free access daily").arg(Kit.formatHM(total)) : ""

    radius: 16
    padding: 12
    implicitHeight: column.implicitHeight + 24

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: Math.max(label.height, valueRow.height)
            AppText {
                id: label
                text: qsTr("Today's free access")
                color: Theme.textPrimary
                style: Theme.Body
            }
            Row {
                id: valueRow
                anchors.right: parent.right
                anchors.verticalCenter: label.verticalCenter
                spacing: 4
                AppText {
                    objectName: "quotaValue"
                    text: root.valueText
                    color: Theme.logoPurple
                    style: Theme.Body
                    font.bold: true
                }
                AppText {
                    objectName: "quotaTotal"
                    visible: root.totalText !== ""
                    anchors.baseline: parent.children[0].baseline
                    text: root.totalText
                    color: Theme.white50
                    style: Theme.Small
                    font.weight: Font.Medium
                }
            }
        }
        Item { width: 1; height: 6 }
        Rectangle {
            width: parent.width
            height: 8
            radius: 30
            color: Theme.barTrack
            Rectangle {
                objectName: "quotaBar"
                x: 1
                y: 1
                height: parent.height - 2
                // Whole pixels: the countdown moves the fill by a fraction of a pixel a second,
                // which would repaint the card every second for no visible change.
                width: Math.round((parent.width - 2) * root.fraction)
                visible: width > 0
                radius: 33
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Theme.quotaPurple }
                    GradientStop { position: 1.0; color: Theme.logoPurple }
                }
            }
        }
        Item { width: 1; height: root.note !== "" ? 16 : 0 }
        AppText {
            objectName: "quotaNote"
            visible: root.note !== ""
            width: parent.width
            text: root.note
            color: Theme.white50
            style: Theme.Body
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
