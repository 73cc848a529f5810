/*
 * Registers the staking objects as a chain from the HTTP client through the repository to the
 * app-wide cubit. All entries are lazy and resolve what they depend on when first requested, so
 * their order here is free, but the dependencies from other areas must be registered by then.
 */
#include "app/staking_composition.h"

#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/dio_client.h"
#include "core/utils/clock.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_storage.h"
#include "features/wallet/wallet_cubit.h"
#include "platform/preferences.h"

void composeStaking(Registry &r)
{
    r.registerLazy<StakingApi>([&r] { return std::make_shared<StakingApi>(r.get<DioClient>().httpClient()); });
    r.registerLazy<StakingStorage>(
        [&r] { return std::make_shared<StakingStorage>(r.shared<Preferences>(), Clock::system()); });
    r.registerLazy<StakingRepository>([&r] {
        return std::make_shared<StakingRepository>(r.shared<StakingApi>(), r.shared<WalletApi>(),
                                                   r.shared<StakingStorage>(), r.shared<AnalyticsService>());
    });
    r.registerLazy<StakingCubit>([&r] {
        // Resolving the staking cubit also creates the wallet cubit. The callback shares ownership
        // of it, so a refresh after a staking change cannot meet a destroyed wallet.
        auto wallet = r.shared<WalletCubit>();
        return std::make_shared<StakingCubit>(r.shared<StakingRepository>(),
                                              [wallet]() -> QCoro::Task<> { co_await wallet->refresh(); });
    });
}
