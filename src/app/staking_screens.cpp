/*
 * Builds the holder behind each staking page from registry objects. The methods follow one path:
 * construct the holder, give it to the page through ownedByPage, start its first load, and return
 * a plain pointer that the page's ownership keeps valid. The paying pages take their dependencies
 * from paymentDeps, which also gives them navigation through the router. Redemption and transfer
 * get callbacks that bring the shared staking or wallet data up to date after a change.
 */
#include "app/staking_screens.h"

#include "app/page_holder.h"
#include "base/logging.h"
#include "core/di/registry.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "features/staking/package_detail_cubit.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_repository.h"
#include "features/wallet/wallet_cubit.h"

#include <QPointer>

namespace {

// The paying screens open their pages through the app's router.
class RouterStakingNavigation final : public StakingNavigation {
public:
    explicit RouterStakingNavigation(AppRouter &router) : m_router(router) {}
    QCoro::Task<QVariant> push(QString location, QVariant extra) override
    {
        // The router's task is passed straight on, so a payment flow can await the pushed page and
        // receive its result as a QVariant.
        return m_router.pushAsync(std::move(location), std::move(extra));
    }
    void replaceTop(QString location, QVariant extra) override { m_router.replace(location, extra); }

private:
    AppRouter &m_router;
};

// Bundles the dependencies of the subscribe and renew holders. Wallet, staking, tokens and clock
// are plain pointers to objects owned elsewhere, so those must outlive the holder; the repository
// and the navigation are shared. Every call makes its own navigation adapter around the one
// router.
StakingPaymentDeps paymentDeps()
{
    StakingPaymentDeps d;
    d.wallet = &di().get<WalletCubit>();
    d.staking = &di().get<StakingCubit>();
    d.repository = di().shared<StakingRepository>();
    d.tokens = &di().get<TokenRegistry>();
    d.clock = &Clock::system();
    d.navigation = std::make_shared<RouterStakingNavigation>(di().get<AppRouter>());
    return d;
}

} // namespace

// Subscribe, package detail and renewal holders.

SubscribeCubit *StakingScreens::subscribe(QObject *owner, const SubscribeRoute &route)
{
    // An invalid route is logged but does not stop the page: it still gets a holder built from the
    // route's tier, so QML has an object to bind to.
    if (!route.valid())
        qCWarning(lcApp) << "Staking: the subscribe page has no tier:" << route.error;
    auto *c = ownedByPage(owner, std::make_unique<SubscribeCubit>(paymentDeps(), route.tier));
    c->startOpen();
    return c;
}

RenewCubit *StakingScreens::renew(QObject *owner, const RenewRoute &route)
{
    if (!route.valid())
        qCWarning(lcApp) << "Staking: the renew page has no package:" << route.error;
    auto *c = ownedByPage(owner, std::make_unique<RenewCubit>(paymentDeps(), route.package));
    c->startOpen();
    return c;
}

// Accepts a decimal number with surrounding blanks and rejects everything else, including values
// outside 64 bits. For example, " 42 " gives 42, while "", "12a" and "9223372036854775808" (one
// above the maximum) give nullopt. Zero and negative numbers pass, as only the format is checked.
std::optional<qint64> StakingScreens::packageIdOf(const QString &text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

PackageDetailView *StakingScreens::packageDetail(QObject *owner, const QString &packageId)
{
    auto cubit = std::make_unique<PackageDetailCubit>(di().shared<StakingRepository>(),
                                                      packageIdOf(packageId).value_or(0), Clock::system());
    // The view takes the cubit over, so the page owns both through one object, and loading is
    // started on the view.
    auto *v = ownedByPage(owner, std::make_unique<PackageDetailView>(std::move(cubit), di().get<TokenRegistry>()));
    v->startLoad();
    return v;
}

// Returns, expired packages, redemption and transfer holders.

namespace {

// Tolerates a composition without a token registry by returning null, which the holders below
// receive as it is. paymentDeps and packageDetail look the registry up directly and so need it
// registered.
std::shared_ptr<TokenRegistry> tokenRegistry()
{
    return di().isRegistered<TokenRegistry>() ? di().shared<TokenRegistry>() : nullptr;
}

} // namespace

HistoricalReturnsCubit *StakingScreens::historicalReturns(QObject *owner, const QString &packageId,
                                                          const QString &packageNo)
{
    // The optional is kept here, where packageDetail and redemption fall back to 0, because a
    // missing id has its own meaning: "17" asks for package 17, while "" becomes nullopt and asks
    // for all earnings. Text that is not a number ends up as nullopt too.
    const std::optional<qint64> id = packageIdOf(packageId);
    auto *c = ownedByPage(owner, std::make_unique<HistoricalReturnsCubit>(
                                     di().shared<StakingRepository>(), tokenRegistry(), id,
                                     packageNo.isEmpty() ? std::nullopt : std::optional(packageNo), Clock::system()));
    c->startLoadInitial();
    return c;
}

ExpiredPackagesCubit *StakingScreens::expiredPackages(QObject *owner)
{
    auto *c = ownedByPage(owner, std::make_unique<ExpiredPackagesCubit>(di().shared<StakingRepository>()));
    c->reload();
    return c;
}

void StakingScreens::reloadStakingAfterMutation()
{
    guardedTask(di().get<StakingCubit>().reloadAfterMutation(), "staking reload after mutation");
}

RedemptionCubit *StakingScreens::redemption(QObject *owner, const QString &packageId)
{
    // The redemption holder keeps this callback and may call it when the shared cubit no longer
    // exists. QPointer turns null on destruction, so the reload is then skipped; a captured
    // reference would dangle.
    QPointer<StakingCubit> staking(&di().get<StakingCubit>());
    auto after = [staking] {
        if (staking)
            guardedTask(staking->reloadAfterMutation(), "staking reload after redemption");
    };
    auto *c = ownedByPage(owner, std::make_unique<RedemptionCubit>(di().shared<StakingRepository>(), tokenRegistry(),
                                                                   packageIdOf(packageId).value_or(0), Clock::system(),
                                                                   after));
    c->start();
    return c;
}

TransferCubit *StakingScreens::transfer(QObject *owner)
{
    QPointer<WalletCubit> wallet(&di().get<WalletCubit>());
    // Unlike the redemption callback, this one returns a task, so the transfer holder can wait for
    // the wallet refresh. If the wallet is gone, the task finishes at once.
    auto onMutated = [wallet]() -> QCoro::Task<> {
        if (wallet)
            co_await wallet->refresh();
    };
    auto *c = ownedByPage(
        owner, std::make_unique<TransferCubit>(di().shared<StakingRepository>(), tokenRegistry(), onMutated));
    // Seeds the form with what the shared cubit knows at this moment, before start() runs. Both
    // the summary and its balance may be missing; either gap yields a default-constructed amount,
    // and the check order keeps an absent summary from being dereferenced.
    const StakingState &shared = di().get<StakingCubit>().state();
    c->init(shared.summary && shared.summary->earningsBalance ? *shared.summary->earningsBalance : money::Decimal(),
            shared.orvaPriceValue());
    c->start();
    return c;
}
