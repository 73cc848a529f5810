#include "features/diagnostics/dev_menu_controller.h"

#include "core/utils/logging.h"

#include <QCoroTimer>
#include <QHostAddress>
#include <QTimer>
#include <QUrl>

namespace {
bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Scheme, host and port: the sign-in tokens belong to one origin.
QString origin(const QString &text)
{
    const QUrl url(text.trimmed());
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') +
           QString::number(port);
}
} // namespace

DevMenuController::DevMenuController(Deps deps, QObject *parent) : QObject(parent), m_deps(std::move(deps))
{
    m_effective = m_deps.effectiveBaseUrl ? m_deps.effectiveBaseUrl() : QString();
}

bool DevMenuController::isAcceptableOverride(const QString &text)
{
    if (!EnvConfig::isValidApiBaseUrl(text))
        return false;
    const QUrl url(text.trimmed());
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    return isLoopbackHost(url.host());
}

QString DevMenuController::save(const QString &text)
{
    if (m_restarting)
        return {};
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !isAcceptableOverride(trimmed))
        return QStringLiteral("Must be an absolute https:// URL (http:// only for this computer)");
    const QString before = m_deps.effectiveBaseUrl();
    const Stored stored = trimmed.isEmpty() ? m_deps.clearOverride() : m_deps.setOverride(trimmed);
    if (!stored) {
        if (stored.error().kind == EnvConfigError::Kind::InvalidArgument)
            return QStringLiteral("Must be an absolute http:// or https:// URL");
        return QStringLiteral("Settings unavailable \u2014 cannot save the override");
    }
    m_restarting = true;
    Q_EMIT restartingChanged();
    // Judged on the address the next start will use, not on what this run reports: a developer
    // address from the environment may mask the change here.
    const QString target = !trimmed.isEmpty()       ? trimmed
                           : m_deps.fallbackBaseUrl ? m_deps.fallbackBaseUrl()
                                                    : m_deps.effectiveBaseUrl();
    const bool hostChanged = origin(before) != origin(target) || origin(before) != origin(m_deps.effectiveBaseUrl());
    // Runs on its own copy of the steps: the dialog that owns this object closes right away.
    runRestart(m_deps, hostChanged);
    return {};
}

QCoro::Task<> DevMenuController::runRestart(Deps deps, bool clearTokens)
{
    // Tokens of one host never travel to another: the next start signs in afresh.
    if (clearTokens && deps.clearTokens)
        co_await deps.clearTokens();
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
