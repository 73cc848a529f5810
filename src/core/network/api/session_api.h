#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/session_models.h"

#include <QCoroTask>
#include <QPointer>

#include <expected>

// The service's /auth/sessions requests (device sessions of the account).
class SessionApi final {
public:
    template <typename T> using Reply = std::expected<ApiResponse<T>, HttpError>;

    explicit SessionApi(HttpClient &client) : m_client(&client) {}

    QCoro::Task<Reply<SessionListResponse>> listSessions();
    QCoro::Task<Reply<RevokeOthersResponse>> revokeOthers();
    // Code and message only, read straight from the body.
    QCoro::Task<Reply<NoData>> revokeSession(qint64 id);

private:
    QPointer<HttpClient> m_client;
};
