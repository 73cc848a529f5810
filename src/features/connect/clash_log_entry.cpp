#include "features/connect/clash_log_entry.h"

#include "core/utils/json_reader.h"

#include <QRegularExpression>

namespace {

// "yyyy-MM-ddTHH:mm:ss.zzz" of a local time, digit by digit: QDateTime::toString parses its format
// on every call. Gives false for years outside 0..9999, which keep Qt's own form.
bool formatLocal(const QDateTime &local, char (&out)[23])
{
    const QDate d = local.date();
    const QTime t = local.time();
    const int year = d.year();
    if (year < 0 || year > 9999 || !t.isValid())
        return false;
    auto put = [&out](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            out[at + i] = char('0' + value % 10);
            value /= 10;
        }
    };
    put(0, year, 4);
    out[4] = '-';
    put(5, d.month(), 2);
    out[7] = '-';
    put(8, d.day(), 2);
    out[10] = 'T';
    put(11, t.hour(), 2);
    out[13] = ':';
    put(14, t.minute(), 2);
    out[16] = ':';
    put(17, t.second(), 2);
    out[19] = '.';
    put(20, t.msec(), 3);
    return true;
}

// A JSON string literal of `text`, as QJsonDocument writes it: quotes, backslashes and control
// characters escaped, everything else as UTF-8.
void appendJsonString(QByteArray &out, const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    const char *run = utf8.constData(); // start of the characters not yet copied
    const char *const end = run + utf8.size();
    for (const char *p = run; p != end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        out.append(run, p - run);
        run = p + 1;
        switch (u) {
        case '"':
            out.append("\\\"", 2);
            break;
        case '\\':
            out.append("\\\\", 2);
            break;
        case '\b':
            out.append("\\b", 2);
            break;
        case '\f':
            out.append("\\f", 2);
            break;
        case '\n':
            out.append("\\n", 2);
            break;
        case '\r':
            out.append("\\r", 2);
            break;
        case '\t':
            out.append("\\t", 2);
            break;
        default: {
            const char esc[] = {'\\', 'u', '0', '0', hex[u >> 4], hex[u & 0xf]};
            out.append(esc, 6);
        }
        }
    }
    out.append(run, end - run);
    out.append('"');
}

} // namespace

QString ClashLogEntry::formatTimestamp(const QDateTime &t)
{
    // Our clock has millisecond precision, so the microsecond digits of the format never apply.
    const QDateTime local = t.toLocalTime();
    char text[23];
    if (formatLocal(local, text))
        return QString::fromLatin1(text, 23);
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QByteArray ClashLogEntry::toJsonBytes() const
{
    QByteArray out;
    out.reserve(48 + level.size() + payload.size() * 3 / 2 + 24);
    out.append(R"({"level":)");
    appendJsonString(out, level);
    out.append(R"(,"payload":)");
    appendJsonString(out, payload);
    out.append(R"(,"timestamp":")");
    const QDateTime local = timestamp.toLocalTime();
    char text[23];
    if (formatLocal(local, text))
        out.append(text, 23);
    else
        out.append(local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toUtf8());
    out.append(R"("})");
    return out;
}

QJsonObject ClashLogEntry::toJson() const
{
    return QJsonObject{
        {QStringLiteral("level"), level},
        {QStringLiteral("payload"), payload},
        {QStringLiteral("timestamp"), formatTimestamp(timestamp)},
    };
}

namespace {

QDateTime parseTimestamp(const QString &text)
{
    QString t = text.trimmed();
    // Six fraction digits (written by other builds of the client) would not parse as Qt's ISO form.
    static const QRegularExpression longFraction(QStringLiteral("(\\.\\d{3})\\d+"));
    t.replace(longFraction, QStringLiteral("\\1"));
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid())
        return QDateTime::fromMSecsSinceEpoch(0).toLocalTime();
    return dt.toLocalTime();
}

} // namespace

ClashLogEntry ClashLogEntry::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "log line");
    ClashLogEntry e;
    e.level = f.text(QStringLiteral("level")).value_or(QStringLiteral("info"));
    e.payload = f.text(QStringLiteral("payload")).value_or(QString());
    const auto ts = f.text(QStringLiteral("timestamp"));
    e.timestamp = ts ? parseTimestamp(*ts) : QDateTime::fromMSecsSinceEpoch(0).toLocalTime();
    return e;
}
