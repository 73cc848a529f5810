/*
 * Builds the path, query and body of each staking call, hands them to the shared HttpClient and
 * lets exactReply turn the pending answer into an envelope with the given fromJson reader. None of
 * the methods awaits anything: each returns the task it got from exactReply, so path and body are
 * already built when it returns. Calls on a single package share packagePath, and the two earnings
 * lists share earningsQuery. The client is held but not owned, and it must still exist when a
 * method is called.
 */
#include "core/network/api/staking_api.h"

#include "core/network/api/exact_reply.h"

#include <QUrlQuery>

namespace {

// An absent bound is left out, while one that holds an empty text is still sent, with an empty
// value. With only a start given and page 2, the query is start_time, then page=2, then
// page_size=20.
QUrlQuery earningsQuery(const std::optional<QString> &start, const std::optional<QString> &end, int page)
{
    QUrlQuery q;
    if (start)
        q.addQueryItem(QStringLiteral("start_time"), *start);
    if (end)
        q.addQueryItem(QStringLiteral("end_time"), *end);
    q.addQueryItem(QStringLiteral("page"), QString::number(page));
    q.addQueryItem(QStringLiteral("page_size"), QString::number(StakingApi::earningsPageSize));
    return q;
}

} // namespace

// The tail has to bring its own slash: 7 with "/renew" gives "/staking/packages/7/renew", and the
// default tail gives the package itself, "/staking/packages/7".
QString StakingApi::packagePath(qint64 id, const char *tail)
{
    return QStringLiteral("/staking/packages/") + QString::number(id) + QLatin1String(tail);
}

QCoro::Task<StakingApi::Reply<StakingTierListResponse>> StakingApi::getTiers()
{
    return exactReply(m_client->get(QStringLiteral("/staking/tiers")), &StakingTierListResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingSummaryResponse>> StakingApi::getSummary()
{
    return exactReply(m_client->get(QStringLiteral("/staking/summary")), &StakingSummaryResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPackageListResponse>> StakingApi::getPackages(int pageSize,
                                                                                   std::optional<QString> status)
{
    QUrlQuery q;
    if (status)
        q.addQueryItem(QStringLiteral("status"), *status);
    q.addQueryItem(QStringLiteral("page_size"), QString::number(pageSize));
    return exactReply(m_client->get(QStringLiteral("/staking/packages"), q), &StakingPackageListResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPackageDetailResponse>> StakingApi::getPackageDetail(qint64 id)
{
    return exactReply(m_client->get(packagePath(id)), &StakingPackageDetailResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPackageEarningsResponse>>
StakingApi::getPackageEarnings(qint64 id, std::optional<QString> startTime, std::optional<QString> endTime, int page)
{
    return exactReply(m_client->get(packagePath(id, "/earnings"), earningsQuery(startTime, endTime, page)),
                      &StakingPackageEarningsResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingEarningsListResponse>>
StakingApi::getEarnings(std::optional<QString> startTime, std::optional<QString> endTime, int page)
{
    return exactReply(m_client->get(QStringLiteral("/staking/earnings"), earningsQuery(startTime, endTime, page)),
                      &StakingEarningsListResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPurchaseResponse>> StakingApi::purchase(StakingPurchaseRequest request)
{
    return exactReply(m_client->post(QStringLiteral("/staking/purchase"), requestBody(request.toJson())),
                      &StakingPurchaseResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingRenewResponse>> StakingApi::renewPackage(qint64 id, StakingRenewRequest request)
{
    return exactReply(m_client->post(packagePath(id, "/renew"), requestBody(request.toJson())),
                      &StakingRenewResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingRedeemResponse>> StakingApi::redeemPackage(qint64 id)
{
    return exactReply(m_client->post(packagePath(id, "/redeem")), &StakingRedeemResponse::fromJson);
}

// NoData is named by hand because no reader is passed that the type could be taken from. The reply
// carries no data even on success, so it has to be judged by its code, as ApiReplies::withoutData
// does.
QCoro::Task<StakingApi::Reply<NoData>> StakingApi::setAutoRenew(qint64 id, StakingSetAutoRenewRequest request)
{
    return exactReply<NoData>(m_client->put(packagePath(id, "/auto-renew"), requestBody(request.toJson())));
}

QCoro::Task<StakingApi::Reply<NoData>> StakingApi::transferEarnings(StakingTransferRequest request)
{
    HttpRequest r = m_client->request("POST", QStringLiteral("/staking/earnings/transfer"));
    r.rawBody = request.toJson(); // through Qt's JSON the amount would become a double
    return exactReply<NoData>(m_client->send(std::move(r)));
}
