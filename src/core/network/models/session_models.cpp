/*
 * Turns the JSON data of the device-session endpoints into typed records. Each fromJson wraps its
 * value in a JsonFields under a short record name and takes the members out by key. Session times
 * pass through requiredTime, which relies on parseServerDateTime and turns its empty result into a
 * read failure.
 */
#include "core/network/models/session_models.h"

#include "core/utils/json_reader.h"

#include <QRegularExpression>
#include <QTimeZone>

// Matches the whole trimmed text, then builds date and time from the captures. Dashes and colons
// are optional: for "20240501" the year first tries six digits, then backs off to 2024 so that
// month 05 and day 01 still match. A date alone means local midnight, since the pattern allows a
// zone only after a time.
std::optional<QDateTime> parseServerDateTime(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    int msec = 0;
    // Pads, then cuts to three digits without rounding: "5" gives 500 ms and "123456" gives 123
    // ms.
    if (!m.captured(7).isEmpty())
        msec = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (m.captured(8).isEmpty()) {
        const QDateTime local(date, time);
        if (!local.isValid())
            return std::nullopt;
        return local;
    }
    QDateTime utc(date, time, Qt::UTC);
    // Only a numeric offset fills this capture; with "Z" the value is UTC already. The sign is
    // reversed to get back to UTC, so 10:00-05:30 becomes 15:30.
    if (!m.captured(9).isEmpty()) {
        const int sign = m.captured(9) == QLatin1String("-") ? -1 : 1;
        const int offH = m.captured(10).toInt();
        const int offM = m.captured(11).isEmpty() ? 0 : m.captured(11).toInt();
        if (offH > 23 || offM > 59)
            return std::nullopt;
        // 10:00+02:00 is 08:00 UTC.
        utc = utc.addSecs(-sign * (offH * 3600 + offM * 60));
    }
    if (!utc.isValid())
        return std::nullopt;
    return utc;
}

// Relies on fail() throwing: the dereference below is reached only when the text was a date-time.
static QDateTime requiredTime(const JsonFields &f, const QString &key)
{
    const QString text = f.reqText(key);
    auto t = parseServerDateTime(text);
    if (!t)
        f.fail(key, "an ISO-8601 date-time");
    return *t;
}

SessionDto SessionDto::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "session");
    SessionDto s;
    s.id = f.reqTruncated(QStringLiteral("id"));
    s.deviceName = f.text(QStringLiteral("device_name"), QString());
    s.platform = f.text(QStringLiteral("platform"), QString());
    (void)f.text(QStringLiteral("client_app")); // read for its type, not kept
    s.ipAddress = f.text(QStringLiteral("ip_address"), QString());
    s.sessionStartedAt = requiredTime(f, QStringLiteral("session_started_at"));
    s.lastUsedAt = requiredTime(f, QStringLiteral("last_used_at"));
    s.isCurrent = f.flag(QStringLiteral("is_current"), false);
    return s;
}

SessionListResponse SessionListResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "sessions");
    SessionListResponse r;
    r.sessions = f.list<SessionDto>(QStringLiteral("sessions"), &SessionDto::fromJson);
    return r;
}

RevokeOthersResponse RevokeOthersResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "revoke-others");
    return RevokeOthersResponse{f.truncated(QStringLiteral("revoked_count"), 0)};
}
