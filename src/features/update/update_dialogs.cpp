/*
 * Ties the updater's phases to one dialog and a few toasts. Opening sets the flag and the texts,
 * signals the view, then suspends until `closed` is emitted. The user's check picks dialog, toast
 * or silence from the phase the cubit is in once the check has ended.
 */
#include "features/update/update_dialogs.h"

#include "core/utils/async_util.h"

#include "core/utils/guarded_task.h"
#include "shared/toast_center.h"

#include <QCoroSignal>
#include <QPointer>

UpdateDialogs::UpdateDialogs(UpdateCubit &cubit, ToastCenter &toasts, InstallVpnControl &vpn, QObject *parent)
    : QObject(parent), m_cubit(cubit), m_toasts(toasts), m_vpn(vpn)
{
}

void UpdateDialogs::disconnectAndInstall()
{
    guardedTask(disconnectAndInstallAsync(), "Installing an update");
}

QCoro::Task<> UpdateDialogs::disconnectAndInstallAsync()
{
    QPointer<UpdateDialogs> self(this);
    QCoro::Task<> stop = m_vpn.stop();
    co_await stop;
    // m_cubit is reached through this object, which may have been destroyed while the VPN was
    // stopping.
    if (!self)
        co_return;
    QCoro::Task<> install = m_cubit.installAsync();
    co_await install;
}

QString UpdateDialogs::formatSize(qint64 bytes)
{
    if (bytes >= 1048576)
        return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    // Takes 1024 to 1048575 bytes: 1536 is 1.5 and rounds to "2 KB", while 1048575 gives "1024
    // KB".
    return QString::number(qRound64(double(bytes) / 1024.0)) + QStringLiteral(" KB");
}

void UpdateDialogs::setHostPresent(bool present)
{
    m_hostPresent = present;
    // With the host gone no view would report the closing, so it is done here and whoever awaits
    // the dialog resumes.
    if (!present && m_open)
        dialogClosed();
}

void UpdateDialogs::dialogClosed()
{
    if (!m_open)
        return;
    // Cleared before the signals, so a handler that calls back in finds the dialog closed and a
    // repeated close does nothing.
    m_open = false;
    Q_EMIT openChanged();
    Q_EMIT closed();
}

QCoro::Task<> UpdateDialogs::showUpdateDialog(QString appName, QString currentVersion)
{
    if (m_open || !m_hostPresent)
        co_return;
    m_open = true;
    m_appName = std::move(appName);
    m_currentVersion = std::move(currentVersion);
    m_dismissible = !m_cubit.forced();
    Q_EMIT openChanged();
    Q_EMIT openRequested();
    // A handler of the two signals may already have closed the dialog; `closed` has then been
    // emitted, and waiting now would miss it.
    if (!m_open)
        co_return;
    co_await signalWhileAlive(this, &UpdateDialogs::closed);
}

QCoro::Task<> UpdateDialogs::runDesktopUpdateCheck(QString appName, QString currentVersion)
{
    const UpdatePhase::Value before = m_cubit.phase();
    // A download or installation in one of these phases is shown as it stands, without a new
    // check.
    if (before == UpdatePhase::Downloading || before == UpdatePhase::ReadyToInstall ||
        before == UpdatePhase::Installing) {
        QCoro::Task<> dialog = showUpdateDialog(appName, currentVersion);
        co_await dialog;
        co_return;
    }
    QPointer<UpdateDialogs> self(this);
    QCoro::Task<> check = m_cubit.check(true);
    co_await check;
    if (!self)
        co_return;
    switch (m_cubit.phase()) {
    case UpdatePhase::UpToDate:
        m_toasts.show(ToastCenter::Kind::Success, tr("You're on the latest version"));
        break;
    case UpdatePhase::Available:
    case UpdatePhase::ReadyToInstall: {
        QCoro::Task<> dialog = showUpdateDialog(appName, currentVersion);
        co_await dialog;
        break;
    }
    case UpdatePhase::Failed:
        m_toasts.show(ToastCenter::Kind::Error, tr("Failed to check for updates"));
        break;
    default:
        break;
    }
}

void UpdateDialogs::checkNow(const QString &appName, const QString &currentVersion)
{
    guardedTask(runDesktopUpdateCheck(appName, currentVersion), "Update check");
}
