#include "core/network/api/identity_api.h"

#include <stdexcept>

QCoro::Task<IdentityApi::Reply<IdentitiesResponse>> IdentityApi::listIdentities()
{
    const HttpResult r = co_await m_client->get(QStringLiteral("/auth/identities"));
    co_return readEnvelope<IdentitiesResponse>(r, &IdentitiesResponse::fromJson);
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
    co_return readEnvelope<NoData>(r, &ignoreData);
}
