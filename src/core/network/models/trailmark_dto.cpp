/*
 * Reads the trailmark answers into records: configuration, the user's standing, the ledger and
 * action results. Each fromJson wraps its value in a JsonFields, which supplies texts, flags and
 * nested records, while numbers, ids and times are passed raw to separate, more tolerant readers.
 * Unreadable times become 0 and unknown words fall to a default, but a number that is not finite
 * or does not fit 64 bits throws JsonReadError. Translations are stored as read and chosen on
 * demand through pickLocalized.
 */
#include "core/network/models/trailmark_dto.h"

#include "core/utils/json_reader.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

[[noreturn]] void notFinite(const QString &what)
{
    throw JsonReadError(QStringLiteral("trailmark: %1 is not a finite number").arg(what));
}

// Drops the fraction towards zero: 12.9 gives 12 and -3.7 gives -3. It either returns a value or
// throws; the optional type only lets intOrNull return the result directly.
std::optional<qint64> wholeOf(double d, const QString &what)
{
    if (!std::isfinite(d))
        notFinite(what);
    // The limits below are 2^63 and -2^63, both exact as doubles. The upper test includes equality
    // because the largest qint64, 2^63 - 1, has no double of its own; -2^63 does fit and is let
    // through. Casting a value outside this range would be undefined.
    const double t = std::trunc(d);
    // Beyond 64 bits there is no integer part to keep; such a number is as unusable as infinity.
    if (t >= 9223372036854775808.0 || t < -9223372036854775808.0)
        notFinite(what);
    return qint64(t);
}

