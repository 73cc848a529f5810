#pragma once

#include "core/network/models/auth_user.h"
#include "core/utils/result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The signed-in account as the settings screens act on it: who it is, the stored sign-in that
// sign-out ends, and the account's deletion. The composition root points it at the auth
// repository, the token store and the service's sign-out call.
class AccountSession {
public:
    virtual ~AccountSession() = default;

    virtual QCoro::Task<Result<AuthUser>> getMe() = 0;
    // The stored access token, read before anything is cleared.
    virtual QCoro::Task<std::optional<QString>> readAccessToken() = 0;
    // Tells the service that this session ends, carrying the token it was given. Never awaited by
    // the sign-out: whatever it does, it must not need the caller any more.
    virtual QCoro::Task<> tellServiceSignedOut(std::optional<QString> accessToken) = 0;
    // Deletes the stored access and refresh tokens (the remembered e-mail and password stay).
    virtual QCoro::Task<> clearTokens() = 0;

    virtual QCoro::Task<Result<Unit>> sendDeletionCode(QString email) = 0;
    // Deletes the account; on success the stored tokens are already gone.
    virtual QCoro::Task<Result<Unit>> deleteAccount(QString code) = 0;

protected:
    AccountSession() = default;
    AccountSession(const AccountSession &) = default;
    AccountSession &operator=(const AccountSession &) = default;
};
