/*
 * Turns the JSON answers of the premium area into plain records and derives a few display values
 * from them. Each fromJson wraps its value in JsonFields and reads text, flags, dates and lists
 * through it; numbers are taken from the raw object instead and go through asInt, asIntOrNull,
 * asDecimal or textOf, which accept a number or its text. Container records build their elements
 * with the element type's own fromJson, so nested records follow the same rules as the outer one.
 */
#include "core/network/models/premium_dto.h"

#include "core/utils/date_time_utils.h"
#include "core/utils/json_reader.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// Optional sign, digits with an optional fraction, optional exponent.
std::optional<double> parseDecimal(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!re.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. The limit sits just under 2^63 (about
// 9.223e18), because converting a double outside the range of qint64 is undefined behaviour.
std::optional<qint64> truncated(double d)
{
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return std::nullopt;
    return qint64(std::trunc(d));
}

// Strings come back unchanged; null, absent, array and object values all give empty text, which
// the number readers then treat as unreadable.
QString textOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isNull() || v.isUndefined())
        return QString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Whole amounts are written as plain digits, since the 'g' format below would turn 100000
        // into "1e+05" at precision 1.
        if (d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        // Tries rising precision until the text reads back as the same double. For 19.99,
        // precision 1 gives "2e+01" and 2 gives "20", both a different number; precision 4 gives
        // "19.99" and stops.
        for (int precision = 1; precision <= std::numeric_limits<double>::max_digits10; ++precision) {
            const QString t = QString::number(d, 'g', precision);
            if (t.toDouble() == d)
                return t;
        }
        return QString::number(d, 'g', std::numeric_limits<double>::max_digits10);
    }
    return QString();
}

// The integer parse comes first so that long ids keep every digit: "9007199254740993" would end in
// 2 if it went through a double. Text such as "12.9" or "1e3" fails there and takes the decimal
// path, giving 12 and 1000.
std::optional<qint64> intFromText(const QString &t)
{
    bool ok = false;
    const qint64 i = t.trimmed().toLongLong(&ok);
    if (ok)
        return i;
    if (auto d = parseDecimal(t))
        return truncated(*d);
    return std::nullopt;
}

std::optional<QDateTime> optDate(const JsonFields &f, const QString &key)
{
    const std::optional<QString> t = f.text(key);
    // Empty text counts as no date, the same as an absent key.
    if (!t || t->isEmpty())
        return std::nullopt;
    return DateTimeUtils::parseIso(*t);
}

template <typename T> QList<T> listOf(const JsonFields &f, const QString &key)
{
    return f.list<T>(key, [](const QJsonValue &v) { return T::fromJson(v); });
}

QString str(const JsonFields &f, const char *key)
{
    return f.text(QLatin1String(key)).value_or(QString());
}

} // namespace

namespace PremiumJson {

qint64 asInt(const QJsonValue &v)
{
    if (v.isDouble())
        return truncated(v.toDouble()).value_or(0);
    return intFromText(textOf(v)).value_or(0);
}

std::optional<qint64> asIntOrNull(const QJsonValue &v)
{
    // Tested before the text path so that a missing count stays distinct from a real 0. A number
    // beyond the range of truncated also gives nothing.
    if (v.isNull() || v.isUndefined())
        return std::nullopt;
    if (v.isDouble())
        return truncated(v.toDouble());
    return intFromText(textOf(v));
}

money::Decimal asDecimal(const QJsonValue &v)
{
    // A JSON number has already become a double here: its shortest text that reads back the same
    // double (textOf) is the service's own text for every amount of up to 15 significant digits.
    return money::Decimal::parseOr0(textOf(v));
}

} // namespace PremiumJson

using namespace PremiumJson;

MembershipStatusResponse MembershipStatusResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "MembershipStatusResponse");
    MembershipStatusResponse r;
    r.isPremium = f.flag(QStringLiteral("is_premium"), false);
    r.planId = f.text(QStringLiteral("plan_id"));
    r.planName = f.text(QStringLiteral("plan_name"));
    r.expiresAt = optDate(f, QStringLiteral("expires_at"));
    // Read from the raw object because this field may come as a number or as text; 12.7 and "12.7"
    // both give 12.
    r.daysLeft = asInt(f.object().value(QStringLiteral("days_left")));
    r.subscriptionSource = f.text(QStringLiteral("subscription_source"));
    return r;
}

MembershipBenefit MembershipBenefit::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "MembershipBenefit");
    // Filled by position, so the order here must match the order of the members in the struct.
    return {str(f, "icon"), str(f, "text")};
}

