/*
 * Passes identity requests to the API and turns replies, and standard exceptions thrown on the
 * way, into Results.
 */
#include "features/settings/identities/identity_repository.h"

#include "core/network/api_reply_rules.h"

using namespace ApiReplies;

QCoro::Task<Result<IdentitiesResponse>> IdentityRepository::list()
{
    try {
        const auto reply = co_await m_api->listIdentities();
        co_return withData<IdentitiesResponse, IdentitiesResponse>(reply,
                                                                   [](const IdentitiesResponse &d) { return d; });
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}

QCoro::Task<Result<Unit>> IdentityRepository::unlink(QString provider)
{
    try {
        const auto reply = co_await m_api->unlink(provider);
        // Code 1029 is accepted as success, since the identity is then already gone, which is what
        // the caller wanted.
        co_return withoutData(reply, {alreadyUnlinkedCode});
    } catch (const std::exception &e) {
        co_return fail(ApiReplies::unexpected(e));
    }
}
