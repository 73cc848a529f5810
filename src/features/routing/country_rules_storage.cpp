/*
 * Stores the routing country, the manual flag and the last detected country as three separate
 * preferences. Defaults are stored as missing keys: no code means General and no flag means
 * automatic. Every save syncs at once, and codes are put in upper case on both writing and
 * reading, so readers can compare them directly.
 */
#include "features/routing/country_rules_storage.h"

#include "core/config/preference_keys.h"
#include "platform/preferences.h"

// The pointer is used without a check, so it must not be null.
CountryRulesStorage::CountryRulesStorage(std::shared_ptr<Preferences> preferences) : m_prefs(std::move(preferences))
{
}

static std::optional<QString> upperOrNothing(const std::optional<QString> &stored)
{
    // An empty stored string counts as absent, the same rule saveCode() follows when writing.
    if (!stored || stored->isEmpty())
        return std::nullopt;
    return stored->toUpper();
}

std::optional<QString> CountryRulesStorage::readCode() const
{
    return upperOrNothing(m_prefs->getString(PrefKeys::countryRulesCode));
}

void CountryRulesStorage::saveCode(const std::optional<QString> &code)
{
    if (!code || code->isEmpty())
        m_prefs->remove(PrefKeys::countryRulesCode);
    else
        m_prefs->setString(PrefKeys::countryRulesCode, code->toUpper());
    m_prefs->sync();
}

bool CountryRulesStorage::readManual() const
{
    return m_prefs->getBool(PrefKeys::countryRulesManual).value_or(false);
}

void CountryRulesStorage::saveManual(bool manual)
{
    // Removing the key is enough for false, because readManual() takes a missing value as false.
    if (manual)
        m_prefs->setBool(PrefKeys::countryRulesManual, true);
    else
        m_prefs->remove(PrefKeys::countryRulesManual);
    m_prefs->sync();
}

std::optional<QString> CountryRulesStorage::readLastDetected() const
{
    return upperOrNothing(m_prefs->getString(PrefKeys::countryRulesLastDetected));
}

void CountryRulesStorage::saveLastDetected(const QString &code)
{
    // Kept apart from the selected code, so a new detection can be compared with the previous one
    // whatever country is in use.
    m_prefs->setString(PrefKeys::countryRulesLastDetected, code.toUpper());
    m_prefs->sync();
}
