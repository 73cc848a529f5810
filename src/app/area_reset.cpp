#include "app/composition.h"

#include "core/di/registry.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/log_storage_service.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/staking/staking_cubit.h"
#include "features/trailmark/trailmark_cubit.h"
#include "features/wallet/wallet_cubit.h"

namespace {

// Resets a holder only when it was made: a reset never builds a holder nobody has used.
template <typename T> void resetIfMade(Registry &r)
{
    if (r.isMade<T>())
        r.get<T>().reset();
}

} // namespace

void resetAreaHolders(Registry &r)
{
    resetIfMade<TrailmarkCubit>(r);
    resetIfMade<WalletCubit>(r);
    // The in-app log keeps this user's service exchanges.
    if (r.isMade<AppLogCollector>())
        r.get<AppLogCollector>().clear();
    resetIfMade<StakingCubit>(r);
    // The stored checkout belongs to the account that created it; the crypto refusal stays for the run.
    if (r.isRegistered<PendingCheckoutStorage>())
        r.get<PendingCheckoutStorage>().endSession();
}

QCoro::Task<> clearCoreLogs(Registry &r)
{
    if (r.isMade<ClashLogStore>())
        r.get<ClashLogStore>().clear();
    // Awaited here: the file must be gone before a quit that waits for this session end.
    if (r.isMade<LogStorageService>())
        co_await r.get<LogStorageService>().clear();
}
