/*
 * Builds the home shell controller and the hooks through which it reaches the rest of the app.
 * Most hooks look their holder up when they run and do nothing, or give an empty answer, if it is
 * not registered. The checkout hooks are the exception: they are set only if their source is
 * registered when homeShellHooks runs.
 */
#include "app/page_holder.h"
#include "app/screen_holders.h"
#include "features/home/home_shell_controller.h"

#include "features/home/checkout_resume_source.h"

#include "core/di/registry.h"
#include "core/startup/startup_gate.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/notification/notification_cubit.h"
#include "features/profile/profile_cubit.h"
#include "features/routing/country_rules_cubit.h"
#include "shared/toast_center.h"

namespace {

// Null if T is not registered; otherwise the registry's instance, made now if this is its first
// use. The pointer does not own it.
template <typename T> T *registered(Registry &r)
{
    return r.isRegistered<T>() ? &r.get<T>() : nullptr;
}

// Calls a no-argument member of an app-wide holder; nothing when the holder is not registered (e.g.
// in screen tests).
template <typename T> std::function<void()> callOn(Registry &r, void (T::*method)())
{
    // The member pointer is copied but the registry is held by reference, so it must outlive the
    // returned function.
    return [&r, method] {
        if (T *holder = registered<T>(r))
            (holder->*method)();
    };
}

} // namespace

// The home shell's hooks: the app-wide holders, looked up each time they run (screen tests register
// only some of them). The pending checkout and the update dialog answer "nothing to do" while their
// areas are not registered.
HomeShellHooks homeShellHooks(Registry &r)
{
    HomeShellHooks h;
    h.syncFromSystem = [&r]() -> QCoro::Task<> {
        if (ConnectCubit *c = registered<ConnectCubit>(r)) {
            QCoro::Task<> sync = c->syncFromSystemAsync();
            co_await sync;
        }
    };
    // nullopt stands for two cases the shell cannot tell apart: no rules cubit is registered, or
    // detection made no suggestion. Of a suggestion, only the country code is passed on.
    h.autoDetect = [&r](std::function<QCoro::Task<>()> settled) -> QCoro::Task<std::optional<QString>> {
        CountryRulesCubit *c = registered<CountryRulesCubit>(r);
        if (!c)
            co_return std::nullopt;
        QCoro::Task<std::optional<CountrySuggestion>> detect = c->autoDetect(std::move(settled));
        const std::optional<CountrySuggestion> s = co_await detect;
        std::optional<QString> code;
        if (s)
            code = s->code;
        co_return code;
    };
    h.fetchQuota = [&r]() -> QCoro::Task<> {
        if (FreeQuotaService *q = registered<FreeQuotaService>(r)) {
            QCoro::Task<> fetch = q->fetchOnce();
            co_await fetch;
        }
    };
    // Reads the status through Qt's property system by name, so renaming statusName in the cubit
    // compiles but yields an empty string here.
    h.statusText = [&r] {
        ConnectCubit *c = registered<ConnectCubit>(r);
        return c ? c->property("statusName").toString() : QString();
    };
    h.showUpdateDialog = [&r]() -> QCoro::Task<> {
        // Checks the holder and also its show function, since calling an unset one would fail.
        if (HomeUpdateDialog *d = registered<HomeUpdateDialog>(r); d && d->show) {
            QCoro::Task<> dialog = d->show();
            co_await dialog;
        }
    };
    h.showWarning = [&r](const QString &message) {
        if (ToastCenter *t = registered<ToastCenter>(r))
            t->show(ToastCenter::Kind::Warning, message);
    };
    h.loadProfile = callOn(r, &ProfileCubit::load);
    h.fetchUnreadCount = callOn(r, &NotificationCubit::pollUnreadCount);
    h.reconcilePremium = callOn(r, &FreeQuotaService::reconcilePremium);
    // Looked up once, here, and captured as a raw pointer, so composePremium must run before this
    // and the registry must keep the source alive. Without it, these four hooks keep their default
    // values.
    if (CheckoutResumeSource *c = registered<CheckoutResumeSource>(r)) {
        // The stored order is read synchronously; the coroutine only gives it the task type the
        // hook needs.
        h.pendingCheckoutOrder = [c]() -> QCoro::Task<std::optional<QString>> { co_return c->pendingOrder(); };
        h.dismissedCheckoutOrder = [c] { return c->dismissedOrder(); };
        h.checkoutScreensShowing = [c] { return c->screensShowing(); };
        h.pushAndWait = [c](QString location) { return c->pushAndWait(std::move(location)); };
    }
    return h;
}

// The startup gate is optional: the controller gets a null pointer when none is registered.
HomeShellController *ScreenHolders::homeShell(QObject *owner)
{
    return ownedByPage(owner,
                       std::make_unique<HomeShellController>(homeShellHooks(di()), registered<StartupGate>(di())));
}
