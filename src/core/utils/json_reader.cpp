/*
 * Reads typed fields out of a JSON object held in one of two trees, Qt's or ExactJson. Each lookup
 * goes through slot(), which hides the tree and turns a missing key and null into one "none"
 * state; the typed readers then check the kind and convert, or call fail(), which throws with the
 * record and key. Whole numbers stay integers where the tree kept them so, and a double is turned
 * into qint64 through cut(), which checks the range first. The Json functions at the end parse a
 * document into Qt's tree and write values as text.
 */
#include "core/utils/json_reader.h"

#include "core/money/decimal.h"
#include "core/money/number_text.h"

#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// 2^63 itself is the first double past the top of qint64 (its maximum rounds up to it), so the upper
// bound is exclusive; the lower bound, -2^63, is exact.
constexpr double kTop = 9223372036854775808.0;

// Cuts toward zero: 8.9 gives 8 and -8.9 gives -8. The range is tested first because converting a
// double outside qint64 is undefined behaviour.
std::optional<qint64> cut(double d)
{
    if (!std::isfinite(d) || d >= kTop || d < -kTop)
        return std::nullopt;
    return qint64(std::trunc(d));
}

// The member of an ExactJson object named by a key of any form; the keys of records are ASCII, so
// a Latin-1 key is taken byte for byte.
const ExactJson *exactFind(const ExactJson &object, QAnyStringView key)
{
    return key.visit([&object](auto k) {
        if constexpr (std::is_same_v<decltype(k), QStringView>)
            return object.find(k.toUtf8().toStdString());
        else
            return object.find(std::string_view(k.data(), size_t(k.size())));
    });
}

} // namespace

// One member's value from either tree: `exact` when the record reads ExactJson, else `qt`. A missing
// key and null are both none.
class JsonFields::Slot {
public:
    // Not set for a JSON null: slot() leaves it nullptr, which is why none() has no null test for
    // this tree.
    const ExactJson *exact = nullptr;
    QJsonValue qt = QJsonValue::Undefined;

    bool none() const { return !exact && (qt.isUndefined() || qt.isNull()); }
    bool isString() const { return exact ? exact->is_string() : qt.isString(); }
    QString string() const { return exact ? exact->text() : qt.toString(); }
    bool isBool() const { return exact ? exact->is_boolean() : qt.isBool(); }
    bool boolean() const { return exact ? exact->boolean() : qt.toBool(); }
    bool isNumber() const { return exact ? exact->is_number() : qt.isDouble(); }
    double number() const { return exact ? exact->number() : qt.toDouble(); }
    // The exact tree remembers the spelling, so 8.0 is refused there, while Qt's tree accepts it
    // because its value has no fraction.
    bool writtenWhole() const
    {
        if (exact)
            return exact->is_number_integer();
        return qt.isDouble() && std::trunc(qt.toDouble()) == qt.toDouble();
    }
    // An integer of the exact tree beyond qint64 (written whole, up to 2^64 - 1).
    bool beyondWhole() const
    {
        return exact && exact->is_number_unsigned() &&
               exact->unsignedInteger() > quint64(std::numeric_limits<qint64>::max());
    }
    // The value of a number that writtenWhole() accepted and beyondWhole() did not refuse.
    std::optional<qint64> wholeNumber() const
    {
        // Tested before the general integer case; the cast keeps the value only because the caller
        // has ruled out beyondWhole().
        if (exact && exact->is_number_unsigned())
            return qint64(exact->unsignedInteger());
        if (exact && exact->is_number_integer())
            return exact->integer();
        return cut(number());
    }

    QString anyText() const
    {
        if (exact) {
            if (exact->is_string())
                return exact->text();
            // The written digits are returned without passing through a double, which would round
            // integers above 2^53.
            if (exact->is_number_integer())
                return QString::fromStdString(exact->numberLexeme());
            if (exact->is_number_float())
                return money::numberText(exact->number());
            if (exact->is_boolean())
                return exact->boolean() ? QStringLiteral("true") : QStringLiteral("false");
            return QString::fromStdString(exact->dump());
        }
        return Json::valueText(qt);
    }

