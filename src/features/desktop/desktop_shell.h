#pragma once

#include <QCoroTask>
#include <QString>

// The rest of the client as the tray and the global shortcut reach it: whether someone is signed
// in, the main window, the settings page and a passing notice.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;

    // Whether a token is stored.
    virtual QCoro::Task<bool> signedIn() = 0;
    // Shows and focuses the main window.
    virtual QCoro::Task<> showWindow() = 0;
    // Opens the settings page unless it is the one shown.
    virtual void openSettings() = 0;
    virtual void infoToast(const QString &message) = 0;

protected:
    DesktopShell() = default;
    DesktopShell(const DesktopShell &) = default;
    DesktopShell &operator=(const DesktopShell &) = default;
};
