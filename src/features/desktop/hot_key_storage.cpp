/*
 * Reads the stored shortcut and falls back to the default when there are no preferences, no stored
 * value, or text that fails decode() or isValid().
 */
#include "features/desktop/hot_key_storage.h"

#include "core/config/preference_keys.h"
#include "platform/preferences.h"

HotKeyCombo HotKeyStorage::read() const
{
    if (!m_preferences)
        return HotKeyCombo::defaultFor();
    const std::optional<QString> stored = m_preferences->getString(PrefKeys::hotKeyCombo);
    if (!stored)
        return HotKeyCombo::defaultFor();
    const std::optional<HotKeyCombo> combo = HotKeyCombo::decode(*stored);
    if (!combo || !combo->isValid())
        return HotKeyCombo::defaultFor();
    return *combo;
}
