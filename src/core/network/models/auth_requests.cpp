/*
 * Builds the JSON bodies of the sign-in calls. Each request struct's toJson() appends its fields
 * to an AuthRequestBody, which remembers the order of the add() calls; toBytes() then writes
 * compact JSON in that order, while toObject() gives an unordered view of the same members.
 * Optional fields are left out of the body instead of being sent as null.
 */
#include "core/network/models/auth_requests.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace OtpTypes {

QString purpose(OtpType type)
{
    // There is no default case, so a compiler can warn when a new OtpType is not handled here; a
    // value outside the enum falls through to the null string below.
    switch (type) {
    case OtpType::registerAccount:
        return QStringLiteral("register");
    case OtpType::resetPassword:
        return QStringLiteral("reset_password");
    case OtpType::deleteAccount:
        return QStringLiteral("delete_account");
    case OtpType::withdraw:
        return QStringLiteral("withdraw");
    }
    return QString();
}

// Differs from purpose() for two values: resetPassword and deleteAccount stay in camel case here
// and are snake case there, so the two texts are not interchangeable.
QString name(OtpType type)
{
    switch (type) {
    case OtpType::registerAccount:
        return QStringLiteral("register");
    case OtpType::resetPassword:
        return QStringLiteral("resetPassword");
    case OtpType::deleteAccount:
        return QStringLiteral("deleteAccount");
    case OtpType::withdraw:
        return QStringLiteral("withdraw");
    }
    return QString();
}

} // namespace OtpTypes

QJsonObject AuthRequestBody::toObject() const
{
    QJsonObject o;
    // A key added twice ends with its last value here, because insert() replaces; toBytes() would
    // write both.
    for (const auto &[k, v] : m_members)
        o.insert(k, v);
    return o;
}

QByteArray AuthRequestBody::toBytes() const
{
    // QJsonObject sorts its keys, so the members are written one by one; each key and value is
    // still encoded by QJsonDocument, which takes care of escaping.
    auto encode = [](const QJsonValue &v) {
        // QJsonDocument takes only an array or object at the top level, so the value is wrapped
        // and the brackets are cut off again: the text hi becomes ["hi"], then "hi" with its
        // quotes.
        const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2);
    };
    QByteArray out = "{";
    bool first = true;
    for (const auto &[k, v] : m_members) {
        // The comma goes before every member but the first, so one member gives {"k":1}, two give
        // {"k":1,"m":2} and none gives {}.
        if (!first)
            out += ',';
        first = false;
        out += encode(QJsonValue(k));
        out += ':';
        out += encode(v);
    }
    out += '}';
    return out;
}

namespace {
// An empty text counts as absent, so a blank invite code is never sent.
bool present(const std::optional<QString> &s)
{
    return s.has_value() && !s->isEmpty();
}
} // namespace

AuthRequestBody SendCodeRequest::toJson() const
{
    AuthRequestBody j;
    j.add(QStringLiteral("email"), email).add(QStringLiteral("purpose"), OtpTypes::purpose(type));
    // Only a missing map drops the key; a map that is set but empty is still sent as {}.
    if (metadata)
        j.add(QStringLiteral("metadata"), QJsonObject::fromVariantMap(*metadata));
    return j;
}

AuthRequestBody LoginRequest::toJson() const
{
    AuthRequestBody j;
    j.add(QStringLiteral("email"), email).add(QStringLiteral("password"), password);
    return j;
}

AuthRequestBody RegisterRequest::toJson() const
{
    AuthRequestBody j;
    j.add(QStringLiteral("email"), email)
        .add(QStringLiteral("nickname"), nickname)
        .add(QStringLiteral("password"), password)
        .add(QStringLiteral("code"), code);
    if (present(inviteCode))
        j.add(QStringLiteral("invite_code"), *inviteCode);
    return j;
}

AuthRequestBody OAuthTokenRequest::toJson() const
{
    AuthRequestBody j;
    j.add(QStringLiteral("id_token"), idToken);
    if (present(inviteCode))
        j.add(QStringLiteral("invite_code"), *inviteCode);
    return j;
}

AuthRequestBody ResetPasswordRequest::toJson() const
{
    AuthRequestBody j;
    j.add(QStringLiteral("email"), email)
        .add(QStringLiteral("new_password"), newPassword)
        .add(QStringLiteral("code"), code);
    return j;
}

AuthRequestBody RefreshTokenRequest::toJson() const
{
    AuthRequestBody j;
    j.add(QStringLiteral("refresh_token"), refreshToken);
    return j;
}
