#include "app/staking_screens.h"

#include "core/di/registry.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/wallet/wallet_cubit.h"

#include <QPointer>

StakingScreens *StakingScreens::create(QQmlEngine *engine, QJSEngine *)
{
    auto *self = new StakingScreens(engine);
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

// Subscribe, package detail and renewal holders.

// Returns, expired packages, redemption and transfer holders.

namespace {

template <typename T> T *ownedBy(T *holder)
{
    QJSEngine::setObjectOwnership(holder, QJSEngine::CppOwnership);
    return holder;
}

std::shared_ptr<TokenRegistry> tokenRegistry()
{
    return di().isRegistered<TokenRegistry>() ? di().shared<TokenRegistry>() : nullptr;
}

} // namespace

HistoricalReturnsCubit *StakingScreens::historicalReturns(QObject *owner, const QVariant &packageId,
                                                          const QString &packageNo)
{
    std::optional<qint64> id;
    bool ok = false;
    const qint64 n = packageId.toLongLong(&ok);
    if (packageId.isValid() && !packageId.isNull() && ok)
        id = n;
    auto *c = ownedBy(new HistoricalReturnsCubit(di().shared<StakingRepository>(), tokenRegistry(), id,
                                                 packageNo.isEmpty() ? std::nullopt : std::optional(packageNo),
                                                 Clock::system(), owner));
    c->startLoadInitial();
    return c;
}

ExpiredPackagesCubit *StakingScreens::expiredPackages(QObject *owner)
{
    auto *c = ownedBy(new ExpiredPackagesCubit(di().shared<StakingRepository>(), owner));
    c->reload();
    return c;
}

void StakingScreens::reloadStakingAfterMutation()
{
    guardedTask(di().get<StakingCubit>().reloadAfterMutation(), "staking reload after mutation");
}

RedemptionCubit *StakingScreens::redemption(QObject *owner, qint64 packageId)
{
    QPointer<StakingCubit> staking(&di().get<StakingCubit>());
    auto after = [staking] {
        if (staking)
            guardedTask(staking->reloadAfterMutation(), "staking reload after redemption");
    };
    auto *c = ownedBy(new RedemptionCubit(di().shared<StakingRepository>(), tokenRegistry(), packageId, Clock::system(),
                                          after, owner));
    c->start();
    return c;
}

TransferCubit *StakingScreens::transfer(QObject *owner)
{
    QPointer<WalletCubit> wallet(&di().get<WalletCubit>());
    auto onMutated = [wallet]() -> QCoro::Task<> {
        if (wallet)
            co_await wallet->refresh();
    };
    auto *c = ownedBy(new TransferCubit(di().shared<StakingRepository>(), tokenRegistry(), onMutated, owner));
    const StakingState &shared = di().get<StakingCubit>().state();
    c->init(shared.summary && shared.summary->earningsBalance ? *shared.summary->earningsBalance : money::Decimal(),
            shared.orvaPriceValue());
    c->start();
    return c;
}

void StakingScreens::replaceTop(const QString &location, const QVariant &extra)
{
    AppRouter &router = AppRouter::instance();
    router.pop();
    guardedTask(
        [](QString where, QVariant object) -> QCoro::Task<> {
            co_await AppRouter::instance().pushAsync(where, object);
        }(location, extra),
        "staking success page");
}
