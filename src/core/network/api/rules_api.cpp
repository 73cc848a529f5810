/*
 * Reads the app catalog and reads or replaces the user's routing choices. All three calls return a
 * transport error before touching the body, then decode the envelope with the record's own
 * fromJson.
 */
#include "core/network/api/rules_api.h"

#include "core/network/http_client.h"

#include <QJsonObject>

QCoro::Task<RulesApi::Result<AppCatalogResponse>> RulesApi::fetchCatalog()
{
    const HttpResult r = co_await m_http.get(QStringLiteral("/rules/apps/catalog"));
    if (!r)
        co_return std::unexpected(r.error());
    co_return ApiResponse<AppCatalogResponse>::fromJson(envelopeBody(*r), &AppCatalogResponse::fromJson);
}

QCoro::Task<RulesApi::Result<UserRoutingConfig>> RulesApi::fetchUserRouting()
{
    const HttpResult r = co_await m_http.get(QStringLiteral("/rules/user"));
    if (!r)
        co_return std::unexpected(r.error());
    co_return ApiResponse<UserRoutingConfig>::fromJson(envelopeBody(*r), &UserRoutingConfig::fromJson);
}

// The config is owned by the coroutine. The result is decoded from the service's answer, not
// copied from the argument, so the two may differ.
QCoro::Task<RulesApi::Result<UserRoutingConfig>> RulesApi::putUserRouting(UserRoutingConfig config)
{
    HttpRequest request;
    request.method = "PUT";
    request.path = QStringLiteral("/rules/user");
    // A request built by hand needs the client's default timeout set explicitly.
    request.timeout = m_http.defaultTimeout();
    // Sent as text so that the selections keep the order in which they were made.
    request.rawBody = config.toJsonBytes();
    const HttpResult r = co_await m_http.send(std::move(request));
    if (!r)
        co_return std::unexpected(r.error());
    co_return ApiResponse<UserRoutingConfig>::fromJson(envelopeBody(*r), &UserRoutingConfig::fromJson);
}
