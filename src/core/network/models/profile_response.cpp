#include "core/network/models/profile_response.h"

#include "core/utils/json_reader.h"

#include <QJsonObject>

ProfileUserInfo ProfileUserInfo::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "profile.user");
    ProfileUserInfo u;
    u.id = f.optInt(QStringLiteral("id"));
    u.email = f.optString(QStringLiteral("email"));
    // Read only to check their types; the client shows none of them.
    (void)f.optString(QStringLiteral("nickname"));
    (void)f.optString(QStringLiteral("avatar"));
    (void)f.optString(QStringLiteral("created_at"));
    return u;
}

namespace {

void checkSettings(const QJsonObject &o)
{
    const JsonFields f(o, "profile.settings");
    for (const char *k : {"language", "theme", "preferred_node"})
        (void)f.optString(QLatin1String(k));
    for (const char *k : {"notifications_enabled", "kill_switch", "auto_connect"})
        (void)f.optBool(QLatin1String(k));
    (void)f.optInt(QStringLiteral("preferred_node_id"));
}

void checkStats(const QJsonObject &o)
{
    const JsonFields f(o, "profile.stats");
    for (const char *k : {"total_sessions", "days_active", "data_used_mb", "countries_used", "total_nodes"})
        (void)f.optInt(QLatin1String(k));
    (void)f.optString(QStringLiteral("data_used"));
}

} // namespace

ProfileResponse ProfileResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "profile");
    const auto member = [&f](const char *key) { return f.optObject(QLatin1String(key)).value_or(QJsonObject()); };
    ProfileResponse p;
    p.user = ProfileUserInfo::fromJson(member("user"));
    p.membership = MembershipInfo::fromJson(member("membership"));
    checkSettings(member("settings"));
    checkStats(member("stats"));
    return p;
}