    std::optional<money::Decimal> decimal() const
    {
        // Text that does not parse gives none here; this path does not call fail(), unlike the
        // other typed readers.
        if (isString())
            return money::Decimal::parse(string().trimmed());
        if (!isNumber())
            return std::nullopt;
        if (exact) {
            // The digits as written; only a number beyond the decimal type's reach (more than its
            // significant digits) is taken by its nearest double, as a double can carry it.
            const std::string lexeme = exact->numberLexeme();
            if (auto d = money::Decimal::parse(QString::fromLatin1(lexeme.data(), qsizetype(lexeme.size()))))
                return d;
        }
        // Reached by numbers of Qt's tree, and by exact ones whose lexeme did not parse.
        return money::Decimal::parse(anyText());
    }
};

JsonFields::JsonFields(const QJsonValue &value, const char *record) : m_record(record)
{
    // Needed because toObject() gives an empty object for any other kind, and each field would
    // then look merely missing.
    if (!value.isObject())
        throw JsonReadError(QStringLiteral("%1: expected an object").arg(QLatin1String(record)));
    m_obj = value.toObject();
}

JsonFields::JsonFields(QJsonObject object, const char *record) : m_obj(std::move(object)), m_record(record)
{
}

// Keeps a pointer and copies nothing; m_exact being set is what sends later lookups to this tree,
// while m_obj stays empty.
JsonFields::JsonFields(const ExactJson &value, const char *record) : m_exact(&value), m_record(record)
{
    if (!value.is_object())
        throw JsonReadError(QStringLiteral("%1: expected an object").arg(QLatin1String(record)));
}

const ExactJson *JsonFields::exactFind(QAnyStringView key) const
{
    // The leading :: names the free function, which the member of the same name hides here.
    return ::exactFind(*m_exact, key);
}

QJsonValue JsonFields::qtFind(QAnyStringView key) const
{
    return key.visit([this](auto k) {
        // A UTF-8 key is converted to QString first; the other forms go to value() as they are. A
        // missing key comes back as Undefined.
        if constexpr (std::is_same_v<decltype(k), QUtf8StringView>)
            return m_obj.value(k.toString());
        else
            return m_obj.value(k);
    });
}

JsonFields::Slot JsonFields::slot(QAnyStringView key) const
{
    Slot s;
    if (m_exact) {
        const ExactJson *v = exactFind(key);
        // A null member is dropped here, so callers need to test none() and nothing else.
        if (v && !v->is_null())
            s.exact = v;
        return s;
    }
    s.qt = qtFind(key);
    return s;
}

bool JsonFields::has(QAnyStringView key) const
{
    return !slot(key).none();
}

void JsonFields::fail(QAnyStringView key, const char *expected) const
{
    throw JsonReadError(
        QStringLiteral("%1.%2: expected %3").arg(QLatin1String(m_record), key.toString(), QLatin1String(expected)));
}

std::optional<QString> JsonFields::text(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    if (!v.isString())
        fail(key, "text");
    return v.string();
}

// An empty string counts as present and passes; a missing key and null fail.
QString JsonFields::reqText(QAnyStringView key) const
{
    auto v = text(key);
    if (!v)
        fail(key, "text");
    return *v;
}

std::optional<QString> JsonFields::anyText(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    return v.anyText();
}

std::optional<qint64> JsonFields::whole(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    // Must come before wholeNumber(), whose cast would wrap 9223372036854775808 to a negative
    // number.
    if (v.beyondWhole())
        fail(key, "a whole number in range");
    // A text such as "8" and a fraction such as 8.5 are not written whole, so both end in the
    // failure below.
    const auto n = v.writtenWhole() ? v.wholeNumber() : std::nullopt;
    if (!n)
        fail(key, "a whole number");
    return n;
}

qint64 JsonFields::reqWhole(QAnyStringView key) const
{
    const auto n = whole(key);
    if (!n)
        fail(key, "a whole number");
    return *n;
}

std::optional<qint64> JsonFields::wholeValue(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    if (!v.isNumber())
        fail(key, "a number");
    // Numbers written whole take the integer path, which keeps all their digits; the double path
    // below is left for spellings such as 8.0 or 8e0.
    if (v.writtenWhole())
        return whole(key);
    const double d = v.number();
    const auto n = cut(d);
    // Comparing back finds a lost fraction: 8.5 is cut to 8, and 8 != 8.5 fails, while 8.0 passes.
    if (!n || double(*n) != d)
        fail(key, "a whole number");
    return n;
}

