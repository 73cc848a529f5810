/*
 * Converts the routing catalog and the user's routing choices between JSON and records, and looks
 * up, changes and compares those choices. Catalog entries are only read, whereas UserRoutingConfig
 * goes both ways: fromJson fills it, setSelection edits it, and toJson or toJsonBytes writes it
 * out. Modes pass through RuleModes in both directions, so unknown words turn into proxy on
 * reading. Selections live in a list of pairs rather than a map, which keeps their order but makes
 * each lookup a linear search.
 */
#include "core/network/models/rule_models.h"

#include "core/utils/json_reader.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {
// The wire words are shared by RuleModes::name and RuleModes::fromName, so a written mode reads
// back as the same mode.
const QString kProxy = QStringLiteral("proxy");
const QString kDirect = QStringLiteral("direct");

// Absent or null gives nothing; anything but text fails the record.
std::optional<QString> textOrNull(const JsonFields &f, const QString &key)
{
    return f.text(key);
}

// A missing mode and an unknown word both give Proxy, but a value of another type, such as 1 or
// true, fails the record through f.fail.
RuleMode modeOf(const QJsonValue &v, const JsonFields &f, const QString &key)
{
    if (v.isUndefined() || v.isNull())
        return RuleMode::Proxy;
    if (!v.isString())
        f.fail(key, "text");
    return RuleModes::fromName(v.toString());
}

// Gives any JSON value a text form so that an app key may arrive as a number or a string: 42 and
// "42" both become "42". Arrays and objects become their compact JSON, null and absent become
// empty text.
QString textForm(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        // Whole numbers read as their integer text (42, not 42.0), like the service's ids.
        const double d = v.toDouble();
        // The bound lies just under 2^53 (about 9.007e15), below which a double holds every whole
        // number exactly.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e15)
            return QString::number(qint64(d));
        return Json::formatNumber(d);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
    return QString();
}
} // namespace

QString RuleModes::name(RuleMode mode)
{
    return mode == RuleMode::Direct ? kDirect : kProxy;
}

RuleMode RuleModes::fromName(const QString &name)
{
    return name == kDirect ? RuleMode::Direct : RuleMode::Proxy;
}

QString ValidationStatuses::name(ValidationStatus status)
{
    switch (status) {
    case ValidationStatus::Valid:
        return QStringLiteral("valid");
    case ValidationStatus::Broken:
        return QStringLiteral("broken");
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case ValidationStatus::Unchecked:
        break;
    }
    return QStringLiteral("unchecked");
}

ValidationStatus ValidationStatuses::fromName(const QString &name)
{
    if (name == QLatin1String("valid"))
        return ValidationStatus::Valid;
    if (name == QLatin1String("broken"))
        return ValidationStatus::Broken;
    // A status word not known here, or an empty one, counts as not yet judged rather than as
    // broken.
    return ValidationStatus::Unchecked;
}

AppCatalogEntry AppCatalogEntry::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "AppCatalogEntry");
    const QJsonObject &o = f.object();
    AppCatalogEntry e;
    e.appKey = textForm(o.value(QStringLiteral("app_key")));
    e.appName = textOrNull(f, QStringLiteral("app_name")).value_or(QString());
    e.category = textOrNull(f, QStringLiteral("category"));
    e.iconUrl = textOrNull(f, QStringLiteral("icon_url"));
    e.defaultMode = modeOf(o.value(QStringLiteral("default_mode")), f, QStringLiteral("default_mode"));
    // Tests for the key, not for its value. With "default_mode" as "direct", a missing "mode"
    // gives Direct, while a "mode" of null goes through modeOf and gives Proxy. The default mode
    // has to be read before this point, since the other branch copies it.
    if (o.contains(QStringLiteral("mode")))
        e.mode = modeOf(o.value(QStringLiteral("mode")), f, QStringLiteral("mode"));
    else
        e.mode = e.defaultMode;
    e.validationStatus =
        ValidationStatuses::fromName(textOrNull(f, QStringLiteral("validation_status")).value_or(QString()));
    // An entry that says nothing about routing counts as routable.
    e.routable = f.flag(QStringLiteral("routable")).value_or(true);
    return e;
}

AppCatalogResponse AppCatalogResponse::fromJson(const QJsonValue &json)
{
    QJsonArray arr;
    if (json.isArray())
        arr = json.toArray();
    else if (json.isObject() && json.toObject().value(QStringLiteral("apps")).isArray())
        arr = json.toObject().value(QStringLiteral("apps")).toArray();
    AppCatalogResponse r;
    // Elements that are not objects are skipped, but an object with a field of the wrong type
    // still throws and fails the whole catalog. Data of any other shape leaves the array empty.
    for (const QJsonValue &v : arr) {
        if (v.isObject())
            r.apps.append(AppCatalogEntry::fromJson(v));
    }
    return r;
}

CustomDomain CustomDomain::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "CustomDomain");
    CustomDomain d;
    d.domain = f.text(QStringLiteral("domain")).value_or(QString());
    d.mode = modeOf(f.object().value(QStringLiteral("mode")), f, QStringLiteral("mode"));
    return d;
}