// Reads an optional sign, then decimal or 0x digits: "+7" gives 7 and "-0x1F" gives -31. The text
// is taken by value because the sign and prefix are cut off. A result that does not fit qint64
// gives nothing, which lets intOrNull go on to the real-number reading.
std::optional<qint64> parseIntegerText(QByteArray s)
{
    bool negative = false;
    if (!s.isEmpty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove(0, 1);
    }
    int base = 10;
    // More than two characters are required, so a bare "0x" stays decimal and is refused at the
    // "x".
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty())
        return std::nullopt;
    for (char c : s)
        if (!(base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
            return std::nullopt;
    quint64 magnitude = 0;
    const auto [end, ec] = std::from_chars(s.constData(), s.constData() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.constData() + s.size())
        return std::nullopt;
    if (!negative && magnitude > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    // The negative side reaches one further than the positive: -9223372036854775808 is accepted,
    // while the same digits without the sign are not.
    if (negative && magnitude > quint64(std::numeric_limits<qint64>::max()) + 1)
        return std::nullopt;
    // Negates in unsigned arithmetic, where wrapping is defined: 5 becomes 2^64 - 5, which
    // converts to -5. Negating a signed value would overflow for the smallest qint64.
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

// A real number in text ("12.9", "1e1", "-3.7", "NaN", "Infinity"); nothing when it is not one.
std::optional<double> parseRealText(QByteArray s)
{
    // Matched before the sign is removed, so "-NaN" is no number at all and gives nothing, whereas
    // "-Infinity" is recognised below.
    if (s == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    bool negative = false;
    // The sign has to come off first because from_chars does not accept a leading "+".
    if (!s.isEmpty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove(0, 1);
    }
    if (s == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (s.isEmpty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.'))
        return std::nullopt; // from_chars would also take "inf" and "nan" spelt other ways
    double d = 0;
    const auto [end, ec] = std::from_chars(s.constData(), s.constData() + s.size(), d);
    // Trailing characters rule the text out, so "12px" gives nothing and not 12. This comes before
    // the range test so that it covers numbers out of range too.
    if (end != s.constData() + s.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; strtod tells overflow (infinite) from underflow.
        d = std::strtod(s.constData(), nullptr);
        return negative ? -d : d;
    }
    if (ec != std::errc())
        return std::nullopt;
    return negative ? -d : d;
}

QString textOr(const JsonFields &f, const char *key, const QString &fallback = {})
{
    return f.text(QLatin1String(key)).value_or(fallback);
}

bool flagOr(const JsonFields &f, const char *key, bool fallback)
{
    return f.flag(QLatin1String(key)).value_or(fallback);
}

// A missing key gives an undefined value, which is neither number nor text, so intOrNull and
// timeMs treat it like any other unusable kind.
QJsonValue field(const JsonFields &f, const char *key)
{
    return f.object().value(QLatin1String(key));
}

// Without the key the result is an empty object, so the loops over translations simply do not run.
QJsonObject objectOrEmpty(const JsonFields &f, const char *key)
{
    const auto o = f.fields(QLatin1String(key), key);
    return o ? o->object() : QJsonObject();
}

template <typename T> QList<T> recordList(const JsonFields &f, const char *key, T (*read)(const QJsonValue &))
{
    return f.list<T>(QLatin1String(key), read);
}

} // namespace

namespace TrailmarkRead {

// Takes a JSON number, or a text holding one. Null, booleans, arrays, objects and non-numeric text
// give nothing, but "NaN", "Infinity" and "1e400" are numbers that cannot be used and throw.
std::optional<qint64> intOrNull(const QJsonValue &value)
{
    if (value.isDouble())
        return wholeOf(value.toDouble(), QStringLiteral("a number"));
    if (!value.isString())
        return std::nullopt;
    const QByteArray text = value.toString().trimmed().toLatin1();
    // The integer reading goes first to keep each digit: "9007199254740993" would turn into ...992
    // as a double. Texts such as "12.9" or "1e1" fail here and come out as 12 and 10 below.
    // "9223372036854775808" also fails here, and wholeOf then throws for it.
    if (auto whole = parseIntegerText(text))
        return whole;
    if (auto real = parseRealText(text))
        return wholeOf(*real, QStringLiteral("\"%1\"").arg(QString::fromLatin1(text)));
    return std::nullopt;
}

QString id(const QJsonValue &value)
{
    return Json::valueText(value);
}

// Gives 0 for a value that is no text or no valid date, so 0 stands for an unknown time and a bad
// time does not fail the record. A text without a zone is taken as local time.
qint64 timeMs(const QJsonValue &value)
{
    if (!value.isString())
        return 0;
    QString text = value.toString().trimmed();
    // "2024-05-01 10:00:00" is as good as "2024-05-01T10:00:00".
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    return at.isValid() ? at.toMSecsSinceEpoch() : 0;
}

// Tries the wanted language, then "en", and takes the first text that is not blank, trimmed. With
// a blank "de" and an "en" of " Walk " the result is "Walk". The fallback is returned as it is,
// neither trimmed nor tested for blanks.
std::optional<QString> pickLocalized(const QString &language,
                                     const std::function<std::optional<QString>(const QString &)> &lookup,
                                     const std::optional<QString> &fallback)
{
    QStringList candidates{language};
    if (language != QLatin1String("en"))
        candidates << QStringLiteral("en");
    for (const QString &code : std::as_const(candidates)) {
        if (const auto text = lookup(code)) {
            const QString trimmed = text->trimmed();
            if (!trimmed.isEmpty())
                return trimmed;
        }
    }
    return fallback;
}

} // namespace TrailmarkRead

using namespace TrailmarkRead;

TrailmarkCheckinRules TrailmarkCheckinRules::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "checkin");
    TrailmarkCheckinRules r;
    r.minutes = integer(field(f, "minutes"));
    r.days = integer(field(f, "days"));
    r.daily = integer(field(f, "daily"));
    r.bonus = integer(field(f, "bonus"));
    r.maxReward = integer(field(f, "max_reward"));
    return r;
}

// The braces fill the members by position, so the order here has to match the declaration. A
// missing text becomes empty, which pickLocalized later passes over.
TrailmarkTaskCopy TrailmarkTaskCopy::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "task copy");
    return {textOr(f, "name"), textOr(f, "condition")};
}

TrailmarkTask TrailmarkTask::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "task");
    TrailmarkTask t;
    // The qualifier is needed: inside this type a plain id would name the data member and not the
    // function.
    t.id = TrailmarkRead::id(field(f, "id"));
    t.code = textOr(f, "code");
    t.name = textOr(f, "name");
    t.category = TrailmarkRead::id(field(f, "category"));
    // Only the exact word "repeat" selects Repeat. Other texts, and a missing one, give Once.
    t.frequency = textOr(f, "frequency") == QLatin1String("repeat") ? TrailmarkTaskFrequency::Repeat
                                                                    : TrailmarkTaskFrequency::Once;
    t.trigger = textOr(f, "trigger", QStringLiteral("daily_checkin"));
    t.condition = textOr(f, "condition");
    const QJsonObject translations = objectOrEmpty(f, "translations");
    // An entry that is not an object is skipped, so one bad translation does not cost the whole
    // task.
    for (auto it = translations.begin(); it != translations.end(); ++it)
        if (it.value().isObject())
            t.translations.insert(it.key(), TrailmarkTaskCopy::fromJson(it.value()));
    // As with the frequency, everything but the exact word "days" counts as Points.
    t.rewardType =
        textOr(f, "reward_type") == QLatin1String("days") ? TrailmarkRewardType::Days : TrailmarkRewardType::Points;
    t.rewardAmount = integer(field(f, "reward_amount"));
    return t;
}

// The dereference relies on the fallback: name is a plain QString, so pickLocalized has a value to
// return even when no translation fits.
QString TrailmarkTask::localizedName(const QString &language) const
{
    return *pickLocalized(
        language,
        [this](const QString &code) -> std::optional<QString> {
            if (auto it = translations.find(code); it != translations.end())
                return it->name;
            return std::nullopt;
        },
        name);
}