std::optional<qint64> JsonFields::truncated(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    if (!v.isNumber())
        fail(key, "a number");
    // An integer within qint64 avoids the double, through which 9007199254740993 would become
    // 9007199254740992. One beyond it goes to cut(), which refuses it, so the call fails and does
    // not wrap.
    const auto n = v.writtenWhole() && !v.beyondWhole() ? v.wholeNumber() : cut(v.number());
    if (!n)
        fail(key, "a finite number");
    return n;
}

qint64 JsonFields::reqTruncated(QAnyStringView key) const
{
    const auto n = truncated(key);
    if (!n)
        fail(key, "a number");
    return *n;
}

std::optional<int> JsonFields::int32(QAnyStringView key) const
{
    const auto v = truncated(key);
    if (!v)
        return std::nullopt;
    // Checked after the cut, so 2147483647.9 passes as 2147483647 and 2147483648 fails.
    if (*v > std::numeric_limits<int>::max() || *v < std::numeric_limits<int>::min())
        fail(key, "a 32-bit number");
    return int(*v);
}

std::optional<double> JsonFields::real(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    if (!v.isNumber())
        fail(key, "a number");
    return v.number();
}

std::optional<bool> JsonFields::flag(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    if (!v.isBool())
        fail(key, "a boolean");
    return v.boolean();
}

std::optional<money::Decimal> JsonFields::decimal(QAnyStringView key) const
{
    const Slot v = slot(key);
    if (v.none())
        return std::nullopt;
    return v.decimal();
}

std::optional<JsonFields> JsonFields::fields(QAnyStringView key, const char *record) const
{
    if (m_exact) {
        // The nested reader points into the same tree, so that tree must outlive it as well.
        if (const ExactJson *v = exactMember(key, IsObject))
            return JsonFields(*v, record);
        return std::nullopt;
    }
    const QJsonValue v = qtMember(key, IsObject);
    if (v.isUndefined())
        return std::nullopt;
    return JsonFields(v.toObject(), record);
}

// Null comes back as Undefined too, so callers test isUndefined() alone. For use when m_exact is
// not set.
QJsonValue JsonFields::qtMember(QAnyStringView key, Kind kind) const
{
    const Slot v = slot(key);
    if (v.none())
        return QJsonValue::Undefined;
    if (kind == IsObject ? !v.qt.isObject() : !v.qt.isArray())
        fail(key, kind == IsObject ? "an object" : "a list");
    return v.qt;
}

// Callers check m_exact first: over Qt's tree v.exact would be nullptr and the kind test would
// dereference it.
const ExactJson *JsonFields::exactMember(QAnyStringView key, Kind kind) const
{
    const Slot v = slot(key);
    if (v.none())
        return nullptr;
    if (kind == IsObject ? !v.exact->is_object() : !v.exact->is_array())
        fail(key, kind == IsObject ? "an object" : "a list");
    return v.exact;
}

namespace Json {

QString formatNumber(double value)
{
    // JSON has no spelling for infinity or NaN, so both are written as zero.
    if (!std::isfinite(value))
        return QStringLiteral("0.0");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value); // shortest round-trip form
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    // 5 comes out as "5" and becomes "5.0"; a form with an exponent, such as "1e+22", is left
    // alone.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QJsonValue parse(const QByteArray &bytes)
{
    // Tested before the wrapping below, which would turn blank input into "[]", a valid document.
    if (bytes.trimmed().isEmpty())
        throw JsonReadError(QStringLiteral("empty document"));
    QJsonParseError err{};
    // Wrap so that bare values ("42", "\"x\"") parse too.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + bytes + "]", &err);
    // The size test refuses input such as "1,2", which the added brackets make into a valid list
    // of two.
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        throw JsonReadError(QStringLiteral("malformed JSON: %1").arg(err.errorString()));
    return doc.array().first();
}

QString valueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Within 2^53 a whole double is the integer that was written.
        if (std::trunc(d) == d && std::fabs(d) <= 9007199254740992.0)
            return QString::number(qint64(d));
        return money::numberText(d);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace Json
