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

template<typename V, typename Call>
QCoro::Task<Result<V>> guarded(Call call)
{
    try {
        co_return co_await call();
    } catch (const JsonReadError &e) {
        co_return fail(Failure::unexpected(e.text()));
    } catch (const std::exception &e) {
        co_return fail(Failure::unexpected(QString::fromUtf8(e.what())));
    }
}
} // namespace

QCoro::Task<Result<QList<AppCatalogEntry>>> RulesRepository::fetchCatalog()
{
    co_return co_await guarded<QList<AppCatalogEntry>>([this]() -> QCoro::Task<Result<QList<AppCatalogEntry>>> {
        const auto r = co_await m_api.fetchCatalog();
        co_return mapEnvelope<AppCatalogResponse, QList<AppCatalogEntry>>(
            r, [](const AppCatalogResponse &d) { return d.apps; });
    });
}

QCoro::Task<Result<UserRoutingConfig>> RulesRepository::fetchUserRouting()
{
    co_return co_await guarded<UserRoutingConfig>([this]() -> QCoro::Task<Result<UserRoutingConfig>> {
        const auto r = co_await m_api.fetchUserRouting();
        co_return mapEnvelope<UserRoutingConfig, UserRoutingConfig>(r, [](const UserRoutingConfig &d) { return d; });
    });
}

QCoro::Task<Result<UserRoutingConfig>> RulesRepository::putUserRouting(UserRoutingConfig config)
{
    co_return co_await guarded<UserRoutingConfig>([this, config]() -> QCoro::Task<Result<UserRoutingConfig>> {
        const auto r = co_await m_api.putUserRouting(config);
        co_return mapEnvelope<UserRoutingConfig, UserRoutingConfig>(r, [](const UserRoutingConfig &d) { return d; });
    });
}
