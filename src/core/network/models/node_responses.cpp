/*
 * Parses the data of the node list, subscription and free quota answers, and can write the quota
 * back as JSON. The parsers also read some fields they do not keep, purely to check their types.
 * For the quota, toOrderedJson() uses the same key names as fromJson(), so a renamed key has to
 * change in both.
 */
#include "core/network/models/node_responses.h"

#include "core/utils/json_reader.h"

NodesListResponse NodesListResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "NodesListResponse");
    // Read for their type only: a wrong type means the answer is not what we understand.
    (void)f.real(QStringLiteral("total_nodes"));
    (void)f.real(QStringLiteral("countries"));
    NodesListResponse r;
    r.nodes = f.list<VpnNode>(QStringLiteral("nodes"), [](const QJsonValue &v) { return VpnNode::fromJson(v); });
    return r;
}

SubscriptionResponse SubscriptionResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "SubscriptionResponse");
    (void)f.text(QStringLiteral("status"));
    (void)f.flag(QStringLiteral("is_premium"));
    (void)f.text(QStringLiteral("expires_at"));
    (void)f.text(QStringLiteral("vpn_uuid"));
    SubscriptionResponse r;
    // A missing URL does not fail the parse here; it leaves the optional empty for the caller to
    // check.
    r.subscriptionUrl = f.text(QStringLiteral("subscription_url"));
    return r;
}

FreeQuotaResponse FreeQuotaResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "FreeQuotaResponse");
    FreeQuotaResponse r;
    r.totalSeconds = f.truncated(QStringLiteral("total_seconds"));
    r.usedSeconds = f.truncated(QStringLiteral("used_seconds"));
    r.remainingSeconds = f.truncated(QStringLiteral("remaining_seconds"));
    r.resetAt = f.text(QStringLiteral("reset_at"));
    r.isPremium = f.flag(QStringLiteral("is_premium"));
    r.expiresAt = f.text(QStringLiteral("expires_at"));
    return r;
}

OrderedJson FreeQuotaResponse::toOrderedJson() const
{
    // An absent value becomes a default-constructed OrderedJson, so its key is still written and
    // the output has the same six keys whatever was received.
    auto num = [](const std::optional<qint64> &v) { return v ? OrderedJson::integer(*v) : OrderedJson(); };
    auto text = [](const std::optional<QString> &v) { return v ? OrderedJson::string(*v) : OrderedJson(); };
    OrderedJson o = OrderedJson::object();
    o.set(QStringLiteral("total_seconds"), num(totalSeconds));
    o.set(QStringLiteral("used_seconds"), num(usedSeconds));
    o.set(QStringLiteral("remaining_seconds"), num(remainingSeconds));
    o.set(QStringLiteral("reset_at"), text(resetAt));
    // The condition tests whether the flag is present, not its value: a known false is written as
    // false.
    o.set(QStringLiteral("is_premium"), isPremium ? OrderedJson::boolean(*isPremium) : OrderedJson());
    o.set(QStringLiteral("expires_at"), text(expiresAt));
    return o;
}
