import QtQuick
import QtQuick.Controls.Basic as B
import Orva

// The "Software update" section of the settings screen: current version and last check, "Check now",
// and the automatic-check switch.
SettingsGroup {
    id: root
    objectName: "softwareUpdateSection"
    title: qsTr("Software update")

    property var versionInfo: ({})
    readonly property string appName: versionInfo.appName ? versionInfo.appName : "ORVA VPN"
    readonly property string version: versionInfo.version ? versionInfo.version : "—"
    readonly property string buildNumber: versionInfo.buildNumber ? versionInfo.buildNumber : "—"

    Component.onCompleted: versionInfo = AccountTools.versionInfo()

    SettingsRowTile {
        objectName: "appUpdateRow"
        glyph: Icons.sync
        title: qsTr("App update")
        subtitle: qsTr("Current version %1 (build %2)").arg(root.version).arg(root.buildNumber) + " · "
                  + (UpdateCubit.lastCheckedText === "" ? qsTr("Never checked")
                                                        : qsTr("Last checked %1").arg(UpdateCubit.lastCheckedText))
        rowEnabled: UpdateCubit.phase !== UpdatePhase.Checking
        trailingKind: SettingsRowTile.NoMark
        trailing: UpdateCubit.phase === UpdatePhase.Checking ? spinner : label
        onTapped: UpdateDialogs.checkNow(root.appName, root.version)
    }

    SettingsRowTile {
        objectName: "autoCheckRow"
        glyph: Icons.timer
        title: qsTr("Check automatically")
        subtitle: qsTr("Check periodically and notify me when a new version is available")
        trailingKind: SettingsRowTile.NoMark
        trailing: toggle
        onTapped: UpdateCubit.setAutoCheck(!UpdateCubit.autoCheckEnabled)
    }

    Component {
        id: spinner
        AppProgressRing {
            objectName: "updateCheckSpinner"
        }
    }

    Component {
        id: label
        AppText {
            objectName: "appUpdateTrailing"
            text: UpdateCubit.phase === UpdatePhase.Downloading ? Math.round(UpdateCubit.progress * 100) + "%"
                  : UpdateCubit.phase === UpdatePhase.ReadyToInstall ? qsTr("Ready to install")
                  : qsTr("Check now")
            color: UpdateCubit.phase === UpdatePhase.Downloading || UpdateCubit.phase === UpdatePhase.ReadyToInstall
                   ? Theme.textSecondary : Theme.accent
            font.family: Theme.fontFamily
            style: Theme.Label
            font.weight: Font.DemiBold
        }
    }

    Component {
        id: toggle
        B.Switch {
            id: autoSwitch
            objectName: "autoCheckSwitch"
            checked: UpdateCubit.autoCheckEnabled
            onToggled: UpdateCubit.setAutoCheck(checked)
            indicator: Rectangle {
                implicitWidth: 44
                implicitHeight: 24
                x: autoSwitch.leftPadding
                y: parent.height / 2 - height / 2
                radius: 12
                color: autoSwitch.checked ? Theme.accent : Theme.white15
                Rectangle {
                    x: autoSwitch.checked ? parent.width - width - 3 : 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 9
                    color: autoSwitch.checked ? Theme.pageBase : Theme.textSecondary
                    Behavior on x { NumberAnimation { duration: 120 } }
                }
            }
        }
    }
}
