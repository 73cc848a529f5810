#include "home_shell_controller.h"

#include "connect_cubit.h"
#include "country_rules_cubit.h"
#include "free_quota_service.h"
#include "registry.h"
#include "startup_gate.h"

#include <QMetaObject>

namespace {

// Calls a no-argument invokable of an app-wide holder found by class name; nothing when the holder
// is not registered (e.g. in screen tests).
std::function<void()> invokeOn(const char *className, const char *method)
{
    return [className, method] {
        if (QObject *o = di().getByName(QString::fromLatin1(className)))
            QMetaObject::invokeMethod(o, method);
    };
}

template<typename T>
T *registered()
{
    return di().isRegistered<T>() ? &di().get<T>() : nullptr;
}

} // namespace

// The QML-made shell takes its hooks from the app-wide holders, looked up each time they run. The
// pending checkout belongs to a later area: its hooks stay empty and answer "nothing to do" until it
// exists; the update dialog answers that way while the update area is not registered.
HomeShellHooks homeShellHooksFromRegistry()
{
    HomeShellHooks h;
    h.syncFromSystem = []() -> QCoro::Task<> {
        if (ConnectCubit *c = registered<ConnectCubit>()) {
            QCoro::Task<> sync = c->syncFromSystemAsync();
            co_await sync;
        }
    };
    h.autoDetect = [](std::function<QCoro::Task<>()> settled) -> QCoro::Task<std::optional<QString>> {
        CountryRulesCubit *c = registered<CountryRulesCubit>();
        if (!c)
            co_return std::nullopt;
        QCoro::Task<std::optional<CountrySuggestion>> detect = c->autoDetect(std::move(settled));
        const std::optional<CountrySuggestion> s = co_await detect;
        std::optional<QString> code;
        if (s)
            code = s->code;
        co_return code;
    };
    h.fetchQuota = []() -> QCoro::Task<> {
        if (FreeQuotaService *q = registered<FreeQuotaService>()) {
            QCoro::Task<> fetch = q->fetchOnce();
            co_await fetch;
        }
    };
    h.statusText = [] {
        ConnectCubit *c = registered<ConnectCubit>();
        return c ? c->property("statusName").toString() : QString();
    };
    h.showUpdateDialog = []() -> QCoro::Task<> {
        if (HomeUpdateDialog *d = registered<HomeUpdateDialog>(); d && d->show) {
            QCoro::Task<> dialog = d->show();
            co_await dialog;
        }
    };
    h.loadProfile = invokeOn("ProfileCubit", "load");
    h.fetchUnreadCount = invokeOn("NotificationCubit", "pollUnreadCount");
    h.reconcilePremium = invokeOn("FreeQuotaService", "reconcilePremium");
    return h;
}

HomeShellController::HomeShellController(QObject *parent)
    : HomeShellController(homeShellHooksFromRegistry(), registered<StartupGate>(), {}, parent)
{
}
