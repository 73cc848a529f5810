/*
 * Stores one tier list as JSON text in the preferences and turns it back into a list on reading,
 * reporting unreadable text as none instead of throwing.
 */
#include "features/staking/staking_storage.h"

#include "core/config/preference_keys.h"
#include "core/utils/clock.h"
#include "platform/preferences.h"

StakingStorage::StakingStorage(std::shared_ptr<Preferences> preferences, const Clock &clock)
    : m_prefs(std::move(preferences)), m_clock(clock)
{
}

void StakingStorage::saveTiers(const StakingTierListResponse &list)
{
    m_prefs->setString(PrefKeys::stakingTiersCache, QString::fromStdString(list.toJson().dump()));
    m_prefs->setInt(PrefKeys::stakingTiersCacheSavedAt, m_clock.nowMs());
}

// The saved time is not consulted, so a list of any age is returned.
std::optional<StakingTierListResponse> StakingStorage::readTiersStale() const
{
    const QString text = m_prefs->getString(PrefKeys::stakingTiersCache).value_or(QString());
    if (text.isEmpty())
        return std::nullopt;
    // Parsing and fromJson() can both throw; either way a damaged cache counts as no cache.
    try {
        const WJsonIn v = WJsonIn::parse(text.toStdString());
        if (!v.is_object())
            return std::nullopt;
        return StakingTierListResponse::fromJson(v);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
