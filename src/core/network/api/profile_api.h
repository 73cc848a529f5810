#pragma once

#include "core/network/api/auth_api.h"
#include "core/network/models/profile_response.h"

// GET "/profile" through the shared client (bearer token, refresh and session expiry apply).
class ProfileApi final {
public:
    explicit ProfileApi(HttpClient &client) : m_client(client) {}

    QCoro::Task<ApiCallResult<ProfileResponse>> getProfile();

private:
    HttpClient &m_client;
};
