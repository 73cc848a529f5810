#include "app/composition.h"

#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/api/notification_api.h"
#include "core/network/api/profile_api.h"
#include "core/utils/guarded_task.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/connect/vpn_config_loader.h"
#include "features/locale/locale_cubit.h"
#include "features/node/node_storage.h"
#include "features/notification/notification_cubit.h"
#include "features/notification/notification_repository.h"
#include "features/profile/profile_cubit.h"
#include "features/profile/profile_repository.h"
#include "features/settings/account_reset.h"
#include "platform/preferences.h"
#include "platform/system_languages.h"

// Premium changes which nodes and routes the user may use: the caches go, and becoming premium
// while connected reconnects so that they apply.
QCoro::Task<> onPremiumChanged(Registry &r, bool isPremium)
{
    r.get<NodeStorage>().clearNodeCache();
    r.get<VpnConfigLoader>().clearCache();
    if (isPremium)
        // Started, not awaited: errors are logged and dropped.
        guardedTask(r.get<ConnectCubit>().reloadAndReconnect(), "Reconnect after becoming premium");
    co_return;
}

// The signed-in user's own data: profile, notifications, and the chosen language.
void composeAccount(Registry &r)
{
    r.registerLazy<ProfileRepository>([&r] { return std::make_shared<ProfileRepository>(r.get<ProfileApi>()); });
    r.registerLazy<ProfileCubit>([&r] {
        return std::make_shared<ProfileCubit>(r.get<ProfileRepository>(), &r.get<AnalyticsService>(),
                                              [&r](bool isPremium) { return onPremiumChanged(r, isPremium); });
    });
    r.registerLazy<NotificationRepository>(
        [&r] { return std::make_shared<NotificationRepository>(r.shared<NotificationApi>()); });
    r.registerLazy<NotificationCubit>(
        [&r] { return std::make_shared<NotificationCubit>(r.shared<NotificationRepository>()); });
    r.registerLazy<LocaleCubit>([&r] {
        return std::make_shared<LocaleCubit>(r.shared<Preferences>(), &r.get<AnalyticsService>(),
                                             r.get<LanguageManager>(),
                                             [&r] { return r.get<SystemLanguages>().languages(); });
    });
}

// Brings the client back to its signed-out state. disconnect() acts only while connected; reset()
// clears the node choice, proxy mode, node cache and tunnel configuration. Holders are looked up
// when a step runs, so a reset never makes a holder nobody has used.
AccountReset accountReset(Registry &r)
{
    AccountReset reset;
    AccountReset::addVpnSteps(reset, [&r] { return &r.get<ConnectCubit>(); });
    reset.add(QStringLiteral("profile"), [&r]() -> QCoro::Task<> {
        if (r.isMade<ProfileCubit>())
            r.get<ProfileCubit>().reset();
        co_return;
    });
    reset.add(QStringLiteral("free quota"), [&r]() -> QCoro::Task<> {
        if (r.isMade<FreeQuotaService>())
            r.get<FreeQuotaService>().reset();
        co_return;
    });
    reset.add(QStringLiteral("notifications"), [&r]() -> QCoro::Task<> {
        if (r.isMade<NotificationCubit>())
            r.get<NotificationCubit>().reset();
        co_return;
    });
    reset.add(QStringLiteral("areas"), [&r]() -> QCoro::Task<> {
        resetAreaHolders(r);
        co_return;
    });
    reset.add(QStringLiteral("core logs"), [&r]() -> QCoro::Task<> { co_await clearCoreLogs(r); });
    return reset;
}
