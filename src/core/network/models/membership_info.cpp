/*
 * Copies the membership JSON field by field into optionals, without working out one field from
 * another.
 */
#include "core/network/models/membership_info.h"

#include "core/utils/json_reader.h"

MembershipInfo MembershipInfo::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "membership");
    MembershipInfo m;
    // No default is passed, so an absent flag stays empty and can be told from an explicit false;
    // callers must handle both.
    m.isPremium = f.flag(QStringLiteral("is_premium"));
    m.planName = f.text(QStringLiteral("plan_name"));
    m.daysLeft = f.truncated(QStringLiteral("days_left"));
    m.durationDays = f.truncated(QStringLiteral("duration_days"));
    m.expiresAt = f.text(QStringLiteral("expires_at"));
    m.store = f.text(QStringLiteral("store"));
    m.willRenew = f.flag(QStringLiteral("will_renew"));
    m.autoRenewStatus = f.text(QStringLiteral("auto_renew_status"));
    m.productId = f.text(QStringLiteral("product_id"));
    m.subscriptionSource = f.text(QStringLiteral("subscription_source"));
    return m;
}
