/*
 * Turns the service's JSON into a VpnNode and a VpnNode back into JSON, in one form that keeps the
 * key order and one that does not. Reading goes through the typed readers of JsonFields, except
 * for the id, which becomes text whatever its type. Writing relies on two matching pairs of small
 * helpers that turn an absent value into null, one pair for each form. A new field has to be added
 * to fromJson, toOrderedJson and toJson together, or it is lost on one of the paths.
 */
#include "core/network/models/vpn_node.h"

#include "core/utils/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {
// The id may arrive as any JSON value; we keep its text form (42 becomes "42").
QString idText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Below 1e15 a double holds every whole number exactly and the cast stays inside the
        // qint64 range, so 42.0 gives "42" with no fraction or exponent.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        // Seventeen significant digits tell any two finite doubles apart, so different numeric ids
        // keep different texts: 0.5 gives "0.5", 0.1 gives "0.10000000000000001".
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    // A null id and a missing one both end here and give an empty id instead of an error.
    default:
        return QString();
    }
}

OrderedJson optText(const std::optional<QString> &v)
{
    return v ? OrderedJson::string(*v) : OrderedJson();
}

OrderedJson optNumber(const std::optional<int> &v)
{
    return v ? OrderedJson::integer(*v) : OrderedJson();
}

QJsonValue jsonText(const std::optional<QString> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonValue jsonNumber(const std::optional<int> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}
} // namespace

VpnNode VpnNode::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "VpnNode");
    VpnNode n;
    n.id = idText(f.object().value(QStringLiteral("id")));
    // A missing name becomes empty text, so it is written back as "" and not as null like the
    // optional fields below.
    n.name = f.text(QStringLiteral("name")).value_or(QString());
    n.country = f.text(QStringLiteral("country"));
    n.city = f.text(QStringLiteral("city"));
    n.flag = f.text(QStringLiteral("flag"));
    n.address = f.text(QStringLiteral("address"));
    n.port = f.int32(QStringLiteral("port"));
    n.protocol = f.text(QStringLiteral("protocol"));
    n.latency = f.int32(QStringLiteral("latency"));
    n.load = f.int32(QStringLiteral("load"));
    n.status = f.text(QStringLiteral("status"));
    // Absent stays distinct from false here, and both writers keep that difference by writing
    // null; only isPremiumNode treats the two alike.
    n.isPremium = f.flag(QStringLiteral("is_premium"));
    return n;
}

OrderedJson VpnNode::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    // The id is written as text even if it arrived as a number; 42 goes out as "42" and reads back
    // as the same id.
    o.set(QStringLiteral("id"), OrderedJson::string(id));
    o.set(QStringLiteral("name"), OrderedJson::string(name));
    o.set(QStringLiteral("country"), optText(country));
    o.set(QStringLiteral("city"), optText(city));
    o.set(QStringLiteral("flag"), optText(flag));
    o.set(QStringLiteral("address"), optText(address));
    o.set(QStringLiteral("port"), optNumber(port));
    o.set(QStringLiteral("protocol"), optText(protocol));
    o.set(QStringLiteral("latency"), optNumber(latency));
    o.set(QStringLiteral("load"), optNumber(load));
    o.set(QStringLiteral("status"), optText(status));
    o.set(QStringLiteral("is_premium"), isPremium ? OrderedJson::boolean(*isPremium) : OrderedJson());
    return o;
}

QJsonObject VpnNode::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("country"), jsonText(country)},
        {QStringLiteral("city"), jsonText(city)},
        {QStringLiteral("flag"), jsonText(flag)},
        {QStringLiteral("address"), jsonText(address)},
        {QStringLiteral("port"), jsonNumber(port)},
        {QStringLiteral("protocol"), jsonText(protocol)},
        {QStringLiteral("latency"), jsonNumber(latency)},
        {QStringLiteral("load"), jsonNumber(load)},
        {QStringLiteral("status"), jsonText(status)},
        {QStringLiteral("is_premium"), isPremium ? QJsonValue(*isPremium) : QJsonValue(QJsonValue::Null)},
    };
}
