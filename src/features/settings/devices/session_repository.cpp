/*
 * Calls the session API and maps each reply to a Result through the shared reply rules. Standard
 * exceptions thrown on the way are turned into failures, so callers check the Result instead of
 * catching them.
 */
#include "features/settings/devices/session_repository.h"

#include "core/network/api_reply_rules.h"

using namespace ApiReplies;

QCoro::Task<Result<QList<SessionDto>>> SessionRepository::listSessions()
{
    try {
        const auto reply = co_await m_api->listSessions();
        co_return withData<SessionListResponse, QList<SessionDto>>(
            reply, [](const SessionListResponse &d) { return d.sessions; });
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<qint64>> SessionRepository::revokeOthers()
{
    try {
        const auto reply = co_await m_api->revokeOthers();
        co_return withData<RevokeOthersResponse, qint64>(reply,
                                                         [](const RevokeOthersResponse &d) { return d.revokedCount; });
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<Unit>> SessionRepository::revokeSession(qint64 id)
{
    try {
        const auto reply = co_await m_api->revokeSession(id);
        // An HTTP 404 has to be caught before withoutData, whose list covers the envelope code.
        // Either way a repeated sign-out of the same session succeeds.
        if (!reply && reply.error().response && reply.error().response->status == 404)
            co_return Unit{};
        co_return withoutData(reply, {404});
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}
