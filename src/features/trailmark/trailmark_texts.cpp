/*
 * Picks the text of a language from a map sent by the server and formats ledger times. Both
 * functions are static and keep no state, so a result depends on the arguments and, for times, on
 * the local time zone.
 */
#include "features/trailmark/trailmark_texts.h"

#include "core/network/models/trailmark_dto.h"

#include <QDateTime>

QVariant TrailmarkTexts::pick(const QString &language, const QVariantMap &lookup, const QVariant &fallback)
{
    // An invalid or null fallback becomes nullopt, which lets the last line return an invalid
    // QVariant instead of an empty string.
    const std::optional<QString> stored =
        fallback.isValid() && !fallback.isNull() ? std::optional<QString>(fallback.toString()) : std::nullopt;
    const std::optional<QString> picked = TrailmarkRead::pickLocalized(
        language,
        [&lookup](const QString &code) -> std::optional<QString> {
            const auto it = lookup.constFind(code);
            if (it == lookup.cend())
                return std::nullopt;
            return it->toString();
        },
        stored);
    return picked ? QVariant(*picked) : QVariant();
}

QString TrailmarkTexts::formatTime(double msSinceEpoch)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(msSinceEpoch)).toLocalTime();
    const QDate d = at.date();
    const QTime t = at.time();
    // Month, day, hour and minute are padded to two digits: 5 March 2024, 7:09 gives "2024-03-05
    // 07:09".
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}
