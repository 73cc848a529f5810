#include "features/diagnostics/dev_menu_controller.h"

#include "base/logging.h"
#include "core/storage/token_storage.h"
#include "core/utils/guarded_task.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>
#include <QUrl>

DevMenuController::DevMenuController(Deps deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
    m_effective = m_deps.effectiveBaseUrl ? m_deps.effectiveBaseUrl() : QString();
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
    const Stored stored = trimmed.isEmpty() ? m_deps.clearOverride() : m_deps.setOverride(trimmed);
    if (!stored) {
        if (stored.error().kind == EnvConfigError::Kind::InvalidArgument)
            return QStringLiteral("Must be an absolute http:// or https:// URL");
        return QStringLiteral("Settings unavailable \u2014 cannot save the override");
    }
    DevMenuState next = state();
    next.restarting = true;
    emitState(std::move(next));
    // Runs on its own copy of the steps: the dialog that owns this object closes right away.
    guardedTask(runRestart(m_deps), "Restarting after an address change");
    return {};
}

QString DevMenuController::save(const QString &text)
{
    if (restarting() || saving())
        return {};
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !isAcceptableOverride(trimmed))
        return QStringLiteral("Must be an absolute https:// URL (http:// only for this computer)");
    const QString before = m_deps.effectiveBaseUrl();
    // Judged on the address the next start will use, not on what this run reports: a developer
    // address from the environment may mask the change here.
    const QString target = !trimmed.isEmpty() ? trimmed : m_deps.fallbackBaseUrl ? m_deps.fallbackBaseUrl() : before;
    const QString origin = TokenStorage::originOf(before);
    if (origin == TokenStorage::originOf(target) || !m_deps.clearTokens)
        return store(trimmed);
    setSaving(true);
    guardedTask(clearTokensThenStore(trimmed), "Changing the service address");
    return {};
}

QCoro::Task<> DevMenuController::clearTokensThenStore(QString trimmed)
{
    QPointer<DevMenuController> self(this);
    // Tokens of one origin never travel to another: the address changes only once they are gone.
    const auto clearTokens = m_deps.clearTokens;
    bool cleared = false;
    try {
        cleared = co_await clearTokens();
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "the stored tokens could not be deleted:" << e.what();
    }
    if (!self)
        co_return;
    const QString error = cleared ? store(trimmed) : kTokensNotClearedText;
    setSaving(false);
    if (!error.isEmpty())
        Q_EMIT saveFailed(error);
}

QCoro::Task<> DevMenuController::runRestart(Deps deps)
{
    if (deps.toastSuccess)
        deps.toastSuccess(QStringLiteral("Saved \u2014 restarting\u2026"));
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(deps.restartDelay);
    co_await wait;
    if (deps.stopVpn)
        co_await deps.stopVpn();
    if (deps.flushLog)
        co_await deps.flushLog();
    qCInfo(lcApp) << "ending the client after a change of the API base address";
    if (deps.exitProcess)
        deps.exitProcess(0);
}
