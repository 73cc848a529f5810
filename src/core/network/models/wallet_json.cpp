#include "core/network/models/wallet_json.h"

#include "core/money/number_text.h"

namespace WalletJson {

Json parseBody(const QByteArray &body)
{
    if (body.trimmed().isEmpty())
        return Json::object();
    try {
        return Json::parse(body.constBegin(), body.constEnd());
    } catch (const nlohmann::json::exception &e) {
        throw JsonReadError(QStringLiteral("wallet: unreadable answer: %1").arg(QString::fromUtf8(e.what())));
    }
}

Fields::Fields(const Json &value, const char *record) : m_obj(value), m_record(record)
{
    if (!value.is_object())
        throw JsonReadError(QStringLiteral("%1: expected an object").arg(QLatin1String(record)));
}

const Json *Fields::find(const char *key) const
{
    const auto it = m_obj.find(key);
    if (it == m_obj.end() || it->is_null())
        return nullptr;
    return &*it;
}

void Fields::fail(const char *key, const char *expected) const
{
    throw JsonReadError(
        QStringLiteral("%1.%2: expected %3").arg(QLatin1String(m_record), QLatin1String(key), QLatin1String(expected)));
}

std::optional<QString> Fields::text(const char *key) const
{
    const Json *v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        fail(key, "a string");
    return QString::fromStdString(v->get_ref<const std::string &>());
}

QString anyValueText(const Json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get_ref<const std::string &>());
    if (v.is_number_integer() && !v.is_number_unsigned())
        return QString::number(v.get<qint64>());
    if (v.is_number_unsigned())
        return QString::number(v.get<quint64>());
    if (v.is_number_float())
        return money::numberText(v.get<double>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::fromStdString(v.dump());
}

std::optional<QString> Fields::anyText(const char *key) const
{
    const Json *v = find(key);
    if (!v)
        return std::nullopt;
    return anyValueText(*v);
}

std::optional<qint64> Fields::whole(const char *key) const
{
    const Json *v = find(key);
    if (!v)
        return std::nullopt;
    if (v->is_number_unsigned()) {
        const auto u = v->get<quint64>();
        if (u > quint64(std::numeric_limits<qint64>::max()))
            fail(key, "a whole number in range");
        return qint64(u);
    }
    if (!v->is_number_integer())
        fail(key, "a whole number");
    return v->get<qint64>();
}

std::optional<bool> Fields::flag(const char *key) const
{
    const Json *v = find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean())
        fail(key, "true or false");
    return v->get<bool>();
}

} // namespace WalletJson
