/*
 * Checks a typed service address, stores it and ends the client so that the next start uses it.
 * save() is the way in: a change within one origin goes straight to store(), while a change of
 * origin runs clearTokensThenStore(), which calls store() only after the tokens are deleted. A
 * successful store() sets `restarting` and starts runRestart(). Errors found at once are returned
 * as text; those found after the wait arrive through saveFailed().
 */
#include "features/diagnostics/dev_menu_controller.h"

#include "base/logging.h"
#include "core/storage/token_storage.h"
#include "core/utils/guarded_task.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>
#include <QUrl>

// The effective address is read once here, so the CONSTANT property keeps its value even after
// another override is stored.
DevMenuController::DevMenuController(ApiAddressSettings &address, ClientRestart &restart,
                                     std::chrono::milliseconds restartDelay, QObject *parent)
    : QObject(parent), m_address(address), m_restart(restart), m_restartDelay(restartDelay),
      m_effective(address.effective())
{
}

bool DevMenuController::isAcceptableOverride(const QString &text)
{
    return EnvConfig::isAcceptableOverride(text);
}

void DevMenuController::emitState(DevMenuState next)
{
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

void DevMenuController::setSaving(bool saving)
{
    DevMenuState next = state();
    next.saving = saving;
    emitState(std::move(next));
}

QString DevMenuController::store(const QString &trimmed)
{
    const Stored stored = trimmed.isEmpty() ? m_address.clearOverride() : m_address.setOverride(trimmed);
    if (!stored) {
        if (stored.error().kind == EnvConfigError::Kind::InvalidArgument)
            return QStringLiteral("Must be an absolute http:// or https:// URL");
        return QStringLiteral("Settings unavailable \u2014 cannot save the override");
    }
    DevMenuState next = state();
    next.restarting = true;
    emitState(std::move(next));
    // Runs on its own, holding nothing of this object: the dialog that owns it closes right away.
    guardedTask(runRestart(m_restart, m_restartDelay), "Restarting after an address change");
    return {};
}

QString DevMenuController::save(const QString &text)
{
    // A second call while the tokens are being deleted or the restart is under way does nothing,
    // and its empty result shows no error.
    if (restarting() || saving())
        return {};
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !isAcceptableOverride(trimmed))
        return QStringLiteral("Must be an absolute https:// URL (http:// only for this computer)");
    const QString before = m_address.effective();
    // Judged on the address the next start will use, not on what this run reports: a developer
    // address from the environment may mask the change here.
    const QString target = !trimmed.isEmpty() ? trimmed : m_address.withoutOverride();
    const QString origin = TokenStorage::originOf(before);
    if (origin == TokenStorage::originOf(target))
        return store(trimmed);
    setSaving(true);
    guardedTask(clearTokensThenStore(trimmed), "Changing the service address");
    return {};
}

QCoro::Task<> DevMenuController::clearTokensThenStore(QString trimmed)
{
    QPointer<DevMenuController> self(this);
    // Tokens of one origin never travel to another: the address changes only once they are gone.
    ClientRestart &restart = m_restart;
    bool cleared = false;
    try {
        cleared = co_await restart.clearTokens();
    } catch (const std::exception &e) {
        // `cleared` stays false after an exception, so it ends in the same message as a deletion
        // that reported failure.
        qCWarning(lcApp) << "the stored tokens could not be deleted:" << e.what();
    }
    // The controller may be destroyed during the deletion. The override is then left as it was, as
    // store() needs the live object.
    if (!self)
        co_return;
    const QString error = cleared ? store(trimmed) : kTokensNotClearedText;
    // A successful store() has already set `restarting`, so dropping `saving` only now leaves no
    // gap in which save() would accept another address.
    setSaving(false);
    if (!error.isEmpty())
        Q_EMIT saveFailed(error);
}

// Static, so it can go on after the controller is destroyed; `restart` must outlive it. Each step
// is awaited, so the process ends only after the VPN stop and the log flush have completed.
QCoro::Task<> DevMenuController::runRestart(ClientRestart &restart, std::chrono::milliseconds delay)
{
    restart.announce(QStringLiteral("Saved \u2014 restarting\u2026"));
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(delay);
    co_await wait;
    co_await restart.stopVpn();
    co_await restart.flushLog();
    qCInfo(lcApp) << "ending the client after a change of the API base address";
    restart.exitProcess(0);
}