MembershipPlan MembershipPlan::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "MembershipPlan");
    MembershipPlan p;
    p.id = str(f, "id");
    p.duration = str(f, "duration");
    p.durationDays = asInt(f.object().value(QStringLiteral("duration_days")));
    p.price = str(f, "price");
    p.originalPrice = f.text(QStringLiteral("original_price"));
    p.savings = f.text(QStringLiteral("savings"));
    p.badge = f.text(QStringLiteral("badge"));
    p.popular = f.flag(QStringLiteral("popular"));
    return p;
}

// Drops everything but ASCII digits and points, so "$12.50" gives 12.50 and "1,299.00 USDT" gives
// 1299.00.
money::Decimal MembershipPlan::priceUsdt() const
{
    QString kept;
    for (QChar c : price)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            kept.append(c);
    // Two points leave no single reading of the number, as in "1.299.00", so the price becomes 0
    // rather than a guess.
    if (kept.count(QLatin1Char('.')) > 1)
        return {};
    return money::Decimal::parseOr0(kept);
}

MembershipPlansResponse MembershipPlansResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "MembershipPlansResponse");
    return {listOf<MembershipPlan>(f, QStringLiteral("plans")),
            listOf<MembershipBenefit>(f, QStringLiteral("benefits"))};
}

PaymentMethodOption PaymentMethodOption::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "PaymentMethodOption");
    return {f.text(QStringLiteral("key")), f.text(QStringLiteral("display_name")), f.text(QStringLiteral("icon_url"))};
}

PaymentMethod PaymentMethod::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "PaymentMethod");
    PaymentMethod m;
    m.key = str(f, "key");
    m.displayName = str(f, "display_name");
    m.description = f.text(QStringLiteral("description"));
    m.iconUrl = str(f, "icon_url");
    m.isDefault = f.flag(QStringLiteral("is_default"), false);
    m.options = listOf<PaymentMethodOption>(f, QStringLiteral("options"));
    return m;
}

PaymentMethodsResponse PaymentMethodsResponse::fromData(const QJsonValue &data)
{
    PaymentMethodsResponse r;
    if (!data.isArray())
        return r;
    // Elements are not filtered: one that PaymentMethod::fromJson rejects ends the whole read
    // instead of being skipped.
    for (const QJsonValue &v : data.toArray())
        r.methods.append(PaymentMethod::fromJson(v));
    return r;
}

MembershipOrder MembershipOrder::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "MembershipOrder");
    const QJsonObject &o = f.object();
    MembershipOrder m;
    m.id = asInt(o.value(QStringLiteral("id")));
    m.orderNo = str(f, "order_no");
    m.planId = str(f, "plan_id");
    m.planName = str(f, "plan_name");
    // The amount goes through text rather than straight from a double, so a JSON 19.99 and the
    // string "19.99" give the same Decimal.
    m.amount = asDecimal(o.value(QStringLiteral("amount")));
    m.token = str(f, "token");
    m.network = str(f, "network");
    m.durationDays = asInt(o.value(QStringLiteral("duration_days")));
    m.status = str(f, "status");
    m.createdAt = str(f, "created_at");
    return m;
}

bool MembershipOrder::isAdminGrant() const
{
    // Either mark is enough on its own, and both are compared with exact case.
    return planId == QLatin1String("admin_grant") || token == QLatin1String("ADMIN");
}

QString MembershipOrder::displayOrderNo() const
{
    // Without an order number the numeric id stands in, so id 42 shows as "#42".
    return orderNo.isEmpty() ? QStringLiteral("#") + QString::number(id) : orderNo;
}

QString MembershipOrder::paymentLabel() const
{
    return network.isEmpty() ? token : token + QStringLiteral(" · ") + network;
}

MembershipOrderListResponse MembershipOrderListResponse::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "MembershipOrderListResponse");
    const QJsonObject &o = f.object();
    MembershipOrderListResponse r;
    r.list = listOf<MembershipOrder>(f, QStringLiteral("list"));
    // The paging numbers stay optional, so an answer without a total is not mistaken for one with
    // zero orders.
    r.total = asIntOrNull(o.value(QStringLiteral("total")));
    r.page = asIntOrNull(o.value(QStringLiteral("page")));
    r.pageSize = asIntOrNull(o.value(QStringLiteral("page_size")));
    return r;
}

GlimoraOrder GlimoraOrder::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "GlimoraOrder");
    GlimoraOrder g;
    g.outTradeNo = str(f, "out_trade_no");
    g.orderId = f.text(QStringLiteral("order_id"));
    g.status = str(f, "status");
    // Kept as text, not as a Decimal: the string "12.50" keeps its last zero, while a JSON number
    // 12.5 becomes "12.5".
    g.amountUsdt = textOf(f.object().value(QStringLiteral("amount_usdt")));
    g.checkoutUrl = str(f, "checkout_url");
    return g;
}
