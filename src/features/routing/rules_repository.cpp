/*
 * Wraps the rules API so that callers get a Result instead of an exception. The three coroutines
 * share one shape: await the call, let ApiReplies::withData turn the reply into a value or
 * failure, and convert what was thrown on the way into Failure::unexpected. RoutingRulesCubit
 * relies on this and has no try block of its own.
 */
#include "features/routing/rules_repository.h"

#include "core/error/failure_helpers.h"
#include "core/network/api/rules_api.h"
#include "core/network/api_reply_rules.h"

#include <exception>

// Lambdas are kept out of these coroutines on purpose: GCC 12 mishandles by-value coroutine
// arguments taken from a coroutine lambda's captures.
QCoro::Task<Result<QList<AppCatalogEntry>>> RulesRepository::fetchCatalog()
{
    try {
        const auto r = co_await m_api.fetchCatalog();
        // The catalog is unwrapped here, so callers see the list of apps without the response
        // around it.
        co_return ApiReplies::withData<AppCatalogResponse, QList<AppCatalogEntry>>(
            r, [](const AppCatalogResponse &d) { return d.apps; });
    } catch (const JsonReadError &e) {
        // Caught ahead of the general handler, so the message comes from text() rather than
        // what().
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<Result<UserRoutingConfig>> RulesRepository::fetchUserRouting()
{
    try {
        const auto r = co_await m_api.fetchUserRouting();
        co_return ApiReplies::withData<UserRoutingConfig, UserRoutingConfig>(
            r, [](const UserRoutingConfig &d) { return d; });
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<Result<UserRoutingConfig>> RulesRepository::putUserRouting(UserRoutingConfig config)
{
    try {
        // The parameter belongs to this coroutine and is not needed again, so it is moved on.
        const auto r = co_await m_api.putUserRouting(std::move(config));
        co_return ApiReplies::withData<UserRoutingConfig, UserRoutingConfig>(
            r, [](const UserRoutingConfig &d) { return d; });
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}
