#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// Server times arrive as ISO-8601 text; a time without a zone is UTC, and screens show local time.
class DateTimeUtils final {
public:
    DateTimeUtils() = delete;

    // Local time of a server time; a text without "Z" or an offset is read as UTC (the fraction of a
    // second is dropped then). Nothing for absent, empty or unparsable text.
    [[nodiscard]] static std::optional<QDateTime> parseAndLocalize(const std::optional<QString> &text);
    // "yyyy-MM-ddTHH:mm:ssZ" in UTC, no fraction.
    [[nodiscard]] static QString toUtcIso(const QDateTime &dateTime);
    // "yyyy-MM-dd HH:mm" in local time; a text without a zone is read as local time here. Empty for
    // absent or empty text; unparsable text comes back unchanged.
    [[nodiscard]] static QString formatDateTimeExact(const std::optional<QString> &text);
    // "1.500" → "1.5", "2.000" → "2"; a text without "." is unchanged.
    [[nodiscard]] static QString stripTrailingZeros(const QString &decimal);
    // "03h 05m 09s", or "2d 01h 00m 00s" from one day on.
    [[nodiscard]] static QString formatCountdown(std::chrono::microseconds duration);

    // ISO-8601 reading shared by the above: date alone, date and time with "T" or a space, an
    // optional fraction, an optional "Z" or offset. A text without a zone gives a local time.
    [[nodiscard]] static std::optional<QDateTime> parseIso(const QString &text);
};
