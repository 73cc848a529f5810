/*
 * Lists the account's sessions and ends one or all others, each through one request whose result
 * goes to readEnvelope.
 */
#include "core/network/api/session_api.h"

QCoro::Task<SessionApi::Reply<SessionListResponse>> SessionApi::listSessions()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/auth/sessions"));
    co_return readEnvelope<SessionListResponse>(r, &SessionListResponse::fromJson);
}

// This POST carries no body; the path alone says what to do.
QCoro::Task<SessionApi::Reply<RevokeOthersResponse>> SessionApi::revokeOthers()
{
    const HttpResult r = co_await m_client->post(QStringLiteral("/auth/sessions/revoke-others"));
    co_return readEnvelope<RevokeOthersResponse>(r, &RevokeOthersResponse::fromJson);
}

// The numeric id forms the last path segment as decimal text.
QCoro::Task<SessionApi::Reply<NoData>> SessionApi::revokeSession(qint64 id)
{
    const HttpResult r = co_await m_client->del(QStringLiteral("/auth/sessions/") + QString::number(id));
    co_return readEnvelope<NoData>(r, &ignoreData);
}