QJsonObject CustomDomain::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("domain"), domain);
    o.insert(QStringLiteral("mode"), RuleModes::name(mode));
    return o;
}

// The first pair with the key wins; nullopt means the user made no choice for this app, which
// differs from choosing Proxy.
std::optional<RuleMode> UserRoutingConfig::selection(const QString &appKey) const
{
    for (const auto &[key, mode] : appSelections) {
        if (key == appKey)
            return mode;
    }
    return std::nullopt;
}

void UserRoutingConfig::setSelection(const QString &appKey, std::optional<RuleMode> mode)
{
    for (qsizetype i = 0; i < appSelections.size(); ++i) {
        // An existing choice is changed in place, so switching its mode does not move the app in
        // the saved order. The return right after removeAt also keeps the loop from going on with
        // shifted indexes.
        if (appSelections[i].first == appKey) {
            if (mode)
                appSelections[i].second = *mode;
            else
                appSelections.removeAt(i);
            return;
        }
    }
    // Reached when the key is not in the list; removing such a key does nothing.
    if (mode)
        appSelections.append({appKey, *mode});
}

bool UserRoutingConfig::operator==(const UserRoutingConfig &other) const
{
    if (appSelections.size() != other.appSelections.size() || customDomains != other.customDomains)
        return false;
    // Indexed by key: a catalog of tens of thousands of apps must not compare in quadratic time.
    QHash<QString, RuleMode> theirs;
    theirs.reserve(other.appSelections.size());
    for (const auto &[key, mode] : other.appSelections)
        if (!theirs.contains(key)) // the first of a repeated key counts, as in selection()
            theirs.insert(key, mode);
    // With unique keys, equal sizes and a match for every pair of this side mean both hold the
    // same set, so no pass in the other direction is needed.
    for (const auto &[key, mode] : appSelections) {
        const auto it = theirs.constFind(key);
        if (it == theirs.constEnd() || *it != mode)
            return false;
    }
    return true;
}

UserRoutingConfig UserRoutingConfig::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "UserRoutingConfig");
    const QJsonObject &o = f.object();
    UserRoutingConfig c;
    const QJsonValue sel = o.value(QStringLiteral("app_selections"));
    if (sel.isObject()) {
        const QJsonObject so = sel.toObject();
        // QJsonObject iterates in key order, so a configuration just read lists its apps sorted by
        // key, and later additions follow at the end.
        for (auto it = so.begin(); it != so.end(); ++it) {
            const QJsonValue v = it.value();
            // Null is let through and becomes Proxy, because toString gives empty text for it. A
            // number or any other type throws, with the app key in the message.
            if (!v.isNull() && !v.isString())
                throw JsonReadError(QStringLiteral("UserRoutingConfig.app_selections.%1: expected text").arg(it.key()));
            // Keys of one object are unique: append, without a search per key.
            c.appSelections.append({it.key(), RuleModes::fromName(v.toString())});
        }
    }
    const QJsonValue domains = o.value(QStringLiteral("custom_domains"));
    // A missing or non-array value leaves the domain list empty, and elements that are not objects
    // are skipped.
    if (domains.isArray()) {
        for (const QJsonValue &v : domains.toArray()) {
            if (v.isObject())
                c.customDomains.append(CustomDomain::fromJson(v));
        }
    }
    return c;
}

// Builds the text by hand because a QJsonObject would sort the keys. Selections b (direct) then a
// (proxy) give {"app_selections":{"b":"direct","a":"proxy"},"custom_domains":[]}.
QByteArray UserRoutingConfig::toJsonBytes() const
{
    // Leaves the escaping to Qt: the text is written as a one-element array, then the outer
    // brackets are cut off. For a"b the array is ["a\"b"] and the result is "a\"b" with its
    // quotes. Each key and domain must pass through here, or a quote or backslash in it would
    // break the body.
    const auto quoted = [](const QString &text) {
        const QByteArray a = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return a.mid(1, a.size() - 2);
    };
    QByteArray out = "{\"app_selections\":{";
    for (qsizetype i = 0; i < appSelections.size(); ++i) {
        // The comma goes before every item but the first, so an empty or one-item list has none.
        if (i > 0)
            out += ',';
        out += quoted(appSelections[i].first) + ':' + quoted(RuleModes::name(appSelections[i].second));
    }
    out += "},\"custom_domains\":[";
    for (qsizetype i = 0; i < customDomains.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"domain\":" + quoted(customDomains[i].domain) +
               ",\"mode\":" + quoted(RuleModes::name(customDomains[i].mode)) + '}';
    }
    out += "]}";
    return out;
}

QJsonObject UserRoutingConfig::toJson() const
{
    QJsonObject sel;
    for (const auto &[key, mode] : appSelections)
        sel.insert(key, RuleModes::name(mode));
    // An array keeps its order, so the domains come out as listed even though the selections above
    // are sorted.
    QJsonArray domains;
    for (const CustomDomain &d : customDomains)
        domains.append(d.toJson());
    QJsonObject o;
    o.insert(QStringLiteral("app_selections"), sel);
    o.insert(QStringLiteral("custom_domains"), domains);
    return o;
}
