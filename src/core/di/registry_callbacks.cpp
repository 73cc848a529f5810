/*
 * Coroutines and plain readers through which holders reach one another. Steps without a target
 * here only log through unavailable() and finish, and the plain readers return fixed values;
 * clearing the node cache and the two AppCallbacks checks do real work.
 */
#include "registry_callbacks.h"

#include "app_callbacks.h"
#include "logging.h"
#include "node_storage.h"
#include "registry.h"

namespace {
void unavailable(const char *callback, const char *target)
{
    qCInfo(lcApp) << callback << ":" << target << "is not available in this build";
}
} // namespace

namespace RegistryCallbacks {

QCoro::Task<> onPremiumChanged(bool isPremium)
{
    // The check must come first, because get() on an unregistered type ends the process through
    // qFatal.
    if (di().isRegistered<NodeStorage>())
        di().get<NodeStorage>().clearNodeCache();
    unavailable("onPremiumChanged", "VpnConfigLoader.clearCache");
    if (isPremium)
        unavailable("onPremiumChanged", "ConnectCubit.reloadAndReconnect");
    // This keyword makes the body a coroutine, so the Task completes even though nothing was
    // awaited.
    co_return;
}

QCoro::Task<> onRoutingRulesSaved()
{
    unavailable("on-saved", "ConnectCubit.reloadAndReconnect");
    co_return;
}

QCoro::Task<> onStakingMutated()
{
    unavailable("StakingCubit.onMutated", "WalletCubit.refresh");
    co_return;
}

QCoro::Task<> membershipRefresh()
{
    unavailable("membership refresh", "ProfileCubit.load");
    co_return;
}

bool premiumReader()
{
    return false;
}

std::optional<int> freeSecondsReader()
{
    return std::nullopt;
}

bool hasProfileReader()
{
    return false;
}

std::optional<QString> expiryReader()
{
    return std::nullopt;
}

QCoro::Task<> profileRefresh()
{
    unavailable("profile refresh", "ProfileCubit.load");
    co_return;
}

QLocale localeReader()
{
    return QLocale(QLocale::English);
}

QCoro::Task<bool> signedInCheck()
{
    co_return co_await AppCallbacks::hasStoredToken();
}

QCoro::Task<bool> startupWaitCondition()
{
    co_return co_await AppCallbacks::startupWaitCondition();
}

} // namespace RegistryCallbacks
