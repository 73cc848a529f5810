/*
 * Reads the profile answer into a user and a membership record, and checks the types of further
 * fields without storing them. ProfileResponse::fromJson reads the two kept records first, then
 * passes the settings and stats blocks to their check functions. A type error in any of these
 * steps leaves fromJson by exception, so the caller gets either a complete response or none.
 */
#include "core/network/models/profile_response.h"

#include "core/utils/json_reader.h"

#include <QJsonObject>

ProfileUserInfo ProfileUserInfo::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "profile.user");
    ProfileUserInfo u;
    u.id = f.truncated(QStringLiteral("id"));
    u.email = f.text(QStringLiteral("email"));
    // Read only to check their types; the client shows none of them.
    (void)f.text(QStringLiteral("nickname"));
    (void)f.text(QStringLiteral("avatar"));
    (void)f.text(QStringLiteral("created_at"));
    return u;
}

namespace {

// The values are thrown away on purpose: the reads matter because a wrong type throws. Dropping a
// key from these lists would let a malformed value of it pass unnoticed.
void checkSettings(const JsonFields &f)
{
    for (const char *k : {"language", "theme", "preferred_node"})
        (void)f.text(QLatin1String(k));
    for (const char *k : {"notifications_enabled", "kill_switch", "auto_connect"})
        (void)f.flag(QLatin1String(k));
    (void)f.truncated(QStringLiteral("preferred_node_id"));
}

void checkStats(const JsonFields &f)
{
    for (const char *k : {"total_sessions", "days_active", "data_used_mb", "countries_used", "total_nodes"})
        (void)f.truncated(QLatin1String(k));
    (void)f.text(QStringLiteral("data_used"));
}

} // namespace

ProfileResponse ProfileResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "profile");
    ProfileResponse p;
    p.user = f.recordOrEmpty<ProfileUserInfo>(QStringLiteral("user"), &ProfileUserInfo::fromJson);
    p.membership = f.recordOrEmpty<MembershipInfo>(QStringLiteral("membership"), &MembershipInfo::fromJson);
    // The block is checked only if fields() returns one, and its own name is passed along for use
    // as the record name.
    if (const auto settings = f.fields(QStringLiteral("settings"), "profile.settings"))
        checkSettings(*settings);
    if (const auto stats = f.fields(QStringLiteral("stats"), "profile.stats"))
        checkStats(*stats);
    return p;
}
