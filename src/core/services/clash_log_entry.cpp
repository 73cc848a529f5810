#include "clash_log_entry.h"

#include "json_reader.h"

#include <QRegularExpression>

QString ClashLogEntry::formatTimestamp(const QDateTime &t)
{
    // Our clock has millisecond precision, so the microsecond digits of the format never apply.
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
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
    e.level = f.optString(QStringLiteral("level")).value_or(QStringLiteral("info"));
    e.payload = f.optString(QStringLiteral("payload")).value_or(QString());
    const auto ts = f.optString(QStringLiteral("timestamp"));
    e.timestamp = ts ? parseTimestamp(*ts) : QDateTime::fromMSecsSinceEpoch(0).toLocalTime();
    return e;
}
