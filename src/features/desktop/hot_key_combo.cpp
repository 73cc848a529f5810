/*
 * Converts a shortcut between its stored text, its on-screen label, and the key code and modifier
 * names given to the runner. decode() and encode() share modifierName(), so text written by one
 * can be read back by the other. Parsing and judging are separate steps: decode() accepts a lone
 * modifier, and the caller asks isValid() afterwards.
 */
#include "features/desktop/hot_key_combo.h"

#include <array>

namespace {
constexpr std::array<HotKeyModifier, 4> kDisplayOrder{HotKeyModifier::Ctrl, HotKeyModifier::Shift, HotKeyModifier::Alt,
                                                      HotKeyModifier::Meta};
// Alt comes before Shift here, unlike the display order, so Ctrl+Shift+Alt goes out as ctrl, alt,
// shift.
constexpr std::array<HotKeyModifier, 4> kChannelOrder{HotKeyModifier::Ctrl, HotKeyModifier::Alt, HotKeyModifier::Shift,
                                                      HotKeyModifier::Meta};

// The match is exact and case-sensitive: "Ctrl" or an empty part yields nothing, which makes
// decode() reject the whole text.
std::optional<HotKeyModifier> modifierFromName(const QString &name)
{
    for (HotKeyModifier m : kDisplayOrder) {
        if (HotKeyCombo::modifierName(m) == name)
            return m;
    }
    return std::nullopt;
}

QString displayName(HotKeyModifier m)
{
    switch (m) {
    case HotKeyModifier::Ctrl:
        return QStringLiteral("Ctrl");
    case HotKeyModifier::Shift:
        return QStringLiteral("Shift");
    case HotKeyModifier::Alt:
        return QStringLiteral("Alt");
    case HotKeyModifier::Meta:
        return QStringLiteral("Win");
    }
    return {};
}
} // namespace

std::optional<HotKeyCode> HotKeyCode::fromLabel(const QString &label)
{
    if (label.size() != 1)
        return std::nullopt;
    const QChar c = label.at(0);
    // Only upper-case letters pass, so "v" is refused while "V" gives key code 86.
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return HotKeyCode{label, c.unicode()};
    return std::nullopt;
}

HotKeyCombo HotKeyCombo::defaultFor()
{
    // Dereferencing without a check holds because "V" lies within A to Z.
    return HotKeyCombo({HotKeyModifier::Ctrl, HotKeyModifier::Shift, HotKeyModifier::Alt},
                       *HotKeyCode::fromLabel(QStringLiteral("V")));
}

QString HotKeyCombo::modifierName(HotKeyModifier m)
{
    switch (m) {
    case HotKeyModifier::Ctrl:
        return QStringLiteral("ctrl");
    case HotKeyModifier::Shift:
        return QStringLiteral("shift");
    case HotKeyModifier::Alt:
        return QStringLiteral("alt");
    case HotKeyModifier::Meta:
        return QStringLiteral("meta");
    }
    return {};
}

std::optional<HotKeyCombo> HotKeyCombo::decode(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('+'));
    if (parts.size() < 2)
        return std::nullopt;
    const std::optional<HotKeyCode> key = HotKeyCode::fromLabel(parts.constLast());
    if (!key)
        return std::nullopt;
    // A set drops repeats: "ctrl+ctrl+V" decodes to Ctrl alone, which isValid() then refuses for
    // having fewer than two modifiers.
    std::set<HotKeyModifier> modifiers;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const std::optional<HotKeyModifier> m = modifierFromName(parts.at(i));
        if (!m)
            return std::nullopt;
        modifiers.insert(*m);
    }
    return HotKeyCombo(std::move(modifiers), *key);
}

bool HotKeyCombo::isValid() const
{
    if (m_modifiers.size() < 2)
        return false;
    return std::any_of(m_modifiers.begin(), m_modifiers.end(),
                       [](HotKeyModifier m) { return m != HotKeyModifier::Shift; });
}

QString HotKeyCombo::label() const
{
    QStringList parts;
    for (HotKeyModifier m : kDisplayOrder) {
        if (m_modifiers.contains(m))
            parts << displayName(m);
    }
    parts << m_key.label;
    return parts.join(QLatin1Char('+'));
}

QStringList HotKeyCombo::modifierNames() const
{
    QStringList names;
    for (HotKeyModifier m : kChannelOrder) {
        if (m_modifiers.contains(m))
            names << modifierName(m);
    }
    return names;
}

QString HotKeyCombo::encode() const
{
    QStringList parts;
    for (HotKeyModifier m : kDisplayOrder) {
        if (m_modifiers.contains(m))
            parts << modifierName(m);
    }
    parts << m_key.label;
    return parts.join(QLatin1Char('+'));
}

size_t qHash(const HotKeyCombo &combo, size_t seed) noexcept
{
    // Each modifier sets the bit of its enum value, so Ctrl, Shift and Alt give 1 + 2 + 4 = 7. The
    // key enters by its label, and combinations that compare equal hash equally.
    size_t bits = 0;
    for (HotKeyModifier m : combo.modifiers())
        bits |= size_t{1} << static_cast<int>(m);
    return qHashMulti(seed, combo.key().label, bits);
}
