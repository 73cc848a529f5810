#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The signed-in user as the sign-in answers and "/auth/me" give it.
struct AuthUser {
    qint64 id = 0;
    std::optional<QString> email;
    std::optional<QString> nickname;
    std::optional<QString> avatar;
    bool isNewUser = false; // only the sign-in answers set it

    [[nodiscard]] static AuthUser fromJson(const QJsonValue &json);
    AuthUser withIsNewUser(bool value) const
    {
        AuthUser u = *this;
        u.isNewUser = value;
        return u;
    }
    bool operator==(const AuthUser &) const = default;
};

// The data of a successful sign-in, registration or Google sign-in.
struct LoginResponse {
    QString accessToken;
    std::optional<QString> refreshToken;
    AuthUser user;

    [[nodiscard]] static LoginResponse fromJson(const QJsonValue &json);
};
