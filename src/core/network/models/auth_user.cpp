#include "core/network/models/auth_user.h"

#include "core/utils/json_reader.h"

AuthUser AuthUser::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "user");
    AuthUser u;
    u.id = f.reqInt(QStringLiteral("id"));
    u.email = f.optString(QStringLiteral("email"));
    u.nickname = f.optString(QStringLiteral("nickname"));
    u.avatar = f.optString(QStringLiteral("avatar"));
    return u;
}

LoginResponse LoginResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "login");
    LoginResponse r;
    r.accessToken = f.reqString(QStringLiteral("access_token"));
    r.refreshToken = f.optString(QStringLiteral("refresh_token"));
    const auto user = f.optObject(QStringLiteral("user"));
    if (!user)
        f.fail(QStringLiteral("user"), "an object");
    r.user = AuthUser::fromJson(*user).withIsNewUser(f.boolean(QStringLiteral("is_new_user"), false));
    return r;
}
