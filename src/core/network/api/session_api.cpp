#include "session_api.h"

namespace {

QJsonValue bodyOf(const HttpResponse &response)
{
    if (response.body.trimmed().isEmpty())
        return QJsonObject();
    const QJsonValue v = response.json();
    if (v.isUndefined())
        throw JsonReadError(QStringLiteral("session answer: not JSON"));
    return v.isNull() ? QJsonValue(QJsonObject()) : v;
}

template <typename T>
SessionApi::Reply<T> envelope(const HttpResult &result, const std::function<T(const QJsonValue &)> &read)
{
    if (!result)
        return std::unexpected(result.error());
    return ApiResponse<T>::fromJson(bodyOf(*result), read);
}

} // namespace

QCoro::Task<SessionApi::Reply<SessionListResponse>> SessionApi::listSessions()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/auth/sessions"));
    co_return envelope<SessionListResponse>(r, &SessionListResponse::fromJson);
}

QCoro::Task<SessionApi::Reply<RevokeOthersResponse>> SessionApi::revokeOthers()
{
    const HttpResult r = co_await m_client->post(QStringLiteral("/auth/sessions/revoke-others"));
    co_return envelope<RevokeOthersResponse>(r, &RevokeOthersResponse::fromJson);
}

QCoro::Task<SessionApi::Reply<NoData>> SessionApi::revokeSession(qint64 id)
{
    const HttpResult r = co_await m_client->del(QStringLiteral("/auth/sessions/") + QString::number(id));
    co_return envelope<NoData>(r, &ignoreData);
}