// Falls back separately from localizedName, so a task whose "de" copy has a name but a blank
// condition shows the "de" name beside the "en" condition.
QString TrailmarkTask::localizedCondition(const QString &language) const
{
    return *pickLocalized(
        language,
        [this](const QString &code) -> std::optional<QString> {
            if (auto it = translations.find(code); it != translations.end())
                return it->condition;
            return std::nullopt;
        },
        condition);
}

TrailmarkProduct TrailmarkProduct::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "product");
    return {TrailmarkRead::id(field(f, "id")), integer(field(f, "amount")), integer(field(f, "price"))};
}

TrailmarkConfig TrailmarkConfig::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "config");
    TrailmarkConfig c;
    c.name = textOr(f, "name");
    // Shown unless the service says otherwise: a missing flag counts as true.
    c.showPointsRedemption = flagOr(f, "show_points_redemption", true);
    c.checkin = f.recordOrEmpty<TrailmarkCheckinRules>("checkin", &TrailmarkCheckinRules::fromJson);
    c.tasks = recordList<TrailmarkTask>(f, "tasks", &TrailmarkTask::fromJson);
    c.products = recordList<TrailmarkProduct>(f, "products", &TrailmarkProduct::fromJson);
    return c;
}

TrailmarkMe TrailmarkMe::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "me");
    TrailmarkMe m;
    m.points = integer(field(f, "points"));
    m.rewardDays = integer(field(f, "reward_days"));
    m.streakDays = integer(field(f, "streak_days"));
    m.todayCheckedIn = flagOr(f, "today_checked_in", false);
    // Uses the same id reader as TrailmarkTask, so the two forms can be compared directly.
    // Inserting one by one folds repeated ids together.
    for (const QString &taskId : f.list<QString>("claimed_task_ids", &TrailmarkRead::id))
        m.claimedTaskIds.insert(taskId);
    return m;
}

TrailmarkLedgerEntry TrailmarkLedgerEntry::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "ledger entry");
    TrailmarkLedgerEntry e;
    e.id = TrailmarkRead::id(field(f, "id"));
    const QString kind = textOr(f, "kind");
    // There is no final else: an unknown or missing kind leaves the member at its initial value,
    // and the entry is still kept.
    if (kind == QLatin1String("daily_checkin"))
        e.kind = TrailmarkLedgerKind::DailyCheckin;
    else if (kind == QLatin1String("streak_bonus"))
        e.kind = TrailmarkLedgerKind::StreakBonus;
    else if (kind == QLatin1String("task_reward"))
        e.kind = TrailmarkLedgerKind::TaskReward;
    else if (kind == QLatin1String("redeem"))
        e.kind = TrailmarkLedgerKind::Redeem;
    // Stays optional, unlike the texts read through textOr, so localizedLabel can report that
    // there is no label.
    e.label = f.text(QStringLiteral("label"));
    const QJsonObject translations = objectOrEmpty(f, "label_translations");
    // Entries that are blank or no text are left out. The rest are stored untrimmed, since
    // pickLocalized trims when it chooses one.
    for (auto it = translations.begin(); it != translations.end(); ++it)
        if (it.value().isString() && !it.value().toString().trimmed().isEmpty())
            e.labelTranslations.insert(it.key(), it.value().toString());
    // Read with intOrNull here and for the two point values, so an absent number stays distinct
    // from a real 0.
    e.days = intOrNull(field(f, "days"));
    e.createdAtMs = timeMs(field(f, "created_at"));
    e.pointsChange = intOrNull(field(f, "points_change"));
    e.pointsBalanceAfter = intOrNull(field(f, "points_balance_after"));
    return e;
}

// May be empty: with no usable translation it returns the label member as it stands. That is why,
// unlike localizedName, the result is not dereferenced.
std::optional<QString> TrailmarkLedgerEntry::localizedLabel(const QString &language) const
{
    return pickLocalized(
        language,
        [this](const QString &code) -> std::optional<QString> {
            if (auto it = labelTranslations.find(code); it != labelTranslations.end())
                return *it;
            return std::nullopt;
        },
        label);
}

// The entries sit under "list" in an object; only they are returned, so other keys beside them are
// ignored.
QList<TrailmarkLedgerEntry> trailmarkLedgerFromJson(const QJsonValue &json)
{
    const JsonFields f(json, "ledger");
    return recordList<TrailmarkLedgerEntry>(f, "list", &TrailmarkLedgerEntry::fromJson);
}

// The outcome stays as text for the caller to interpret and is empty when missing. The user's
// standing comes in the same answer, read by TrailmarkMe::fromJson.
TrailmarkActionResult TrailmarkActionResult::fromJson(const QJsonValue &json)
{
    const JsonFields f(json, "action result");
    return {textOr(f, "outcome"), f.recordOrEmpty<TrailmarkMe>("me", &TrailmarkMe::fromJson)};
}
