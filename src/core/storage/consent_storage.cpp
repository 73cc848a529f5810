/*
 * Keeps the consent flag in the preferences; without a preferences object, consent reads as not
 * given and accepting does nothing.
 */
#include "core/storage/consent_storage.h"

#include "core/config/preference_keys.h"
#include "platform/preferences.h"

ConsentStorage::ConsentStorage(std::shared_ptr<Preferences> preferences, QObject *parent)
    : QObject(parent), m_preferences(std::move(preferences))
{
}

bool ConsentStorage::isAccepted() const
{
    return m_preferences && m_preferences->getBool(PrefKeys::consentAccepted).value_or(false);
}

void ConsentStorage::accept()
{
    if (!m_preferences)
        return;
    // Read before the write, so accepting again stores and syncs but emits no signal.
    const bool was = isAccepted();
    m_preferences->setBool(PrefKeys::consentAccepted, true);
    m_preferences->sync();
    if (!was)
        Q_EMIT acceptedChanged();
}
