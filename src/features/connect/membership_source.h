#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The signed-in user's membership as the free-time quota follows it. The profile area keeps the
// profile; the composition root points this at it, so the quota knows nothing of that area.
class MembershipSource {
public:
    virtual ~MembershipSource() = default;

    // Whether a profile has been loaded at all (before that, nothing is judged).
    [[nodiscard]] virtual bool hasProfile() const = 0;
    [[nodiscard]] virtual bool isPremium() const = 0;
    // The membership's end as the service sent it, when there is one.
    [[nodiscard]] virtual std::optional<QString> premiumExpiresAt() const = 0;
    // Loads the profile again; completes when it has arrived (or failed).
    virtual QCoro::Task<> refresh() = 0;

protected:
    MembershipSource() = default;
    MembershipSource(const MembershipSource &) = default;
    MembershipSource &operator=(const MembershipSource &) = default;
};
