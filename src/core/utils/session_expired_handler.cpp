#include "core/utils/session_expired_handler.h"

#include "base/logging.h"
#include "core/storage/token_storage.h"

#include <QCoreApplication>

namespace {

using Step = std::function<QCoro::Task<void>()>;

// Runs the two steps in order; the first that throws ends the group. A failing group never stops
// the end of the session.
QCoro::Task<void> guardedGroup(const char *group, const char *firstName, Step first, const char *secondName,
                               Step second)
{
    try {
        if (first)
            co_await first();
        else
            qCInfo(lcAuth) << "Session end:" << firstName << "is not wired; skipped";
        if (second)
            co_await second();
        else
            qCInfo(lcAuth) << "Session end:" << secondName << "is not wired; skipped";
    } catch (const std::exception &e) {
        qCWarning(lcAuth) << "Session end:" << group << "stopped:" << e.what();
    } catch (...) {
        qCWarning(lcAuth) << "Session end:" << group << "stopped";
    }
}

} // namespace

SessionExpiredHandler::SessionExpiredHandler(StorageSource storage, SessionExpiredHooks hooks)
    : m_storage(std::move(storage)), m_hooks(std::move(hooks))
{
}

QCoro::Task<void> SessionExpiredHandler::handle()
{
    if (*m_running)
        co_return;
    *m_running = true;
    // The flag lives apart from the handler, so it is released even if the handler goes first.
    const std::shared_ptr<bool> running = m_running;
    struct Release {
        std::shared_ptr<bool> flag;
        ~Release() { *flag = false; }
    } release{running};

    // Copies: the hooks may be replaced while this run waits.
    const SessionExpiredHooks hooks = m_hooks;
    const std::shared_ptr<void> quitHold = hooks.holdQuit ? hooks.holdQuit() : nullptr;
    const std::shared_ptr<TokenStorage> storage = m_storage ? m_storage() : nullptr;
    if (!storage) {
        qCWarning(lcAuth) << "Session end: no token storage";
        co_return;
    }
    if (!co_await storage->hasToken()) {
        // Signed out already (a 401 while no token is stored): nothing to end.
        co_return;
    }
    qCInfo(lcAuth) << "Session expired: ending it";

    co_await guardedGroup("VPN reset", "VPN disconnect", hooks.disconnectVpn, "VPN reset", hooks.resetVpn);
    co_await guardedGroup("state reset", "free quota reset", hooks.resetFreeQuota, "profile reset", hooks.resetProfile);

    const auto cleared = co_await storage->clearTokens();
    if (!cleared) {
        qCWarning(lcAuth) << "Session end: tokens could not be deleted:" << cleared.error().message;
        co_return;
    }

    const bool viewUp = hooks.viewIsUp ? hooks.viewIsUp() : bool(hooks.goTo);
    if (!viewUp) {
        // The router's sign-in rule takes the user to sign-in on the next navigation.
        qCInfo(lcAuth) << "Session end: no view to navigate in";
        co_return;
    }
    const QString message =
        QCoreApplication::translate("SessionExpiredHandler", "Session expired, please log in again");
    if (hooks.showError)
        hooks.showError(message);
    else
        qCInfo(lcAuth) << "Session end: no error notice is wired; skipped";
    if (hooks.goTo)
        hooks.goTo(kLoginLocation);
    else
        qCInfo(lcAuth) << "Session end: navigation is not wired; skipped";
}
