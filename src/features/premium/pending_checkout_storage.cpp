/*
 * Keeps one pending checkout as JSON text under a single preference key and turns it back into a
 * record on demand. save() and clear() change the preferences first and then raise changed();
 * read() decodes afresh on each call and holds no copy. A caller that waits for an answer takes
 * sessionEpoch() before it starts and hands it to saveInSession(), which refuses the record once
 * endSession() has moved the counter on.
 */
#include "features/premium/pending_checkout_storage.h"

#include "core/config/preference_keys.h"
#include "core/utils/clock.h"
#include "core/utils/date_time_utils.h"
#include "core/utils/json_reader.h"
#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

PendingCheckoutStorage::PendingCheckoutStorage(std::shared_ptr<Preferences> prefs, const Clock &clock, QObject *parent)
    : QObject(parent), m_prefs(std::move(prefs)), m_clock(clock)
{
}

QString PendingCheckoutStorage::formatDate(const QDateTime &t)
{
    // Always the instant in UTC with its Z: a time the service sent with an offset ("+00:00",
    // "+07:00") written as bare wall-clock digits would read back as local time, hours off.
    if (!t.isValid())
        return QString();
    // For example 05:05:09.123 on 18 December at +07:00 becomes 22:05:09.123Z on 17 December.
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

QByteArray PendingCheckoutStorage::encode(const PendingCheckout &r)
{
    // QJsonObject sorts its keys; the members are written in their documented order by hand.
    auto str = [](const QString &v) {
        // Wrapping the text in an array lets Qt do the quoting and escaping: ["a"] loses its first
        // and last character, which leaves "a" with its quotes.
        return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    };
    QByteArray out = "{";
    out += "\"out_trade_no\":" + str(r.outTradeNo);
    out += ",\"plan_id\":" + str(r.planId);
    out += ",\"plan_name\":" + str(r.planName);
    out += ",\"amount_usdt\":" + str(r.amountUsdt);
    out += ",\"checkout_url\":" + str(r.checkoutUrl);
    out += ",\"created_at\":" + str(formatDate(r.createdAt));
    out += ",\"is_premium_before\":";
    // An unset value is written as null, so that it stays distinct from a stored false.
    out += r.isPremiumBefore ? (*r.isPremiumBefore ? "true" : "false") : "null";
    out += ",\"expires_at_before\":";
    out += r.expiresAtBefore ? str(formatDate(*r.expiresAtBefore)) : QByteArray("null");
    out += "}";
    return out;
}

std::optional<PendingCheckout> PendingCheckoutStorage::decode(const QString &text, const QDateTime &now)
{
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    try {
        const JsonFields f(doc.object(), "PendingCheckout");
        PendingCheckout r;
        r.outTradeNo = f.text(QStringLiteral("out_trade_no"), QString());
        r.planId = f.text(QStringLiteral("plan_id"), QString());
        r.planName = f.text(QStringLiteral("plan_name"), QString());
        r.amountUsdt = f.text(QStringLiteral("amount_usdt"), QString());
        r.checkoutUrl = f.text(QStringLiteral("checkout_url"), QString());
        const std::optional<QString> created = f.text(QStringLiteral("created_at"));
        const std::optional<QDateTime> createdAt = created ? DateTimeUtils::parseIso(*created) : std::nullopt;
        // A missing or unreadable time does not cost the record: it then counts as created at
        // `now`.
        r.createdAt = createdAt.value_or(now);
        r.isPremiumBefore = f.flag(QStringLiteral("is_premium_before"));
        const std::optional<QString> expires = f.text(QStringLiteral("expires_at_before"));
        r.expiresAtBefore = expires ? DateTimeUtils::parseIso(*expires) : std::nullopt;
        if (r.outTradeNo.isEmpty())
            return std::nullopt;
        return r;
    } catch (const JsonReadError &) {
        // A field that the reader rejects makes the whole record absent instead of letting the
        // exception reach the caller of read().
        return std::nullopt;
    }
}

std::optional<PendingCheckout> PendingCheckoutStorage::read() const
{
    const std::optional<QString> text = m_prefs->getString(PrefKeys::pendingCheckout);
    if (!text)
        return std::nullopt;
    return decode(*text, m_clock.now());
}

void PendingCheckoutStorage::save(const PendingCheckout &record)
{
    // Stored before changed() is raised, so a slot that calls read() gets the new record. An
    // earlier record is overwritten.
    m_prefs->setString(PrefKeys::pendingCheckout, QString::fromUtf8(encode(record)));
    m_prefs->sync();
    Q_EMIT changed();
}

bool PendingCheckoutStorage::saveInSession(quint64 epoch, const PendingCheckout &record)
{
    // With epoch 3 taken before a request and one endSession() meanwhile, m_epoch is 4 and nothing
    // is written.
    if (epoch != m_epoch)
        return false;
    save(record);
    return true;
}

void PendingCheckoutStorage::endSession()
{
    // Raised before clear(), whose changed() can run slots at once: they must already find the old
    // epoch over.
    ++m_epoch;
    clear();
}

void PendingCheckoutStorage::clear()
{
    m_dismissed.reset();
    m_prefs->remove(PrefKeys::pendingCheckout);
    m_prefs->sync();
    Q_EMIT changed();
}
