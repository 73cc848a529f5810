#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <utility>

// Purpose of an e-mailed one-time code. The purpose text goes to the service; the name is what the
// analytics hook reports.
enum class OtpType { registerAccount, resetPassword, deleteAccount, withdraw };

namespace OtpTypes {
QString purpose(OtpType type); // "register", "reset_password", ...
QString name(OtpType type);    // "register", "resetPassword", ...
} // namespace OtpTypes

// A JSON body whose members keep the order in which they were added.
class AuthRequestBody final {
public:
    AuthRequestBody &add(const QString &key, const QJsonValue &value)
    {
        m_members.append({key, value});
        return *this;
    }
    const QList<std::pair<QString, QJsonValue>> &members() const { return m_members; }
    QJsonObject toObject() const;
    QByteArray toBytes() const; // compact JSON, members in order

private:
    QList<std::pair<QString, QJsonValue>> m_members;
};

struct SendCodeRequest {
    QString email;
    OtpType type = OtpType::registerAccount;
    std::optional<QVariantMap> metadata;
    AuthRequestBody toJson() const;
};

struct LoginRequest {
    QString email;
    QString password;
    AuthRequestBody toJson() const;
};

struct RegisterRequest {
    QString email;
    QString nickname;
    QString password;
    QString code;
    std::optional<QString> inviteCode;
    AuthRequestBody toJson() const;
};

struct OAuthTokenRequest {
    QString idToken;
    std::optional<QString> inviteCode;
    AuthRequestBody toJson() const;
};

struct ResetPasswordRequest {
    QString email;
    QString newPassword;
    QString code;
    AuthRequestBody toJson() const;
};

struct RefreshTokenRequest {
    QString refreshToken;
    AuthRequestBody toJson() const;
};
