/*
 * Turns staking calls to the service into Results and reports completed payments and changes to
 * analytics. The plain reads pass the API's task to record() and return its task, while the calls
 * that change something await the outcome first, so that analytics hears only of successes. Those
 * coroutines copy the shared pointer they need later into a local before the first await, because
 * a member read afterwards could belong to a destroyed repository. Tiers alone have a stored copy,
 * written on success and read when a fresh list cannot be had.
 */
#include "features/staking/staking_repository.h"

#include "core/analytics/analytics_service.h"
#include "core/network/api/wallet_api.h"
#include "core/network/api_reply_rules.h"
#include "features/staking/staking_storage.h"

using namespace ApiReplies;

StakingRepository::StakingRepository(std::shared_ptr<StakingApi> api, std::shared_ptr<WalletApi> walletApi,
                                     std::shared_ptr<StakingStorage> storage,
                                     std::shared_ptr<AnalyticsService> analytics)
    : m_api(std::move(api)), m_walletApi(std::move(walletApi)), m_storage(std::move(storage)),
      m_analytics(std::move(analytics))
{
}

QCoro::Task<Result<StakingTierListResponse>> StakingRepository::getTiers()
{
    // The storage is held here: this repository may be gone by the answer.
    const auto storage = m_storage;
    try {
        const auto reply = co_await m_api->getTiers();
        if (!reply) {
            // The stored list is tried before the error is reported, so when there is one the
            // caller sees a success and cannot tell that the request failed.
            if (auto cached = storage->readTiersStale())
                co_return *cached;
            co_return fail(failureFromDio(reply.error()));
        }
        // Code 0 without data fails this test too: it takes the stored list or, without one, ends
        // as a server failure carrying code 0.
        if (reply->code == 0 && reply->data) {
            storage->saveTiers(*reply->data);
            co_return *reply->data;
        }
        if (auto cached = storage->readTiersStale())
            co_return *cached;
        // Reached only without a stored list; while there is one, a lost session does not show in
        // this call's result.
        if (reply->code == 401)
            co_return fail(Failure::auth());
        co_return fail(Failure::server(reply->message, reply->code));
    } catch (const std::exception &e) {
        // An exception thrown while saving lands here too; the fresh list is then dropped for
        // whatever the storage still holds.
        if (auto cached = storage->readTiersStale())
            co_return *cached;
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<StakingSummaryResponse>> StakingRepository::getSummary()
{
    // Not a coroutine: m_api is read before this returns, and the task handed back does not read
    // it again.
    return record(m_api->getSummary());
}

QCoro::Task<Result<StakingPackageListResponse>> StakingRepository::getPackages(int pageSize,
                                                                               std::optional<QString> status)
{
    return record(m_api->getPackages(pageSize, status));
}

QCoro::Task<Result<StakingPackageDetailResponse>> StakingRepository::getPackageDetail(qint64 id)
{
    return record(m_api->getPackageDetail(id));
}

QCoro::Task<Result<StakingPackageEarningsResponse>>
StakingRepository::getPackageEarnings(qint64 id, std::optional<QString> startTime, std::optional<QString> endTime,
                                      int page)
{
    return record(m_api->getPackageEarnings(id, startTime, endTime, page));
}

QCoro::Task<Result<StakingEarningsListResponse>>
StakingRepository::getEarnings(std::optional<QString> startTime, std::optional<QString> endTime, int page)
{
    return record(m_api->getEarnings(startTime, endTime, page));
}

QCoro::Task<Result<StakingPurchaseResponse>> StakingRepository::purchase(QString tierId, QString paymentMethod,
                                                                         int quantity)
{
    // Named first: a braced temporary inside co_await is destroyed twice by this compiler.
    StakingPurchaseRequest request{tierId, paymentMethod, quantity};
    const auto analytics = m_analytics; // this repository may be gone by the answer
    // The request holds its own copy of tierId, so moving it away leaves tierId intact for the log
    // below.
    auto r = co_await record(m_api->purchase(std::move(request)));
    if (r)
        analytics->logStakingPurchaseSuccess(tierId);
    co_return r;
}

QCoro::Task<Result<StakingRenewResponse>> StakingRepository::renewPackage(qint64 id, QString paymentMethod)
{
    StakingRenewRequest request{paymentMethod};
    const auto analytics = m_analytics; // this repository may be gone by the answer
    auto r = co_await record(m_api->renewPackage(id, std::move(request)));
    if (r)
        analytics->logStakingRenewSuccess(id);
    co_return r;
}

QCoro::Task<Result<StakingRedeemResponse>> StakingRepository::redeemPackage(qint64 id)
{
    const auto analytics = m_analytics; // this repository may be gone by the answer
    auto r = co_await record(m_api->redeemPackage(id));
    if (r)
        analytics->logStakingRenewSuccess(id); // redemptions are counted with renewals
    co_return r;
}

QCoro::Task<Result<Unit>> StakingRepository::setAutoRenew(qint64 id, bool enabled)
{
    StakingSetAutoRenewRequest request{enabled};
    const auto analytics = m_analytics; // this repository may be gone by the answer
    auto r = co_await done(m_api->setAutoRenew(id, request));
    if (r)
        analytics->logStakingAutoRenew(id, enabled);
    co_return r;
}

QCoro::Task<Result<Unit>> StakingRepository::transferEarnings(money::Decimal amount)
{
    StakingTransferRequest request{amount};
    const auto analytics = m_analytics; // this repository may be gone by the answer
    auto r = co_await done(m_api->transferEarnings(std::move(request)));
    // The request carries the exact amount; only the analytics figure is converted to a double.
    if (r)
        analytics->logTransferEarningsSuccess(amount.toDouble());
    co_return r;
}

QCoro::Task<Result<PricesResponse>> StakingRepository::getPrices()
{
    return record(m_walletApi->getPrices());
}

QCoro::Task<Result<PriceItem>> StakingRepository::getOrvaPrice()
{
    // The last use of this object, so the repository may be destroyed while the prices load.
    const auto prices = co_await getPrices();
    if (!prices)
        co_return fail(prices.error());
    if (auto orva = prices->getPrice(QStringLiteral("ORVA")))
        co_return *orva;
    // The request itself succeeded; a list without ORVA is still reported as a server failure,
    // with no code passed.
    co_return fail(Failure::server(QStringLiteral("ORVA price not found")));
}
