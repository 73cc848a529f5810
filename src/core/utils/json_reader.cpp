#include "core/utils/json_reader.h"

#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <limits>

JsonFields::JsonFields(const QJsonValue &value, const char *record) : m_record(record)
{
    if (!value.isObject())
        throw JsonReadError(QStringLiteral("%1: expected an object").arg(QLatin1String(record)));
    m_obj = value.toObject();
}

JsonFields::JsonFields(QJsonObject object, const char *record) : m_obj(std::move(object)), m_record(record)
{
}

QJsonValue JsonFields::value(const QString &key) const
{
    return m_obj.value(key);
}

bool JsonFields::has(const QString &key) const
{
    const QJsonValue v = value(key);
    return !v.isUndefined() && !v.isNull();
}

void JsonFields::fail(const QString &key, const char *expected) const
{
    throw JsonReadError(
        QStringLiteral("%1.%2: expected %3").arg(QLatin1String(m_record), key, QLatin1String(expected)));
}

QString JsonFields::reqString(const QString &key) const
{
    auto v = optString(key);
    if (!v)
        fail(key, "text");
    return *v;
}

std::optional<QString> JsonFields::optString(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        fail(key, "text");
    return v.toString();
}

static std::optional<qint64> toWhole(double d)
{
    // 2^63 itself is the first double past the top of qint64 (its maximum rounds up to it), so the
    // upper bound is exclusive; the lower bound, -2^63, is exact.
    constexpr double kTop = 9223372036854775808.0;
    if (!std::isfinite(d) || d >= kTop || d < -kTop)
        return std::nullopt;
    return qint64(std::trunc(d));
}

qint64 JsonFields::reqInt(const QString &key) const
{
    auto v = optInt(key);
    if (!v)
        fail(key, "a number");
    return *v;
}

std::optional<qint64> JsonFields::optInt(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble())
        fail(key, "a number");
    auto whole = toWhole(v.toDouble());
    if (!whole)
        fail(key, "a finite number");
    return whole;
}

std::optional<qint64> JsonFields::lenientInt(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? toWhole(d) : std::nullopt;
    }
    return optInt(key);
}

std::optional<qint64> JsonFields::optWhole(const QString &key) const
{
    const auto v = optDouble(key);
    if (!v)
        return std::nullopt;
    const auto whole = toWhole(*v);
    if (!whole || double(*whole) != *v)
        fail(key, "a whole number");
    return whole;
}

std::optional<int> JsonFields::optInt32(const QString &key) const
{
    const auto v = optInt(key);
    if (!v)
        return std::nullopt;
    if (*v > std::numeric_limits<int>::max() || *v < std::numeric_limits<int>::min())
        fail(key, "a 32-bit number");
    return int(*v);
}

double JsonFields::reqDouble(const QString &key) const
{
    auto v = optDouble(key);
    if (!v)
        fail(key, "a number");
    return *v;
}

std::optional<double> JsonFields::optDouble(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble())
        fail(key, "a number");
    return v.toDouble();
}

std::optional<double> JsonFields::lenientDouble(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    return optDouble(key);
}

bool JsonFields::reqBool(const QString &key) const
{
    auto v = optBool(key);
    if (!v)
        fail(key, "a boolean");
    return *v;
}

std::optional<bool> JsonFields::optBool(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isBool())
        fail(key, "a boolean");
    return v.toBool();
}

std::optional<QJsonObject> JsonFields::optObject(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isObject())
        fail(key, "an object");
    return v.toObject();
}

std::optional<QJsonArray> JsonFields::optArray(const QString &key) const
{
    const QJsonValue v = value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isArray())
        fail(key, "a list");
    return v.toArray();
}

namespace Json {

QString formatNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.0");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value); // shortest round-trip form
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QJsonValue parse(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        throw JsonReadError(QStringLiteral("empty document"));
    QJsonParseError err{};
    // Wrap so that bare values ("42", "\"x\"") parse too.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + bytes + "]", &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        throw JsonReadError(QStringLiteral("malformed JSON: %1").arg(err.errorString()));
    return doc.array().first();
}

} // namespace Json
