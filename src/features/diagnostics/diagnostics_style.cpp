/*
 * Passes the diagnostics names for colours, the font and text helpers on to Theme and
 * DiagnosticsText, which decide the values.
 */
#include "features/diagnostics/diagnostics_style.h"

#include "features/diagnostics/diagnostics_text.h"
#include "shared/theme.h"

QColor DiagnosticsStyle::accent()
{
    return Theme::accent();
}
QColor DiagnosticsStyle::red()
{
    return Theme::error();
}
QColor DiagnosticsStyle::amber()
{
    return Theme::warning();
}
// The theme's secondary text colour, as dim() is its tertiary one; neither is a fixed shade.
QColor DiagnosticsStyle::grey()
{
    return Theme::textSecondary();
}
QColor DiagnosticsStyle::dim()
{
    return Theme::textTertiary();
}
QColor DiagnosticsStyle::text()
{
    return Theme::textPrimary();
}
// Stands for the theme's page base, so the name does not promise a dark colour.
QColor DiagnosticsStyle::dark()
{
    return Theme::pageBase();
}
QColor DiagnosticsStyle::card()
{
    return Theme::surface();
}
QColor DiagnosticsStyle::border()
{
    return Theme::inputBorder();
}
QColor DiagnosticsStyle::pickerFill()
{
    return Theme::disabledFill();
}

QString DiagnosticsStyle::mono()
{
    return Theme::monoFontFamily();
}

QColor DiagnosticsStyle::levelColor(const QString &level)
{
    return Theme::logLevelColor(level);
}

bool DiagnosticsStyle::levelMarked(const QString &level)
{
    return Theme::logLevelMarked(level);
}

QString DiagnosticsStyle::paddedLevel(const QString &level)
{
    return DiagnosticsText::paddedLevel(level);
}

// The cast drops a fraction: 1536.9 is formatted as 1536 bytes and gives "1.5KB".
QString DiagnosticsStyle::bytes(double n)
{
    return DiagnosticsText::bytes(qint64(n));
}

QColor DiagnosticsStyle::alpha(const QColor &c, double opacity)
{
    return Theme::alpha(c, opacity);
}
