/*
 * Turns the sign-in JSON into AuthUser and LoginResponse, where the login parser runs the user
 * parser on the nested object.
 */
#include "core/network/models/auth_user.h"

#include "core/utils/json_reader.h"

AuthUser AuthUser::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "user");
    AuthUser u;
    u.id = f.reqTruncated(QStringLiteral("id"));
    u.email = f.text(QStringLiteral("email"));
    u.nickname = f.text(QStringLiteral("nickname"));
    u.avatar = f.text(QStringLiteral("avatar"));
    return u;
}

LoginResponse LoginResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "login");
    LoginResponse r;
    r.accessToken = f.reqText(QStringLiteral("access_token"));
    r.refreshToken = f.text(QStringLiteral("refresh_token"));
    const auto user = f.record<AuthUser>(QStringLiteral("user"), &AuthUser::fromJson);
    // A login without a user is an error: fail() must not return, since user is dereferenced next.
    if (!user)
        f.fail(QStringLiteral("user"), "an object");
    // The flag sits beside the user object, not inside it, so it is added afterwards.
    r.user = user->withIsNewUser(f.flag(QStringLiteral("is_new_user"), false));
    return r;
}
