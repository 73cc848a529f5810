/*
 * Resolves style numbers to pixel sizes and log levels to palette colours, and passes on the kit's
 * font family names. The lookups are static and hold no state; constructing a Theme is what
 * installs the fonts.
 */
#include "shared/theme.h"

#include "shared/kit_fonts.h"

#include <algorithm>

Theme::Theme(QObject *parent) : QObject(parent)
{
    KitFonts::install();
}

QString Theme::fontFamily()
{
    return KitFonts::textFamily();
}

QString Theme::iconFontFamily()
{
    return KitFonts::iconFamily();
}

QString Theme::monoFontFamily()
{
    return KitFonts::monoFamily();
}

int Theme::textSize(int style)
{
    switch (style) {
    case Tag:
        return tagSize();
    case Tiny:
        return tinySize();
    case Caption:
        return captionSize();
    case Small:
        return smallSize();
    case Label:
        return labelSize();
    case Body:
        return bodySize();
    case BodyLarge:
        return bodyLargeSize();
    case Subtitle:
        return subtitleSize();
    case TitleSmall:
        return titleSmallSize();
    case Title:
        return titleSize();
    case TitleLarge:
        return titleLargeSize();
    case Headline:
        return headlineSize();
    case HeadlineLarge:
        return headlineLargeSize();
    case DisplaySmall:
        return displaySmallSize();
    case Display:
        return displaySize();
    case DisplayLarge:
        return displayLargeSize();
    }
    // Numbers outside the enum, such as -1 or 16, end here and give 14; a new style without its
    // own case would too.
    return bodySize();
}

QColor Theme::alpha(const QColor &color, double opacity)
{
    QColor c = color;
    // Replaces the old alpha rather than multiplying it: black35 at 0.5 becomes 0.5, not 0.175. An
    // opacity of 1.4 counts as 1.
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

QColor Theme::logLevelColor(const QString &level)
{
    const QString l = level.toLower();
    if (l == QLatin1String("error") || l == QLatin1String("fatal"))
        return error();
    if (l == QLatin1String("warning") || l == QLatin1String("warn"))
        return warning();
    if (l == QLatin1String("info"))
        return accent();
    if (l == QLatin1String("debug"))
        return textTertiary();
    return textSecondary();
}

bool Theme::logLevelMarked(const QString &level)
{
    const QColor c = logLevelColor(level);
    // Decided by colour, not by name, so "FATAL" and "warn" are marked too. Error and warning must
    // stay distinct from the other level colours, or those rows would gain a border.
    return c == error() || c == warning();
}
