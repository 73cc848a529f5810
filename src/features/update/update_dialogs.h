#pragma once

#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "features/update/install_vpn_control.h"
#include "features/update/update_cubit.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

class ToastCenter;

// Opens the update dialog and runs the user-started check with its feedback. The dialog itself is
// drawn by UpdateDialogHost (placed once at the window's root), which answers openRequested and
// reports back with dialogClosed(). One update dialog at a time, whoever asks for it.
class UpdateDialogs final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(UpdateDialogs)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY openChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY openChanged)
    Q_PROPERTY(bool dismissible READ dismissible NOTIFY openChanged)
public:
    UpdateDialogs(UpdateCubit &cubit, ToastCenter &toasts, InstallVpnControl &vpn, QObject *parent = nullptr);

    static UpdateDialogs *create(QQmlEngine *, QJSEngine *) { return registrySingleton<UpdateDialogs>(); }

    // Completes when the dialog closes; at once while any update dialog is already open, or when
    // no window can show one.
    QCoro::Task<> showUpdateDialog(QString appName, QString currentVersion);
    // The user-started check: opens the dialog, or shows a toast with the outcome.
    QCoro::Task<> runDesktopUpdateCheck(QString appName, QString currentVersion);

    // For QML: the same, not awaited.
    Q_INVOKABLE void checkNow(const QString &appName, const QString &currentVersion);
    // The view tells that the dialog it showed has closed.
    Q_INVOKABLE void dialogClosed();
    // The host view registers while it exists.
    Q_INVOKABLE void setHostPresent(bool present);

    // Installing: the dialog asks first while this is true.
    Q_INVOKABLE bool vpnActive() const { return m_vpn.active(); }
    // "Install and Relaunch" without a running VPN.
    Q_INVOKABLE void install() { m_cubit.install(); }
    // "Disconnect & Install": stops the VPN, then installs.
    Q_INVOKABLE void disconnectAndInstall();
    QCoro::Task<> disconnectAndInstallAsync();

    // "1023 B", "2 KB", "1.0 MB".
    Q_INVOKABLE static QString formatSize(qint64 bytes);

    bool isOpen() const { return m_open; }
    QString appName() const { return m_appName; }
    QString currentVersion() const { return m_currentVersion; }
    // Decided when the dialog opens: a forced release cannot be dismissed by a tap outside.
    bool dismissible() const { return m_dismissible; }

Q_SIGNALS:
    void openChanged();
    void openRequested();
    void closed();

private:
    UpdateCubit &m_cubit;
    ToastCenter &m_toasts;
    InstallVpnControl &m_vpn;
    bool m_open = false;
    bool m_hostPresent = false;
    bool m_dismissible = true;
    QString m_appName;
    QString m_currentVersion;
};
