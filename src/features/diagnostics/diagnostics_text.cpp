/*
 * Turns log entries, times, versions and byte counts into the texts that the diagnostics screens
 * and the log export use. The functions keep no state, so each result depends on the arguments
 * alone. paddedLevel() serves both the rendered file and QML, which gives levels the same width in
 * both.
 */
#include "features/diagnostics/diagnostics_text.h"

#include <QUrl>

namespace DiagnosticsText {

// leftJustified() does not cut: "info" gains one space, while "warning" stays seven characters
// long and moves its payload two columns to the right.
QString paddedLevel(const QString &level)
{
    return level.toUpper().leftJustified(5, QLatin1Char(' '));
}

QString renderClashLog(const QList<ClashLogEntry> &entries)
{
    QString out;
    for (const ClashLogEntry &e : entries) {
        const QDate d = e.timestamp.date();
        const QTime t = e.timestamp.time();
        out += QStringLiteral("[%1-%2-%3 %4:%5:%6] ")
                   .arg(d.year(), 4, 10, QLatin1Char('0'))
                   .arg(d.month(), 2, 10, QLatin1Char('0'))
                   .arg(d.day(), 2, 10, QLatin1Char('0'))
                   .arg(t.hour(), 2, 10, QLatin1Char('0'))
                   .arg(t.minute(), 2, 10, QLatin1Char('0'))
                   .arg(t.second(), 2, 10, QLatin1Char('0'));
        out += paddedLevel(e.level);
        out += QLatin1String("  ");
        // Appended after the arg() calls and not passed through them, so a "%1" inside a payload
        // is written as it stands.
        out += e.payload;
        out += QLatin1Char('\n');
    }
    return out;
}

QString clashLogFileName(const QDateTime &localNow)
{
    return QStringLiteral("clash_logs_") + localNow.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
           QStringLiteral(".log");
}

bool isErrorLevel(const QString &level)
{
    // Case is ignored. A warning does not count as an error, so an errors-only export leaves it
    // out.
    const QString l = level.toLower();
    return l == QLatin1String("error") || l == QLatin1String("fatal");
}

QString envLine(const std::optional<AppVersion> &version, bool isProd, const QString &apiBaseUrl,
                const QString &clashApiBaseUrl)
{
    const QString sep = QStringLiteral(" \u00B7 ");
    const QString v = version ? QStringLiteral("v") + version->version + QLatin1Char('+') + version->buildNumber
                              : QStringLiteral("\u2014");
    const QUrl api(apiBaseUrl, QUrl::StrictMode);
    // An address that does not parse strictly or has no host is shown as typed, so the line still
    // tells what is set.
    const QString host = api.isValid() && !api.host().isEmpty() ? api.host() : apiBaseUrl;
    const QUrl clash(clashApiBaseUrl, QUrl::StrictMode);
    QString core = clashApiBaseUrl;
    if (clash.isValid() && !clash.scheme().isEmpty() && !clash.host().isEmpty()) {
        // Used when the address names no port: 443 for https and 80 for any other scheme, so plain
        // http without a port reads "clash:80".
        const int fallback = clash.scheme() == QLatin1String("https") ? 443 : 80;
        core = QStringLiteral("clash:") + QString::number(clash.port(fallback));
    }
    return v + sep + (isProd ? QStringLiteral("prod") : QStringLiteral("dev")) + sep + host + sep + core;
}

// Units change at exact powers of 1024, before rounding: 1536 gives "1.5KB", and 1048575 is still
// below the MB limit and gives "1024.0KB". Negative counts take the first branch and are written
// in plain bytes.
QString bytes(qint64 n)
{
    if (n < 1024)
        return QString::number(n) + QStringLiteral("B");
    if (n < 1024 * 1024)
        return QString::number(double(n) / 1024.0, 'f', 1) + QStringLiteral("KB");
    if (n < 1024LL * 1024 * 1024)
        return QString::number(double(n) / 1024.0 / 1024.0, 'f', 1) + QStringLiteral("MB");
    return QString::number(double(n) / 1024.0 / 1024.0 / 1024.0, 'f', 2) + QStringLiteral("GB");
}

} // namespace DiagnosticsText
