/*
 * Fetches the node list, the subscription and the free quota through one shared helper; the public
 * methods differ just in path and record type.
 */
#include "core/network/api/node_api.h"

#include <QJsonObject>

namespace {
// The path is copied into the coroutine frame, but the client is held by reference and must
// outlive the pending call.
template <typename T> QCoro::Task<NodeApi::Answer<T>> getEnvelope(HttpClient &client, QString path)
{
    const HttpResult r = co_await client.get(path);
    co_return readEnvelope<T>(r, [](const QJsonValue &d) { return T::fromJson(d); });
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
