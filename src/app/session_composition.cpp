/*
 * Supplies the callbacks through which the router and the session-expiry handler reach the rest of
 * the app. routerHooks returns its set for the router's constructor, while composeSession installs
 * the other set on the registry's SessionExpiredHandler. Each hook captures the registry by
 * reference and looks its target up only when it runs, so the registry must outlive both users.
 * The consent page's controller asks the same stored-token question as the router.
 */
#include "app/composition.h"
#include "app/page_holder.h"
#include "app/screen_holders.h"

#include "app/startup_checks.h"
#include "core/di/registry.h"
#include "core/router/app_router.h"
#include "core/storage/consent_storage.h"
#include "core/storage/token_storage.h"
#include "core/utils/session_end_watch.h"
#include "core/utils/session_expired_handler.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/consent/consent_controller.h"
#include "features/notification/notification_cubit.h"
#include "features/profile/profile_cubit.h"
#include "shared/toast_center.h"

// The hooks of the app-wide objects that Qt makes or that every area reaches: the router (which
// asks for consent and sign-in) and the end of a session.
AppRouter::Hooks routerHooks(Registry &r)
{
    AppRouter::Hooks router;
    router.consentGiven = [&r] { return r.get<ConsentStorage>().isAccepted(); };
    // Gives the router a task instead of a plain bool, because the secure store is read
    // asynchronously. The shared pointer keeps the store alive while that read is suspended.
    router.signedIn = [&r] { return StartupChecks::hasStoredToken(r.shared<TokenStorage>()); };
    return router;
}

void composeSession(Registry &r)
{
    r.registerLazy<SessionEndWatch>([] { return std::make_shared<SessionEndWatch>(); });
    SessionExpiredHooks hooks;
    hooks.disconnectVpn = [&r]() -> QCoro::Task<> { co_await r.get<ConnectCubit>().disconnect(); };
    hooks.resetVpn = [&r]() -> QCoro::Task<> { co_await r.get<ConnectCubit>().reset(); };
    // The quota reset is synchronous; the co_return only turns the lambda into a coroutine so that
    // it fits the hook's task type.
    hooks.resetFreeQuota = [&r]() -> QCoro::Task<> {
        r.get<FreeQuotaService>().reset();
        co_return;
    };
    // The next user must not see this user's profile or notifications.
    hooks.resetProfile = [&r]() -> QCoro::Task<> {
        r.get<ProfileCubit>().reset();
        r.get<NotificationCubit>().reset();
        resetAreaHolders(r);
        co_await clearCoreLogs(r);
    };
    hooks.viewIsUp = [&r] { return !r.get<AppRouter>().location().isEmpty(); };
    hooks.goTo = [&r](const QString &location) { r.get<AppRouter>().go(location); };
    hooks.showError = [&r](const QString &message) { r.get<ToastCenter>().show(ToastCenter::Kind::Error, message); };
    // RouterSessionExit in the settings begins on the same registry object, so an expired session
    // and a chosen exit are both seen by one watch.
    hooks.holdQuit = [&r] { return r.get<SessionEndWatch>().begin(); };
    // The handler is resolved right here and has to be registered before composeSession runs. The
    // objects named inside the hooks may be registered later.
    r.get<SessionExpiredHandler>().setHooks(std::move(hooks));
}

ConsentController *ScreenHolders::consent(QObject *owner)
{
    return ownedByPage(owner,
                       std::make_unique<ConsentController>(di().get<ConsentStorage>(), di().get<AppRouter>(), [] {
                           return StartupChecks::hasStoredToken(di().shared<TokenStorage>());
                       }));
}
