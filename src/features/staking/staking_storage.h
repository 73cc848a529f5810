#pragma once

#include "core/network/models/staking_dto.h"

#include <memory>
#include <optional>

class Clock;
class Preferences;

// The last tier list received, kept in the preferences so the subscribe screen still has tiers when
// the service cannot be reached. Kept across sign-out: tiers are the same for every user.
class StakingStorage {
public:
    StakingStorage(std::shared_ptr<Preferences> preferences, const Clock &clock);
    virtual ~StakingStorage() = default;

    // Writes the list's JSON, then the time of the write. Throws when the store cannot be written.
    virtual void saveTiers(const StakingTierListResponse &list);
    // The cached list; none when absent, empty, not JSON, not an object or not a readable list.
    std::optional<StakingTierListResponse> readTiersStale() const;

private:
    std::shared_ptr<Preferences> m_prefs;
    const Clock &m_clock;
};
