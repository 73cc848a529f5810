/*
 * Decides from words inside the type what a notification card shows: whether it opens, its glyph
 * and plate colour, and its detail rows. A type may contain several known words, so the checks run
 * in a fixed order and the first match wins. Metadata passes from parseMetadata to buildRows,
 * which adds rows for the keys that are present and then a state row judged separately. Nothing is
 * kept between calls, though labels depend on the translators installed at the time.
 */
#include "features/notification/notification_card_logic.h"

#include "core/utils/json_reader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace NotificationCardLogic {

namespace {

const QColor kRed(0xEF, 0x44, 0x44);
const QColor kAccent(0xA8, 0xFF, 0x3E);
const QColor kAmber(0xF5, 0x9E, 0x0B);
const QColor kGrey(0x6B, 0x6F, 0x7E);

bool has(const QString &type, const char *part)
{
    return type.contains(QLatin1String(part)); // case-sensitive, as the service writes its types
}

// The context here must equal the one in the QT_TRANSLATE_NOOP calls below: the macro only marks a
// literal for extraction, and this lookup translates it at run time.
QString t(const char *text)
{
    return QCoreApplication::translate("NotificationCard", text);
}

// Missing and null count as absent; 0, false and an empty string are present and still give a row.
bool present(const QJsonObject &m, const char *key)
{
    const QJsonValue v = m.value(QLatin1String(key));
    return !v.isUndefined() && !v.isNull();
}

QString textOf(const QJsonObject &m, const char *key)
{
    return Json::valueText(m.value(QLatin1String(key)));
}

} // namespace

// Keep in step with buildRows: these are the four words it has detail rows for.
bool isExpandable(const QString &type)
{
    return has(type, "withdraw") || has(type, "deposit") || has(type, "staking") || has(type, "redemption");
}

// Order decides for types with two known words: "staking_redemption" stops at redemption before
// staking is tried, and "deposit_refund" gets the deposit arrow, not the transfer glyph.
TypeLook lookFor(const QString &type)
{
    if (has(type, "withdraw"))
        return {Glyph::WithdrawArrow, kRed};
    if (has(type, "deposit") || has(type, "mining"))
        return {Glyph::DepositArrow, kAccent};
    if (has(type, "transfer") || has(type, "refund"))
        return {Glyph::Transfer, kAccent};
    if (has(type, "redemption"))
        return {Glyph::Redemption, kAmber};
    // Only here does a second word change the colour: "membership_expired" is grey,
    // "membership_renewed" accent.
    if (has(type, "membership"))
        return {Glyph::Premium, (has(type, "expired") || has(type, "cancelled")) ? kGrey : kAccent};
    if (has(type, "staking") || has(type, "investment"))
        return {Glyph::Savings, kAmber};
    if (has(type, "balance"))
        return {Glyph::Wallet, kAmber};
    if (has(type, "account"))
        return {Glyph::Person, kGrey};
    if (has(type, "system"))
        return {Glyph::System, kGrey};
    return {Glyph::Bell, kGrey};
}

QJsonObject parseMetadata(const QString &text)
{
    if (text.isEmpty())
        return {};
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return doc.object();
}

QList<DetailRow> buildRows(const QString &type, const QJsonObject &m)
{
    QList<DetailRow> rows;
    auto add = [&](const char *label, const char *key) {
        if (present(m, key))
            rows.append({t(label), textOf(m, key)});
    };
    if (has(type, "withdraw")) {
        // The sign comes from the type, not the data: amount 5 with currency ABC shows as "-5 ABC"
        // here and as "+5 ABC" for a deposit.
        if (present(m, "amount"))
            rows.append({t(QT_TRANSLATE_NOOP("NotificationCard", "Withdrawal")),
                         QStringLiteral("-") + textOf(m, "amount") + QLatin1Char(' ') + textOf(m, "currency")});
        add(QT_TRANSLATE_NOOP("NotificationCard", "Network"), "network");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Address"), "address");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Tx Hash"), "tx_hash");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Reason"), "reason");
    } else if (has(type, "deposit")) {
        if (present(m, "amount"))
            rows.append({t(QT_TRANSLATE_NOOP("NotificationCard", "Amount")),
                         QStringLiteral("+") + textOf(m, "amount") + QLatin1Char(' ') + textOf(m, "currency")});
        add(QT_TRANSLATE_NOOP("NotificationCard", "Network"), "network");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Tx Hash"), "tx_hash");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Error"), "error");
    } else if (has(type, "staking") || has(type, "redemption")) {
        add(QT_TRANSLATE_NOOP("NotificationCard", "Package"), "package");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Redeemable"), "redeemable");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Holding Period"), "holding_period");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Current Earnings"), "current_earnings");
        add(QT_TRANSLATE_NOOP("NotificationCard", "Actual Redemption"), "actual_redemption_amount");
        // Unlike the two groups above, no sign is added, and a missing or null currency falls back
        // to a fixed one.
        if (present(m, "amount")) {
            const QString currency = present(m, "currency") ? textOf(m, "currency") : QStringLiteral("ORVA");
            rows.append({t(QT_TRANSLATE_NOOP("NotificationCard", "Amount")),
                         textOf(m, "amount") + QLatin1Char(' ') + currency});
        }
        add(QT_TRANSLATE_NOOP("NotificationCard", "Lock Period"), "lock_period");
    }
    // Runs for any type, even one that got no rows above. "withdraw_failed" ends with Failed and
    // ok false; the success words are tested first.
    if (has(type, "completed") || has(type, "approved"))
        rows.append({t(QT_TRANSLATE_NOOP("NotificationCard", "State")),
                     t(QT_TRANSLATE_NOOP("NotificationCard", "Finish")), true, true});
    else if (has(type, "failed") || has(type, "rejected"))
        rows.append({t(QT_TRANSLATE_NOOP("NotificationCard", "State")),
                     t(QT_TRANSLATE_NOOP("NotificationCard", "Failed")), true, false});
    return rows;
}

QString languageKey(const QString &localeName)
{
    // Only the start of the name counts, in any case: "zh_Hant_TW" and "ZH-cn" give "zh", while
    // "fr_FR" falls through to "en".
    const QString lower = localeName.toLower();
    if (lower.startsWith(QLatin1String("vi")))
        return QStringLiteral("vi");
    if (lower.startsWith(QLatin1String("zh")))
        return QStringLiteral("zh");
    return QStringLiteral("en");
}

} // namespace NotificationCardLogic
