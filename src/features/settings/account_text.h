#pragma once

#include "core/network/models/membership_info.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Texts of the account tab that other screens reuse.
namespace AccountText {
// Time left of a membership: "3d 5h", "1h 30m", "59m", or "5d" from days_left when expires_at is
// absent or unreadable; none when nothing is to be shown (expired or under a minute left).
[[nodiscard]] std::optional<QString> formatMembershipRemaining(const MembershipInfo &membership, const QDateTime &now);
} // namespace AccountText
