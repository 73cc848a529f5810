#include "core/network/models/wallet_json.h"

#include "core/money/number_text.h"

#include <cmath>
#include <limits>

namespace WalletJson {

Value parseBody(const QByteArray &body)
{
    if (body.trimmed().isEmpty())
        return Value::object();
    return Value::parse(std::string_view(body.constData(), size_t(body.size())));
}

Fields::Fields(const Value &value, const char *record) : m_obj(value), m_record(record)
{
    if (!value.is_object())
        throw JsonReadError(QStringLiteral("%1: expected an object").arg(QLatin1String(record)));
}

const Value *Fields::find(const char *key) const
{
    const Value *v = m_obj.find(key);
    return v && !v->is_null() ? v : nullptr;
}

void Fields::fail(const char *key, const char *expected) const
{
    throw JsonReadError(
        QStringLiteral("%1.%2: expected %3").arg(QLatin1String(m_record), QLatin1String(key), QLatin1String(expected)));
}

std::optional<QString> Fields::text(const char *key) const
{
    const Value *v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        fail(key, "a string");
    return v->text();
}

QString anyValueText(const Value &v)
{
    if (v.is_string())
        return v.text();
    if (v.is_number_unsigned())
        return QString::number(v.unsignedInteger());
    if (v.is_number_integer())
        return QString::number(v.integer());
    if (v.is_number_float())
        return money::numberText(v.number());
    if (v.is_boolean())
        return v.boolean() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::fromStdString(v.dump());
}

std::optional<QString> Fields::anyText(const char *key) const
{
    const Value *v = find(key);
    if (!v)
        return std::nullopt;
    return anyValueText(*v);
}

std::optional<qint64> Fields::whole(const char *key) const
{
    const Value *v = find(key);
    if (!v)
        return std::nullopt;
    if (v->is_number_unsigned()) {
        const auto u = v->unsignedInteger();
        if (u > quint64(std::numeric_limits<qint64>::max()))
            fail(key, "a whole number in range");
        return qint64(u);
    }
    if (!v->is_number_integer())
        fail(key, "a whole number");
    return v->integer();
}

std::optional<qint64> Fields::envelopeCode(const char *key) const
{
    const Value *v = find(key);
    if (!v)
        return std::nullopt;
    if (v->is_number_integer())
        return whole(key);
    if (!v->is_number())
        fail(key, "a number");
    // 2^63 is the first double past the top of qint64; -2^63 is exact.
    const double d = v->number();
    if (!std::isfinite(d) || d != std::trunc(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
        fail(key, "a whole number");
    return qint64(d);
}

std::optional<bool> Fields::flag(const char *key) const
{
    const Value *v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean())
        fail(key, "true or false");
    return v->boolean();
}

} // namespace WalletJson
