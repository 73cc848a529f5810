#pragma once

#include "core/network/api/auth_api.h"
#include "core/utils/result.h"

#include <QCoroTask>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AnalyticsService;
class TokenStorage;

// The account calls of a user who signs in, up, resets a password or leaves, as a Failure or a value.
// A successful sign-in stores the tokens and re-arms the session handling of the shared client.
class AuthRepository final {
public:
    // `resetSessionState` clears the shared client's session-expired mark (AuthInterceptor).
    AuthRepository(AuthApi &api, TokenStorage &tokens, std::function<void()> resetSessionState,
                   AnalyticsService *analytics);

    QCoro::Task<Result<AuthUser>> login(QString email, QString password);
    QCoro::Task<Result<AuthUser>> registerAccount(QString code, QString email, std::optional<QString> inviteCode,
                                                  QString nickname, QString password);
    QCoro::Task<Result<AuthUser>> loginWithGoogle(QString idToken, std::optional<QString> inviteCode);
    QCoro::Task<Result<Unit>> sendOtp(QString email, OtpType type, std::optional<QVariantMap> metadata = std::nullopt);
    QCoro::Task<Result<Unit>> resetPassword(QString code, QString email, QString newPassword);
    // Never fails: the service is told when it can be, the local tokens go in any case.
    QCoro::Task<void> logout();
    QCoro::Task<Result<AuthUser>> getMe();
    QCoro::Task<Result<Unit>> deleteAccount(QString code);

private:
    QCoro::Task<Result<AuthUser>> runAuth(QCoro::Task<ApiCallResult<LoginResponse>> call);
    QCoro::Task<Result<Unit>> runCodeCall(QCoro::Task<ApiCallResult<NoData>> call, std::optional<OtpType> reportAs);

    AuthApi &m_api;
    TokenStorage &m_tokens;
    std::function<void()> m_resetSessionState;
    AnalyticsService *m_analytics;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0); // expires as this repository goes
};
