#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>
#include <set>

// The modifiers of the global connection shortcut. Their names are both the stored form and the
// form sent to the runner.
enum class HotKeyModifier { Ctrl, Shift, Alt, Meta };

// A key of the fixed shortcut table: "A" to "Z" and "0" to "9", with their Windows virtual-key
// codes (the character code in both cases).
struct HotKeyCode {
    QString label;
    int keyCode = 0;
    static std::optional<HotKeyCode> fromLabel(const QString &label);
    bool operator==(const HotKeyCode &) const = default;
};

// One shortcut: a set of modifiers and one key.
class HotKeyCombo final {
public:
    HotKeyCombo(std::set<HotKeyModifier> modifiers, HotKeyCode key)
        : m_modifiers(std::move(modifiers)), m_key(std::move(key))
    {
    }

    // Ctrl+Shift+Alt+V.
    static HotKeyCombo defaultFor();
    // "ctrl+shift+alt+V": modifier names, then the key label, joined by "+". Does not judge
    // validity.
    static std::optional<HotKeyCombo> decode(const QString &text);
    static QString modifierName(HotKeyModifier m);

    // At least two modifiers, and not only Shift.
    bool isValid() const;
    // "Ctrl+Shift+Alt+V": Ctrl, Shift, Alt, Win, then the key.
    QString label() const;
    // Channel order: ctrl, alt, shift, meta.
    QStringList modifierNames() const;
    QString encode() const;

    const std::set<HotKeyModifier> &modifiers() const { return m_modifiers; }
    const HotKeyCode &key() const { return m_key; }
    bool operator==(const HotKeyCombo &) const = default;

private:
    std::set<HotKeyModifier> m_modifiers;
    HotKeyCode m_key;
};

size_t qHash(const HotKeyCombo &combo, size_t seed = 0) noexcept;

// Whether the runner holds the shortcut.
class HotKeyStatusEnum {
    Q_GADGET
public:
    enum class Value { Unsupported, Registered, Conflict };
    Q_ENUM(Value)
};
using HotKeyStatus = HotKeyStatusEnum::Value;
