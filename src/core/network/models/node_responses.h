#pragma once

#include "core/json/ordered_json.h"
#include "core/network/models/vpn_node.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The "data" of GET /nodes. Only the list is kept; the counters are checked for type only.
struct NodesListResponse {
    QList<VpnNode> nodes;

    [[nodiscard]] static NodesListResponse fromJson(const QJsonValue &json);
    bool operator==(const NodesListResponse &) const = default;
};

// The "data" of GET /nodes/subscription: where the tunnel configuration can be downloaded.
struct SubscriptionResponse {
    std::optional<QString> subscriptionUrl;

    [[nodiscard]] static SubscriptionResponse fromJson(const QJsonValue &json);
    bool operator==(const SubscriptionResponse &) const = default;
};

// The "data" of GET /nodes/free-quota.
struct FreeQuotaResponse {
    std::optional<qint64> totalSeconds;
    std::optional<qint64> usedSeconds;
    std::optional<qint64> remainingSeconds;
    std::optional<QString> resetAt;
    std::optional<bool> isPremium;
    std::optional<QString> expiresAt;

    [[nodiscard]] static FreeQuotaResponse fromJson(const QJsonValue &json);
    // The six keys in record order.
    OrderedJson toOrderedJson() const;
    bool operator==(const FreeQuotaResponse &) const = default;
};
