#include "registry_callbacks.h"

#include "app_callbacks.h"
#include "connect_cubit.h"
#include "free_quota_service.h"
#include "guarded_task.h"
#include "locale_cubit.h"
#include "logging.h"
#include "node_storage.h"
#include "notification_cubit.h"
#include "profile_cubit.h"
#include "app_router.h"
#include "session_expired_handler.h"
#include "registry.h"
#include "vpn_config_loader.h"

#include <algorithm>
#include <limits>

namespace {
void unavailable(const char *callback, const char *target)
{
    qCInfo(lcApp) << callback << ":" << target << "is not available in this build";
}

ProfileCubit *profileCubit()
{
    return di().isRegistered<ProfileCubit>() ? &di().get<ProfileCubit>() : nullptr;
}
} // namespace

namespace RegistryCallbacks {

QCoro::Task<> onPremiumChanged(bool isPremium)
{
    if (di().isRegistered<NodeStorage>())
        di().get<NodeStorage>().clearNodeCache();
    if (di().isRegistered<VpnConfigLoader>())
        di().get<VpnConfigLoader>().clearCache();
    // Becoming premium while connected reconnects so that premium nodes and routes apply.
    if (isPremium && di().isRegistered<ConnectCubit>())
        // Started, not awaited: errors are logged and dropped.
        guardedTask(di().get<ConnectCubit>().reloadAndReconnect(), "Reconnect after becoming premium");
    co_return;
}

QCoro::Task<> onRoutingRulesSaved()
{
    if (!di().isRegistered<ConnectCubit>()) {
        unavailable("on-saved", "ConnectCubit");
        co_return;
    }
    co_await di().get<ConnectCubit>().reloadAndReconnect();
}

QCoro::Task<> onStakingMutated()
{
    unavailable("StakingCubit.onMutated", "WalletCubit.refresh");
    co_return;
}

QCoro::Task<> membershipRefresh()
{
    if (ProfileCubit *profile = profileCubit())
        co_await profile->loadAsync();
}

bool premiumReader()
{
    const ProfileCubit *profile = profileCubit();
    return profile && profile->isPremium();
}

std::optional<int> freeSecondsReader()
{
    if (!di().isRegistered<FreeQuotaService>())
        return std::nullopt;
    const std::optional<qint64> seconds = di().get<FreeQuotaService>().freshRemainingSeconds();
    if (!seconds)
        return std::nullopt;
    return int(std::clamp<qint64>(*seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool hasProfileReader()
{
    const ProfileCubit *profile = profileCubit();
    return profile && profile->hasProfile();
}

std::optional<QString> expiryReader()
{
    const ProfileCubit *profile = profileCubit();
    if (!profile || !profile->state().profile)
        return std::nullopt;
    return profile->state().profile->membership.expiresAt;
}

QCoro::Task<> profileRefresh()
{
    if (ProfileCubit *profile = profileCubit())
        co_await profile->loadAsync();
}

QLocale localeReader()
{
    if (!di().isRegistered<LocaleCubit>())
        return QLocale(QLocale::English);
    return QLocale(di().get<LocaleCubit>().locale());
}

QCoro::Task<bool> signedInCheck()
{
    co_return co_await AppCallbacks::hasStoredToken();
}

QCoro::Task<bool> startupWaitCondition()
{
    co_return co_await AppCallbacks::startupWaitCondition();
}

void installSessionExpiredHooks()
{
    SessionExpiredHooks hooks;
    hooks.disconnectVpn = []() -> QCoro::Task<> {
        if (di().isRegistered<ConnectCubit>())
            co_await di().get<ConnectCubit>().disconnect();
    };
    hooks.resetVpn = []() -> QCoro::Task<> {
        if (di().isRegistered<ConnectCubit>())
            co_await di().get<ConnectCubit>().reset();
    };
    hooks.resetFreeQuota = []() -> QCoro::Task<> {
        if (di().isRegistered<FreeQuotaService>())
            di().get<FreeQuotaService>().reset();
        co_return;
    };
    // The next user must not see this user's profile or notifications.
    hooks.resetProfile = []() -> QCoro::Task<> {
        if (ProfileCubit *profile = profileCubit())
            profile->reset();
        if (di().isRegistered<NotificationCubit>())
            di().get<NotificationCubit>().reset();
        co_return;
    };
    hooks.viewIsUp = [] { return !AppRouter::instance().location().isEmpty(); };
    hooks.goTo = [](const QString &location) { AppRouter::instance().go(location); };
    SessionExpiredHandler::instance().setHooks(std::move(hooks));
}

} // namespace RegistryCallbacks
