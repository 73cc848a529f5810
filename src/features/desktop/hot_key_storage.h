#pragma once

#include "features/desktop/hot_key_combo.h"

#include <memory>

class Preferences;

// The configured shortcut; the client only reads it.
class HotKeyStorage final {
public:
    explicit HotKeyStorage(std::shared_ptr<Preferences> preferences) : m_preferences(std::move(preferences)) {}
    // The stored combination when it decodes and is valid; Ctrl+Shift+Alt+V otherwise.
    [[nodiscard]] HotKeyCombo read() const;

private:
    std::shared_ptr<Preferences> m_preferences;
};
