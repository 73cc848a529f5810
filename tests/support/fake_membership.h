#pragma once

#include "features/connect/membership_source.h"

// A membership a test sets by hand; by default no profile has loaded yet.
class FakeMembership final : public MembershipSource {
public:
    bool loaded = false;
    bool premium = false;
    std::optional<QString> expiresAt;
    int refreshes = 0;

    bool hasProfile() const override { return loaded; }
    bool isPremium() const override { return premium; }
    std::optional<QString> premiumExpiresAt() const override { return expiresAt; }
    QCoro::Task<> refresh() override
    {
        ++refreshes;
        co_return;
    }
};
