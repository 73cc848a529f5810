#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/identity_models.h"

#include <QCoroTask>
#include <QPointer>

#include <expected>

// The service's /auth/identities requests (outside sign-in identities linked to the account).
class IdentityApi final {
public:
    template <typename T> using Reply = std::expected<ApiResponse<T>, HttpError>;

    explicit IdentityApi(HttpClient &client) : m_client(&client) {}

    QCoro::Task<Reply<IdentitiesResponse>> listIdentities();
    // Code and message only, read straight from the body.
    QCoro::Task<Reply<NoData>> unlink(const QString &provider);

private:
    QPointer<HttpClient> m_client;
};
