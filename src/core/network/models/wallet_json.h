#pragma once

#include "core/network/models/wallet_json_value.h"
#include "core/utils/json_reader.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The wallet's JSON reading. Qt's JSON reader turns 10.0 into the integer 10, which would let
// "decimals": 8.0 pass and show a price of 100.0 as 100; this reader keeps whether a number was
// written as an integer, so the five reading kinds of the wallet records hold exactly.
namespace WalletJson {

// Records are written (toJson) with this type, which keeps the key order it is given.
using Json = nlohmann::ordered_json;

// Parses an answer body; an empty or blank body is the empty object. Malformed JSON, numbers out
// of range and invalid UTF-8 throw JsonReadError.
[[nodiscard]] Value parseBody(const QByteArray &body);

// The fields of one record. Every reader gives none for a missing key or null and throws
// JsonReadError for a value of the wrong kind.
class Fields final {
public:
    // Fails unless `value` is an object.
    Fields(const Value &value, const char *record);

    // A JSON string.
    std::optional<QString> text(const char *key) const;
    // Any non-null value as text: strings as they are, integers as their digits, other numbers in
    // the number text form ("100.0", "1e-7"), true and false as words.
    std::optional<QString> anyText(const char *key) const;
    // A JSON integer (not 8.0, not "8").
    std::optional<qint64> whole(const char *key) const;
    // The service envelope's "code": a number that is a whole number within 64 bits, written as
    // the service likes (0, 0.0, 1e3); a fraction or a number out of range fails, as in every other
    // envelope reader.
    std::optional<qint64> envelopeCode(const char *key) const;
    std::optional<bool> flag(const char *key) const;
    // An array of objects; missing or null gives the empty list.
    template <typename T> QList<T> list(const char *key, T (*read)(const Value &)) const
    {
        QList<T> out;
        const Value *v = find(key);
        if (!v)
            return out;
        if (!v->is_array())
            fail(key, "an array");
        out.reserve(qsizetype(v->array().size()));
        for (const Value &e : v->array())
            out.append(read(e));
        return out;
    }
    // The value of a key, or null when it is missing or null.
    const Value *find(const char *key) const;

    [[noreturn]] void fail(const char *key, const char *expected) const;

private:
    const Value &m_obj;
    const char *m_record;
};

// Any non-null value as text by the rule of Fields::anyText.
[[nodiscard]] QString anyValueText(const Value &value);

// Writers for toJson: absent values become null.
inline Json value(const std::optional<QString> &s)
{
    return s ? Json(s->toStdString()) : Json(nullptr);
}
inline Json value(const std::optional<qint64> &n)
{
    return n ? Json(*n) : Json(nullptr);
}
inline Json value(const std::optional<bool> &b)
{
    return b ? Json(*b) : Json(nullptr);
}

} // namespace WalletJson

using WJson = WalletJson::Json;
using WJsonIn = WalletJson::Value;
