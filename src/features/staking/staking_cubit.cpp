/*
 * Runs purchases, renewals and reloads as coroutines over a shared repository and publishes their
 * results through emitState. Work notes m_session before it suspends and compares it afterwards,
 * so an answer that was begun before reset() or lands after close() leaves the state alone, while
 * a QPointer tells whether the object still exists. A successful mutation goes on to
 * reloadAfterMutation, which runs the four loads and then the wallet callback; a failed one stops
 * with its error in the state.
 */
#include "features/staking/staking_cubit.h"

#include "core/utils/guarded_task.h"

#include <QPointer>

StakingCubit::StakingCubit(std::shared_ptr<StakingRepository> repository, OnMutated onMutated, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_onMutated(std::move(onMutated))
{
}

StakingCubit::~StakingCubit() = default;

// Apart from reset(), state changes pass through here, so a closed cubit publishes nothing,
// however late a coroutine resumes.
void StakingCubit::emitState(StakingState next)
{
    if (m_closed)
        return;
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

QCoro::Task<std::optional<StakingPurchaseResponse>> StakingCubit::purchasePackage(QString tierId, QString paymentMethod,
                                                                                  int quantity)
{
    QPointer<StakingCubit> self(this);
    const quint64 session = m_session;
    // This copy keeps the repository alive until the request ends, even if the cubit is destroyed
    // meanwhile.
    auto repository = m_repository;
    // The previous purchase's result is dropped first, so it cannot be taken for this one's while
    // the request runs.
    emitState(state().copyWith({.isPurchasing = true, .clearPurchaseResult = true}));
    const QString method = paymentMethod.toLower();
    const auto r = co_await repository->purchase(tierId, method, quantity);
    // The cubit is gone, so no member may be touched, but the caller still learns whether the
    // purchase went through.
    if (!self)
        co_return r ? std::optional(*r) : std::nullopt;
    if (!r) {
        if (!stale(session))
            emitState(state().copyWith({.error = r.error(), .isPurchasing = false}));
        co_return std::nullopt;
    }
    if (!stale(session))
        emitState(state().copyWith({.isPurchasing = false, .purchaseResult = *r}));
    // isPurchasing is already false by now; only the caller still waits, until the reload and the
    // wallet callback are done.
    co_await reloadAfterMutation();
    co_return *r;
}

QCoro::Task<std::optional<StakingRenewResponse>> StakingCubit::renewPackage(qint64 packageId, QString paymentMethod)
{
    QPointer<StakingCubit> self(this);
    const quint64 session = m_session;
    auto repository = m_repository;
    emitState(state().copyWith({.isRenewing = true}));
    const QString method = paymentMethod.toLower();
    // Same course as purchasePackage, with isRenewing as the flag; the answer goes only to the
    // caller and is not kept in the state.
    const auto r = co_await repository->renewPackage(packageId, method);
    if (!self)
        co_return r ? std::optional(*r) : std::nullopt;
    if (!r) {
        if (!stale(session))
            emitState(state().copyWith({.error = r.error(), .isRenewing = false}));
        co_return std::nullopt;
    }
    if (!stale(session))
        emitState(state().copyWith({.isRenewing = false}));
    co_await reloadAfterMutation();
    co_return *r;
}

QCoro::Task<> StakingCubit::reloadAfterMutation()
{
    QPointer<StakingCubit> self(this);
    // Copied before the wait, so the callback can still run if the cubit is destroyed during the
    // reload.
    auto onMutated = m_onMutated;
    co_await reload();
    if (onMutated)
        co_await onMutated();
}

QCoro::Task<> StakingCubit::load()
{
    return reload();
}

void StakingCubit::startLoad()
{
    guardedTask(load(), "staking load");
}

QCoro::Task<> StakingCubit::reload()
{
    QPointer<StakingCubit> self(this);
    const quint64 session = m_session;
    // Started together; each publishes into the state current when it lands.
    auto summary = loadSummary(session);
    auto packages = loadPackages(session);
    auto tiers = loadTiers(session);
    auto price = loadOrvaPrice(session);
    // All four tasks are already running, so the order of these waits does not matter. The flag
    // below must come after them, because it reads the packages that loadPackages published.
    co_await std::move(summary);
    co_await std::move(packages);
    co_await std::move(tiers);
    co_await std::move(price);
    if (!self || stale(session))
        co_return;
    // Worked out from the list now held, which is the earlier one if this load failed; with no
    // list at all it is false.
    bool pending = false;
    if (state().packages)
        for (const StakingPackageItem &p : state().packages->list)
            pending = pending || p.isPendingRenewal();
    emitState(state().copyWith({.hasPendingRenewalPackages = pending}));
}

QCoro::Task<> StakingCubit::loadSummary(quint64 session)
{
    QPointer<StakingCubit> self(this);
    auto repository = m_repository;
    const auto r = co_await repository->getSummary();
    // A failed load publishes nothing, so the summary already held stays in place.
    if (self && r && !stale(session))
        emitState(state().copyWith({.summary = *r}));
}

QCoro::Task<> StakingCubit::loadPackages(quint64 session)
{
    QPointer<StakingCubit> self(this);
    auto repository = m_repository;
    const auto r = co_await repository->getPackages(packagePageSize);
    if (self && r && !stale(session))
        emitState(state().copyWith({.packages = *r}));
}

QCoro::Task<> StakingCubit::loadTiers(quint64 session)
{
    QPointer<StakingCubit> self(this);
    auto repository = m_repository;
    const auto r = co_await repository->getTiers();
    if (!self || stale(session))
        co_return;
    // A failed load keeps the list held and any mutation's error; the renew screen offers a retry.
    if (r)
        emitState(state().copyWith({.tiers = r->tiers, .tiersFailed = false}));
    else
        emitState(state().copyWith({.error = state().error, .tiersFailed = true}));
}

QCoro::Task<> StakingCubit::loadOrvaPrice(quint64 session)
{
    QPointer<StakingCubit> self(this);
    auto repository = m_repository;
    const auto r = co_await repository->getOrvaPrice();
    if (self && r && !stale(session))
        emitState(state().copyWith({.orvaPrice = *r}));
}

void StakingCubit::clearError()
{
    // copyWith carries the other fields over but not the error, so an empty change is enough to
    // clear it.
    emitState(state().copyWith({}));
}

void StakingCubit::reset()
{
    // Raising the number makes stale() true for the requests still under way, so their late
    // answers cannot refill the emptied state.
    ++m_session;
    if (m_closed)
        return;
    m_state = StateHolder<StakingState>();
    Q_EMIT stateChanged();
}

QString StakingCubit::orvaPriceText() const
{
    const auto p = state().orvaPriceValue();
    return p ? p->toString() : QString();
}

QString StakingCubit::earningsBalanceText() const
{
    const auto &s = state().summary;
    return s && s->earningsBalance ? s->earningsBalance->toString() : QString();
}
