#include "rules_repository.h"

#include "failure_helpers.h"
#include "rules_api.h"

#include <exception>

namespace {
// Envelope code 0 with data is the value; 401 is a lost session; anything else, also code 0 without
// data, is the service's refusal.
template<typename T, typename V, typename F>
Result<V> mapEnvelope(const std::expected<ApiResponse<T>, HttpError> &r, F &&take)
{
    if (!r)
        return fail(failureFromDio(r.error()));
    const ApiResponse<T> &env = *r;
    if (env.code == 0 && env.data)
        return take(*env.data);
    if (env.code == 401)
        return fail(Failure::auth());
    return fail(Failure::server(env.message, env.code));
}

} // namespace

// Lambdas are kept out of these coroutines on purpose: GCC 12 mishandles by-value coroutine
// arguments taken from a coroutine lambda's captures.
QCoro::Task<Result<QList<AppCatalogEntry>>> RulesRepository::fetchCatalog()
{
    try {
        const auto r = co_await m_api.fetchCatalog();
        co_return mapEnvelope<AppCatalogResponse, QList<AppCatalogEntry>>(r, [](const AppCatalogResponse &d) { return d.apps; });
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<Result<UserRoutingConfig>> RulesRepository::fetchUserRouting()
{
    try {
        const auto r = co_await m_api.fetchUserRouting();
        co_return mapEnvelope<UserRoutingConfig, UserRoutingConfig>(r, [](const UserRoutingConfig &d) { return d; });
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<Result<UserRoutingConfig>> RulesRepository::putUserRouting(UserRoutingConfig config)
{
    try {
        const auto r = co_await m_api.putUserRouting(std::move(config));
        co_return mapEnvelope<UserRoutingConfig, UserRoutingConfig>(r, [](const UserRoutingConfig &d) { return d; });
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}
