import QtQuick
import QtQuick.Controls
import Orva

// The update dialog: follows UpdateCubit from the offer through the download to the installation.
// Placed once at the window's root; UpdateDialogs opens it and learns when it closes. It holds no
// state of its own and closes itself when the updater returns to idle or up to date.
Item {
    id: host
    objectName: "updateDialogHost"
    anchors.fill: parent
    visible: UpdateDialogs.open

    readonly property int phase: UpdateCubit.phase
    readonly property bool forced: UpdateCubit.forced

    function close() {
        UpdateDialogs.dialogClosed()
    }

    function followPhase() {
        if (UpdateDialogs.open && (phase === UpdatePhase.Idle || phase === UpdatePhase.UpToDate))
            closeLater.start()
    }

    // Closing waits for the current event to finish; several phase changes in one go close once.
    Timer {
        id: closeLater
        interval: 0
        onTriggered: host.closeIfSettled()
    }

    function closeIfSettled() {
        if (phase === UpdatePhase.Idle || phase === UpdatePhase.UpToDate)
            close()
    }

    function installNow() {
        if (!UpdateDialogs.vpnActive()) {
            UpdateDialogs.install()
            return
        }
        Overlays.showAppDialog({
            title: qsTr("VPN is connected"),
            message: qsTr("Installing the update will disconnect your VPN. You can reconnect once the app restarts."),
            icon: Icons.warningTriangle,
            actions: [
                { label: qsTr("Maybe Later"), popOnTap: true },
                { label: qsTr("Disconnect & Install"), isPrimary: true, popOnTap: true,
                  onPressed: function () { UpdateDialogs.disconnectAndInstall() } }
            ]
        })
    }

    readonly property string title: {
        if (phase === UpdatePhase.Failed)
            return qsTr("Update failed")
        if (phase === UpdatePhase.Available && forced)
            return qsTr("Update Required")
        return qsTr("New Version Available")
    }

    readonly property var actions: {
        const later = { label: qsTr("Maybe Later"), popOnTap: true }
        switch (phase) {
        case UpdatePhase.Available:
            return (forced ? [] : [later]).concat([{ label: qsTr("Update Now"), isPrimary: true, popOnTap: false,
                                                     onPressed: function () { UpdateCubit.startDownload() } }])
        case UpdatePhase.Downloading:
            return [{ label: qsTr("Cancel"), popOnTap: false, onPressed: function () { UpdateCubit.cancelDownload() } }]
        case UpdatePhase.ReadyToInstall:
            return (forced ? [] : [later]).concat([{ label: qsTr("Install and Relaunch"), isPrimary: true, popOnTap: false,
                                                     onPressed: function () { host.installNow() } }])
        case UpdatePhase.Failed:
            return [{ label: qsTr("Cancel"), popOnTap: true },
                    { label: qsTr("Retry"), isPrimary: true, popOnTap: false,
                      onPressed: function () { UpdateCubit.retry() } }]
        default:
            return []
        }
    }

    Connections {
        target: UpdateCubit
        function onStateChanged() { host.followPhase() }
    }
    Connections {
        target: UpdateDialogs
        function onOpenRequested() {
            host.followPhase()
            host.forceActiveFocus()
        }
    }
    Component.onCompleted: UpdateDialogs.setHostPresent(true)
    Component.onDestruction: UpdateDialogs.setHostPresent(false)

    Keys.onEscapePressed: {
        if (UpdateDialogs.dismissible)
            host.close()
    }

    Rectangle {
        objectName: "updateDialogBarrier"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (UpdateDialogs.dismissible)
                    host.close()
            }
        }
    }

    AppDialog {
        id: dialog
        objectName: "updateDialog"
        anchors.centerIn: parent
        width: Math.max(280, Math.min(460, host.width - 32))
        title: host.title
        icon: host.phase === UpdatePhase.Failed ? Icons.errorCircle : Icons.download
        actions: host.actions
        content: host.phase === UpdatePhase.Available ? offerBody
                 : host.phase === UpdatePhase.Failed ? failedBody : progressBody
        // Clicks on the card stay on the card.
        MouseArea { anchors.fill: parent; z: -1 }
        onActionTriggered: (index) => {
            const action = actions[index]
            if (action.popOnTap)
                host.close()
            if (typeof action.onPressed === "function")
                action.onPressed()
        }
    }

    // The dialog's bodies, one per kind of phase. They wait here, hidden and out of the scene (the
    // progress bar runs only while shown), until the dialog shows the one of the current phase.
    readonly property Item bodies: Item {
        visible: false
        Column {
            id: offerBody
            spacing: 12
            AppText {
                objectName: "updateOffer"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: Kit.fill(qsTr("%1 %2 is available — you have %3. Download it now?"),
                               [UpdateDialogs.appName, UpdateCubit.version, UpdateDialogs.currentVersion])
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Label
                lineHeight: 1.4
            }
            AppText {
                objectName: "whatsNewHeading"
                visible: UpdateCubit.notes !== ""
                text: qsTr("What's New")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                style: Theme.Label
                font.weight: Font.DemiBold
            }
            Rectangle {
                visible: UpdateCubit.notes !== ""
                width: parent.width
                height: Math.min(190, notesText.implicitHeight + 20)
                radius: 12
                color: Theme.glassFill
                border.color: Theme.glassBorder
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 10
                    clip: true
                    contentHeight: notesText.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    AppText {
                        id: notesText
                        objectName: "releaseNotes"
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: UpdateCubit.notes
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        style: Theme.Small
                    }
                }
            }
            AppText {
                objectName: "skipVersionLink"
                visible: !UpdateCubit.forced
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Skip this version")
                color: Theme.textTertiary
                font.family: Theme.fontFamily
                style: Theme.Small
                font.underline: skipArea.containsMouse
                MouseArea {
                    id: skipArea
                    anchors.fill: parent
                    anchors.margins: -6
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: UpdateCubit.skipCurrentVersion()
                }
            }
        }
        UpdateProgressBody {
            id: progressBody
            status: UpdateCubit.phase === UpdatePhase.Downloading ? qsTr("Downloading update…")
                    : UpdateCubit.phase === UpdatePhase.ReadyToInstall ? qsTr("Ready to install")
                    : UpdateCubit.phase === UpdatePhase.Installing ? qsTr("Installing…")
                    : qsTr("Checking for updates…")
            value: UpdateCubit.phase === UpdatePhase.Downloading ? UpdateCubit.progress
                   : UpdateCubit.phase === UpdatePhase.ReadyToInstall ? 1 : -1
            detail: UpdateCubit.transferText
        }
        Column {
            id: failedBody
            spacing: 8
            AppText {
                objectName: "updateFailedText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Something went wrong. You can try again.")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                style: Theme.Label
            }
            AppText {
                objectName: "updateErrorText"
                visible: UpdateCubit.errorMessage !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: UpdateCubit.errorMessage
                color: Theme.error
                font.family: Theme.fontFamily
                style: Theme.Caption
            }
        }
    }
}
