#include "core/network/api/staking_api.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

WJsonIn bodyOf(const QByteArray &body)
{
    WJsonIn j = WalletJson::parseBody(body);
    if (j.is_null())
        return WJsonIn::object();
    return j; // moved: a conditional expression would copy the whole answer
}

template <typename T> ApiResponse<T> readHead(const WJsonIn &obj)
{
    if (!obj.is_object())
        throw JsonReadError(QStringLiteral("envelope: expected an object"));
    const WalletJson::Fields f(obj, "envelope");
    ApiResponse<T> r;
    if (const auto code = f.envelopeCode("code"))
        r.code = *code;
    r.message = f.text("message").value_or(QString());
    return r;
}

QJsonValue bodyJson(const WJson &j)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(j.dump())).object();
}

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

template <typename T> ApiResponse<T> StakingApi::readEnvelope(const QByteArray &body, T (*read)(const WJsonIn &))
{
    const WJsonIn obj = bodyOf(body);
    ApiResponse<T> r = readHead<T>(obj);
    const WJsonIn *data = obj.find("data");
    if (data && !data->is_null())
        r.data = read(*data);
    return r;
}

ApiResponse<NoData> StakingApi::readCodeOnly(const QByteArray &body)
{
    return readHead<NoData>(bodyOf(body));
}

QString StakingApi::packagePath(qint64 id, const char *tail)
{
    return QStringLiteral("/staking/packages/") + QString::number(id) + QLatin1String(tail);
}

template <typename T>
QCoro::Task<StakingApi::Reply<T>> StakingApi::readReply(QCoro::Task<HttpResult> call, T (*read)(const WJsonIn &))
{
    const HttpResult r = co_await std::move(call);
    if (!r)
        co_return std::unexpected(r.error());
    co_return readEnvelope<T>(r->body, read);
}

QCoro::Task<StakingApi::Reply<NoData>> StakingApi::readCodeReply(QCoro::Task<HttpResult> call)
{
    const HttpResult r = co_await std::move(call);
    if (!r)
        co_return std::unexpected(r.error());
    co_return readCodeOnly(r->body);
}

QCoro::Task<StakingApi::Reply<StakingTierListResponse>> StakingApi::getTiers()
{
    return readReply(m_client->get(QStringLiteral("/staking/tiers")), &StakingTierListResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingSummaryResponse>> StakingApi::getSummary()
{
    return readReply(m_client->get(QStringLiteral("/staking/summary")), &StakingSummaryResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPackageListResponse>> StakingApi::getPackages(int pageSize,
                                                                                   std::optional<QString> status)
{
    QUrlQuery q;
    if (status)
        q.addQueryItem(QStringLiteral("status"), *status);
    q.addQueryItem(QStringLiteral("page_size"), QString::number(pageSize));
    return readReply(m_client->get(QStringLiteral("/staking/packages"), q), &StakingPackageListResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPackageDetailResponse>> StakingApi::getPackageDetail(qint64 id)
{
    return readReply(m_client->get(packagePath(id)), &StakingPackageDetailResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPackageEarningsResponse>>
StakingApi::getPackageEarnings(qint64 id, std::optional<QString> startTime, std::optional<QString> endTime, int page)
{
    return readReply(m_client->get(packagePath(id, "/earnings"), earningsQuery(startTime, endTime, page)),
                     &StakingPackageEarningsResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingEarningsListResponse>>
StakingApi::getEarnings(std::optional<QString> startTime, std::optional<QString> endTime, int page)
{
    return readReply(m_client->get(QStringLiteral("/staking/earnings"), earningsQuery(startTime, endTime, page)),
                     &StakingEarningsListResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingPurchaseResponse>> StakingApi::purchase(StakingPurchaseRequest request)
{
    return readReply(m_client->post(QStringLiteral("/staking/purchase"), bodyJson(request.toJson())),
                     &StakingPurchaseResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingRenewResponse>> StakingApi::renewPackage(qint64 id, StakingRenewRequest request)
{
    return readReply(m_client->post(packagePath(id, "/renew"), bodyJson(request.toJson())),
                     &StakingRenewResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<StakingRedeemResponse>> StakingApi::redeemPackage(qint64 id)
{
    return readReply(m_client->post(packagePath(id, "/redeem")), &StakingRedeemResponse::fromJson);
}

QCoro::Task<StakingApi::Reply<NoData>> StakingApi::setAutoRenew(qint64 id, StakingSetAutoRenewRequest request)
{
    return readCodeReply(m_client->put(packagePath(id, "/auto-renew"), bodyJson(request.toJson())));
}

QCoro::Task<StakingApi::Reply<NoData>> StakingApi::transferEarnings(StakingTransferRequest request)
{
    HttpRequest r = m_client->request("POST", QStringLiteral("/staking/earnings/transfer"));
    r.rawBody = request.toJson(); // through Qt's JSON the amount would become a double
    return readCodeReply(m_client->send(std::move(r)));
}
