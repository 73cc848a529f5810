#pragma once

#include "core/network/models/membership_info.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// The "user" member of "/profile": only what the client keeps.
struct ProfileUserInfo {
    std::optional<qint64> id;
    std::optional<QString> email;

    [[nodiscard]] static ProfileUserInfo fromJson(const QJsonValue &json);
    bool operator==(const ProfileUserInfo &) const = default;
};

// The data of "/profile". "settings" and "stats" are read with the same type rules (a wrong type fails
// the whole answer) but nothing of them is kept.
struct ProfileResponse {
    ProfileUserInfo user;
    MembershipInfo membership;

    [[nodiscard]] static ProfileResponse fromJson(const QJsonValue &json);
    // The one premium rule: "is_premium" true; absent counts as false.
    bool isPremium() const { return membership.isPremium.value_or(false); }
    bool operator==(const ProfileResponse &) const = default;
};
