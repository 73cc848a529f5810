/*
 * Implements the membership and payment requests on the shared HTTP client: each method sends one
 * request and hands the result to readEnvelope with the reader for its record. Looking up an order
 * is the special case, since its number is free text inside the path and needs an absolute URL to
 * stay encoded.
 */
#include "core/network/api/premium_api.h"

#include "core/network/http_client.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

QCoro::Task<ApiReply<MembershipStatusResponse>> HttpPremiumApi::getMembershipStatus()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/membership/status"));
    co_return readEnvelope<MembershipStatusResponse>(r, &MembershipStatusResponse::fromJson);
}

QCoro::Task<ApiReply<MembershipPlansResponse>> HttpPremiumApi::getPlans()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/membership/plans"));
    co_return readEnvelope<MembershipPlansResponse>(r, &MembershipPlansResponse::fromJson);
}

QCoro::Task<ApiReply<PaymentMethodsResponse>> HttpPremiumApi::getPaymentMethods()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/payment/methods"));
    co_return readEnvelope<PaymentMethodsResponse>(r, &PaymentMethodsResponse::fromData);
}

// The answer is the same order record that getGlimoraOrder reads, so a new order and a later
// lookup can be handled alike.
QCoro::Task<ApiReply<GlimoraOrder>> HttpPremiumApi::createCheckout(QString planId, QString returnUrl)
{
    QJsonObject body;
    body.insert(QStringLiteral("plan_id"), planId);
    body.insert(QStringLiteral("return_url"), returnUrl);
    const HttpResult r = co_await m_client->post(QStringLiteral("/membership/checkout"), body);
    co_return readEnvelope<GlimoraOrder>(r, &GlimoraOrder::fromJson);
}

// Percent-encoding leaves plain ASCII, so fromLatin1 loses nothing. An order number "A/1" gives
// "/payment/glimora/orders/A%2F1".
QString HttpPremiumApi::orderPath(const QString &outTradeNo)
{
    return QStringLiteral("/payment/glimora/orders/") + QString::fromLatin1(QUrl::toPercentEncoding(outTradeNo));
}

QCoro::Task<ApiReply<GlimoraOrder>> HttpPremiumApi::getGlimoraOrder(QString outTradeNo)
{
    // The client sets relative paths in decoded form, which would turn an encoded "/" back into a
    // separator; an absolute URL built here keeps the segment encoded as written.
    QUrl url = m_client->baseUrl();
    QString basePath = url.path(QUrl::FullyEncoded);
    // orderPath begins with a slash, so one at the end of the base path is dropped: "/api/" would
    // otherwise give "/api//payment/...".
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // TolerantMode takes the path as already encoded, so %2F stays %2F. The default decoded mode
    // would treat the percent sign as a literal character and encode it again.
    url.setPath(basePath + orderPath(outTradeNo), QUrl::TolerantMode);
    const HttpResult r = co_await m_client->get(url.toString(QUrl::FullyEncoded));
    co_return readEnvelope<GlimoraOrder>(r, &GlimoraOrder::fromJson);
}

// The caller chooses both numbers, and they go out as given: 2 and 10 become page=2&page_size=10.
QCoro::Task<ApiReply<MembershipOrderListResponse>> HttpPremiumApi::getOrders(int page, int pageSize)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QString::number(page));
    query.addQueryItem(QStringLiteral("page_size"), QString::number(pageSize));
    const HttpResult r = co_await m_client->get(QStringLiteral("/membership/orders"), query);
    co_return readEnvelope<MembershipOrderListResponse>(r, &MembershipOrderListResponse::fromJson);
}
