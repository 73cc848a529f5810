#include "identity_api.h"

#include <stdexcept>

namespace {

QJsonValue bodyOf(const HttpResponse &response)
{
    if (response.body.trimmed().isEmpty())
        return QJsonObject();
    const QJsonValue v = response.json();
    if (v.isUndefined())
        throw JsonReadError(QStringLiteral("identity answer: not JSON"));
    return v.isNull() ? QJsonValue(QJsonObject()) : v;
}

template <typename T>
IdentityApi::Reply<T> envelope(const HttpResult &result, const std::function<T(const QJsonValue &)> &read)
{
    if (!result)
        return std::unexpected(result.error());
    return ApiResponse<T>::fromJson(bodyOf(*result), read);
}

} // namespace

QCoro::Task<IdentityApi::Reply<IdentitiesResponse>> IdentityApi::listIdentities()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/auth/identities"));
    co_return envelope<IdentitiesResponse>(r, &IdentitiesResponse::fromJson);
}

QCoro::Task<IdentityApi::Reply<NoData>> IdentityApi::unlink(const QString &provider)
{
    // The provider comes from the service's list and must stay one path segment: a name that would
    // climb to another endpoint is refused before anything is sent ("?" and "#" are encoded by
    // the client as path data).
    if (provider.isEmpty() || provider.contains(QLatin1Char('/')) || provider.contains(QLatin1Char('\\')) ||
        provider == QLatin1String(".") || provider == QLatin1String(".."))
        throw std::invalid_argument("identity provider is not a single path segment");
    const HttpResult r = co_await m_client->del(QStringLiteral("/auth/identities/") + provider);
    co_return envelope<NoData>(r, &ignoreData);
}
