#pragma once

#include "core/json/exact_json.h"
#include "core/utils/json_reader.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The money records' JSON (wallet and staking): read from ExactJson, which keeps whether a number
// was written as an integer and the digits of every other number (Qt's JSON reader turns 10.0 into
// the integer 10, which would let "decimals": 8.0 pass and show a price of 100.0 as 100), through
// the one field reader, JsonFields; written with a writer that keeps the key order it is given.
namespace WalletJson {

using Value = ExactJson;
using Json = nlohmann::ordered_json;

// Parses an answer body; an empty or blank body is the empty object. Malformed JSON, numbers out
// of range and invalid UTF-8 throw JsonReadError.
[[nodiscard]] Value parseBody(const QByteArray &body);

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
