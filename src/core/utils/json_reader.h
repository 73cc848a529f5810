#pragma once

#include "core/json/exact_json.h"

#include <QAnyStringView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <type_traits>

namespace money {
class Decimal;
}

// Thrown when a server record does not have the shape its reader expects. Repositories catch it and
// report an UnexpectedFailure, so one bad field fails its record and never the process.
class JsonReadError final : public std::runtime_error {
public:
    explicit JsonReadError(const QString &what) : std::runtime_error(what.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The one reader of a record's fields, over either JSON tree: Qt's (the ordinary records and stored
// caches) or ExactJson (money records, whose numbers must keep their digits and whether they were
// written as integers). Every call gives none for a missing key or null and throws JsonReadError,
// naming the record and the key, for a value of the wrong kind; "req" calls also fail on none, and
// calls with a fallback give it for none. Qt's tree cannot tell 8 from 8.0, so there every number
// without a fraction counts as written whole.
class JsonFields final {
public:
    // Fails unless `value` is an object.
    explicit JsonFields(const QJsonValue &value, const char *record = "record");
    explicit JsonFields(QJsonObject object, const char *record = "record");
    // Reads `value` in place: the tree outlives the reader.
    JsonFields(const ExactJson &value, const char *record);
    JsonFields(ExactJson &&, const char *) = delete;

    bool has(QAnyStringView key) const; // present and not null

    // A JSON string.
    std::optional<QString> text(QAnyStringView key) const;
    QString text(QAnyStringView key, const QString &fallback) const { return text(key).value_or(fallback); }
    QString reqText(QAnyStringView key) const;
    // Any value as text: strings as they are, integers as their digits, other numbers in the number
    // text form ("100.0", "1e-7"), true and false as words, lists and objects as compact JSON.
    std::optional<QString> anyText(QAnyStringView key) const;

    // A number written as a whole number within 64 bits ("8"; not "8.0", not "8").
    std::optional<qint64> whole(QAnyStringView key) const;
    qint64 reqWhole(QAnyStringView key) const;
    // A number whose value is whole within 64 bits, however written (8, 8.0, 8e0): the rule of the
    // service's envelope code.
    std::optional<qint64> wholeValue(QAnyStringView key) const;
    // Any finite number within 64 bits, its fraction cut (8.9 gives 8).
    std::optional<qint64> truncated(QAnyStringView key) const;
    qint64 truncated(QAnyStringView key, qint64 fallback) const { return truncated(key).value_or(fallback); }
    qint64 reqTruncated(QAnyStringView key) const;
    // As truncated, and within the range of int.
    std::optional<int> int32(QAnyStringView key) const;
    // Any number, as a double: for figures that are only shown, never for amounts.
    std::optional<double> real(QAnyStringView key) const;

    // true or false.
    std::optional<bool> flag(QAnyStringView key) const;
    bool flag(QAnyStringView key, bool fallback) const { return flag(key).value_or(fallback); }

    // An amount, leniently and exactly: a number as written, or a numeric text (blanks around it
    // allowed); non-numeric text, true, false, lists and objects give none rather than failing.
    std::optional<money::Decimal> decimal(QAnyStringView key) const;

    // A member of any kind read by `read` (taking the same tree as this reader).
    template <typename T, typename Read> std::optional<T> member(QAnyStringView key, const Read &read) const
    {
        if (m_exact) {
            if constexpr (std::is_invocable_v<const Read &, const ExactJson &>) {
                const ExactJson *v = exactFind(key);
                if (!v || v->is_null())
                    return std::nullopt;
                return read(*v);
            }
        } else if constexpr (std::is_invocable_v<const Read &, const QJsonValue &>) {
            const QJsonValue v = qtFind(key);
            if (v.isUndefined() || v.isNull())
                return std::nullopt;
            return read(v);
        }
        fail(key, "a value of this kind");
    }

    // A nested record read by `read` (T::fromJson of the same tree); fails unless it is an object.
    template <typename T, typename Read> std::optional<T> record(QAnyStringView key, Read &&read) const
    {
        if (m_exact) {
            if constexpr (std::is_invocable_v<Read &, const ExactJson &>) {
                if (const ExactJson *v = exactMember(key, IsObject))
                    return read(*v);
                return std::nullopt;
            }
        } else if constexpr (std::is_invocable_v<Read &, const QJsonValue &>) {
            const QJsonValue v = qtMember(key, IsObject);
            if (v.isUndefined())
                return std::nullopt;
            return read(v);
        }
        fail(key, "a record of this kind");
    }
    // A nested record read by `read`; missing or null reads as an empty object, so the record takes
    // its own defaults.
    template <typename T, typename Read> T recordOrEmpty(QAnyStringView key, Read &&read) const
    {
        if (auto r = record<T>(key, read))
            return std::move(*r);
        if constexpr (std::is_invocable_v<Read &, const QJsonValue &>)
            return read(QJsonValue(QJsonObject()));
        else
            return read(ExactJson::object());
    }
    // A nested object's fields; none for a missing key or null.
    std::optional<JsonFields> fields(QAnyStringView key, const char *record) const;

    // Reads each element of a list with `read` (taking a QJsonValue or an ExactJson, as the tree
    // is); missing or null gives the empty list.
    template <typename T, typename Read> QList<T> list(QAnyStringView key, Read &&read) const
    {
        QList<T> out;
        if (m_exact) {
            if constexpr (std::is_invocable_v<Read &, const ExactJson &>) {
                if (const ExactJson *v = exactMember(key, IsArray)) {
                    out.reserve(qsizetype(v->array().size()));
                    for (const ExactJson &e : v->array())
                        out.append(read(e));
                }
                return out;
            }
        } else if constexpr (std::is_invocable_v<Read &, const QJsonValue &>) {
            const QJsonValue v = qtMember(key, IsArray);
            if (!v.isUndefined()) {
                const QJsonArray arr = v.toArray();
                out.reserve(arr.size());
                for (const QJsonValue &e : arr)
                    out.append(read(e));
            }
            return out;
        }
        fail(key, "a list of this kind");
    }

    // The record's own object, for the few readers with rules of their own (Qt's tree only; empty
    // over ExactJson).
    const QJsonObject &object() const { return m_obj; }

    [[noreturn]] void fail(QAnyStringView key, const char *expected) const;

private:
    class Slot;
    // A scalar member, from whichever tree this reads.
    Slot slot(QAnyStringView key) const;
    enum Kind { IsObject, IsArray };
    // The member of a container kind, undefined / nullptr when missing or null; fails on another kind.
    QJsonValue qtMember(QAnyStringView key, Kind kind) const;
    QJsonValue qtFind(QAnyStringView key) const;
    const ExactJson *exactFind(QAnyStringView key) const;
    const ExactJson *exactMember(QAnyStringView key, Kind kind) const;

    QJsonObject m_obj;
    const ExactJson *m_exact = nullptr;
    const char *m_record;
};

namespace Json {
// Number as text: the shortest form that reads back to the same double, always with a fraction
// part ("1.0", "0.1", "1.5e-07").
QString formatNumber(double value);

// Parses a whole document; fails (JsonReadError) on empty or malformed input.
QJsonValue parse(const QByteArray &bytes);

// Any value of Qt's tree as the text a reader shows: a text unchanged, a whole number within 2^53 as
// the integer that was written, another number as the service's own number text ("0.5", "1e-7"),
// true/false, an array or object as compact JSON, none and null as "".
QString valueText(const QJsonValue &value);
} // namespace Json
