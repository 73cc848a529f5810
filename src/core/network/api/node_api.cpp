#include "node_api.h"

#include <QJsonObject>

namespace {
// A missing body counts as the empty object, so the envelope reads with its defaults.
QJsonValue bodyOf(const HttpResponse &response)
{
    if (response.body.trimmed().isEmpty())
        return QJsonObject();
    const QJsonValue v = response.json();
    if (v.isUndefined())
        throw JsonReadError(QStringLiteral("envelope: the answer is not JSON"));
    return v;
}

template<typename T>
QCoro::Task<NodeApi::Answer<T>> getEnvelope(HttpClient &client, QString path)
{
    const HttpResult r = co_await client.get(path);
    if (!r)
        co_return std::unexpected(r.error());
    co_return ApiResponse<T>::fromJson(bodyOf(*r), [](const QJsonValue &d) { return T::fromJson(d); });
}
} // namespace

QCoro::Task<NodeApi::Answer<NodesListResponse>> NodeApi::fetchNodes()
{
    return getEnvelope<NodesListResponse>(m_client, QStringLiteral("/nodes"));
}

QCoro::Task<NodeApi::Answer<SubscriptionResponse>> NodeApi::fetchSubscription()
{
    return getEnvelope<SubscriptionResponse>(m_client, QStringLiteral("/nodes/subscription"));
}

QCoro::Task<NodeApi::Answer<FreeQuotaResponse>> NodeApi::getFreeQuota()
{
    return getEnvelope<FreeQuotaResponse>(m_client, QStringLiteral("/nodes/free-quota"));
}
