#pragma once

#include <optional>

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/auth_requests.h"
#include "core/network/models/auth_user.h"

#include <QCoroTask>

#include <expected>

// The envelope of a call, or the transport error that stopped it. A body of the wrong shape throws
// JsonReadError, which the repository reports.
template <typename T> using ApiCallResult = std::expected<ApiResponse<T>, HttpError>;

// Reads an answer body as the envelope; an answer without a body counts as an empty object.
namespace ApiBody {
QJsonValue envelopeJson(const HttpResponse &response);
} // namespace ApiBody

// The /auth calls of a user who is signing in, up, resetting a password or leaving.
class AuthApi final {
public:
    explicit AuthApi(HttpClient &client) : m_client(client) {}

    // The records are turned into their bodies before the calls start, so they need not outlive them.
    QCoro::Task<ApiCallResult<NoData>> sendCode(const SendCodeRequest &request);
    QCoro::Task<ApiCallResult<LoginResponse>> login(const LoginRequest &request);
    QCoro::Task<ApiCallResult<LoginResponse>> registerAccount(const RegisterRequest &request);
    QCoro::Task<ApiCallResult<LoginResponse>> googleSignIn(const OAuthTokenRequest &request);
    QCoro::Task<ApiCallResult<NoData>> resetPassword(const ResetPasswordRequest &request);
    // "code" absent reads as 0 here; the caller ignores the answer anyway.
    // Ends the session at the service. `accessToken`, when given, is sent as the bearer token: the
    // sign-out reads it before the stored tokens are deleted, and the service knows the ending
    // session only by it.
    QCoro::Task<ApiCallResult<NoData>> logout(std::optional<QString> accessToken = std::nullopt);
    QCoro::Task<ApiCallResult<AuthUser>> getMe();
    QCoro::Task<ApiCallResult<NoData>> deleteAccount(QString code);

private:
    QCoro::Task<HttpResult> post(QString path, QByteArray body);
    QCoro::Task<ApiCallResult<LoginResponse>> postLogin(QString path, QByteArray body);
    QCoro::Task<ApiCallResult<NoData>> postNoData(QString path, QByteArray body);

    HttpClient &m_client;
};
