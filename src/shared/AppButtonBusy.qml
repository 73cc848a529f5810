import QtQuick
import QtQuick.Controls.Basic as B

// The filled button's spinner. Kept apart so that a button which never shows it does not load the
// controls library: AppButton loads this file only while it is busy.
B.BusyIndicator {
    objectName: "buttonBusy"
    width: 20
    height: 20
    running: visible
}
