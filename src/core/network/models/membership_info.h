#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The membership part of "/profile". Every field is optional; "is_premium" absent counts as not premium.
struct MembershipInfo {
    std::optional<bool> isPremium;
    std::optional<QString> planName;
    std::optional<qint64> daysLeft;
    std::optional<qint64> durationDays;
    std::optional<QString> expiresAt;
    std::optional<QString> store;
    std::optional<bool> willRenew;
    std::optional<QString> autoRenewStatus;
    std::optional<QString> productId;
    std::optional<QString> subscriptionSource;

    [[nodiscard]] static MembershipInfo fromJson(const QJsonValue &json);
    bool operator==(const MembershipInfo &) const = default;
};
