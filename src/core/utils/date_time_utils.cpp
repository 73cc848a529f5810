/*
 * Turns ISO-like text into date-times, and date-times, decimals and durations into display text.
 * Both readers of optional text go through parseIso, which marks a text without a zone as local
 * time. parseAndLocalize relies on that mark to reinterpret such a reading as UTC, while
 * formatDateTimeExact keeps it as local.
 */
#include "core/utils/date_time_utils.h"

#include <QRegularExpression>
#include <QTimeZone>

std::optional<QDateTime> DateTimeUtils::parseIso(const QString &input)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"
                                                      "(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?)?"
                                                      "\\s*(Z|z|[+\\-]\\d{2}(?::?\\d{2})?)?$"));
    const QRegularExpressionMatch m = re.match(input.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks only digit counts, so "2024-02-30" matches and is refused here.
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    int ms = 0;
    // Padding makes "5" into "500", so 500 ms; longer fractions are cut, not rounded: "1239" gives
    // 123.
    if (const QString frac = m.captured(7); !frac.isEmpty())
        ms = (frac + QStringLiteral("00")).left(3).toInt();
    const QTime time = m.captured(4).isEmpty()
                           ? QTime(0, 0)
                           : QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!time.isValid())
        return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time, Qt::LocalTime);
    if (zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0)
        return QDateTime(date, time, Qt::UTC);
    // "+05:30" and "+0530" both become "0530": 5 h and 30 min, or 19800 s. "+07" has no minute
    // digits and gets 0.
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() >= 4 ? digits.mid(2, 2).toInt() : 0;
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
    return QDateTime(date, time, QTimeZone(sign * (hours * 3600 + minutes * 60)));
}

std::optional<QDateTime> DateTimeUtils::parseAndLocalize(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const auto parsed = parseIso(*text);
    if (!parsed)
        return std::nullopt;
    // The reader keeps local time only for a text without a zone ("Z", "+07", "+0700", "+07:00").
    if (parsed->timeSpec() == Qt::LocalTime) {
        // The service writes UTC without saying so: take the wall-clock reading as UTC.
        const QDate d = parsed->date();
        const QTime tm = parsed->time();
        // On a machine at UTC+7, "2024-01-01 10:00" becomes 10:00 UTC and is returned as 17:00
        // local.
        return QDateTime(d, QTime(tm.hour(), tm.minute(), tm.second()), Qt::UTC).toLocalTime();
    }
    return parsed->toLocalTime();
}

QString DateTimeUtils::toUtcIso(const QDateTime &dateTime)
{
    return dateTime.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QString DateTimeUtils::formatDateTimeExact(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return {};
    const auto parsed = parseIso(*text);
    if (!parsed)
        return *text;
    return parsed->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString DateTimeUtils::stripTrailingZeros(const QString &decimal)
{
    if (!decimal.contains(QLatin1Char('.')))
        return decimal;
    QString s = decimal;
    // The check for "." above protects whole numbers: "100" keeps its zeros, while "100.00"
    // shrinks to "100." and then loses the point.
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

QString DateTimeUtils::formatCountdown(std::chrono::microseconds duration)
{
    // Each unit is the total in that unit less what the larger ones cover. For 90061 s: 1 day, 25
    // - 24 = 1 hour, 1501 - 1500 = 1 minute, 90061 - 90060 = 1 second.
    const qint64 t = duration.count();
    const qint64 days = t / 86'400'000'000LL;
    const qint64 hours = t / 3'600'000'000LL - days * 24;
    const qint64 minutes = t / 60'000'000LL - (t / 3'600'000'000LL) * 60;
    const qint64 seconds = t / 1'000'000LL - (t / 60'000'000LL) * 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString hms =
        two(hours) + QStringLiteral("h ") + two(minutes) + QStringLiteral("m ") + two(seconds) + QLatin1Char('s');
    if (days < 1)
        return hms;
    return QString::number(days) + QStringLiteral("d ") + hms;
}
