#include "features/diagnostics/diagnostics_style.h"

#include "features/diagnostics/diagnostics_text.h"
#include "shared/theme.h"

#include <QFontDatabase>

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
    // The designed face first; on machines without it the closest monospace family installed.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *name : {"Menlo", "JetBrains Mono", "DejaVu Sans Mono", "Noto Sans Mono"})
            if (installed.contains(QLatin1String(name)))
                return QString::fromLatin1(name);
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

QColor DiagnosticsStyle::levelColor(const QString &level)
{
    const QString l = level.toLower();
    if (l == QLatin1String("error") || l == QLatin1String("fatal"))
        return red();
    if (l == QLatin1String("warning") || l == QLatin1String("warn"))
        return amber();
    if (l == QLatin1String("info"))
        return accent();
    if (l == QLatin1String("debug"))
        return dim();
    return grey();
}

bool DiagnosticsStyle::levelMarked(const QString &level)
{
    const QColor c = levelColor(level);
    return c == red() || c == amber();
}

QString DiagnosticsStyle::paddedLevel(const QString &level)
{
    return DiagnosticsText::paddedLevel(level);
}

QString DiagnosticsStyle::bytes(double n)
{
    return DiagnosticsText::bytes(qint64(n));
}

QColor DiagnosticsStyle::alpha(const QColor &c, double opacity)
{
    return Theme::alpha(c, opacity);
}
