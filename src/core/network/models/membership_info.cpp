#include "core/network/models/membership_info.h"

#include "core/utils/json_reader.h"

MembershipInfo MembershipInfo::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "membership");
    MembershipInfo m;
    m.isPremium = f.optBool(QStringLiteral("is_premium"));
    m.planName = f.optString(QStringLiteral("plan_name"));
    m.daysLeft = f.optInt(QStringLiteral("days_left"));
    m.durationDays = f.optInt(QStringLiteral("duration_days"));
    m.expiresAt = f.optString(QStringLiteral("expires_at"));
    m.store = f.optString(QStringLiteral("store"));
    m.willRenew = f.optBool(QStringLiteral("will_renew"));
    m.autoRenewStatus = f.optString(QStringLiteral("auto_renew_status"));
    m.productId = f.optString(QStringLiteral("product_id"));
    m.subscriptionSource = f.optString(QStringLiteral("subscription_source"));
    return m;
}
