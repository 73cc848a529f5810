#pragma once

#include "core/money/decimal.h"
#include "core/network/models/wallet_json.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The wallet's and staking's records are read and written from one table of keys per record, in
// the service's order, so a key is named once and the reading and writing of a record cannot drift
// apart. The member's type says how its key is read (JsonFields) and written (absent as null):
//   QString                 a string that must be there
//   qint64                  a whole number that must be there
//   std::optional<QString>  a string; anyTextKey() takes any value as text (JsonFields::anyText)
//   std::optional<qint64>   a whole number as written (JsonFields::whole)
//   std::optional<bool>     true or false
//   std::optional<Decimal>  an amount, leniently and exactly (JsonFields::decimal), written as a
//                           number (as exact text when a double would change it)
//   QList<T>                an array of T records (T::fromJson, T::toJson)
namespace WalletJson {

using Dec = std::optional<money::Decimal>;

// A whole decimal as an integer, any other as a number; none as null. An amount a double cannot
// carry exactly is written as its exact text instead.
[[nodiscard]] Json decimalJson(const Dec &d);

template <typename R, typename M> struct Key final {
    const char *name;
    M R::*member;
    bool anyText = false;
};

template <typename R, typename M> constexpr Key<R, M> key(const char *name, M R::*member)
{
    return {name, member};
}

template <typename R>
constexpr Key<R, std::optional<QString>> anyTextKey(const char *name, std::optional<QString> R::*member)
{
    return {name, member, true};
}

namespace detail {

inline void readInto(const JsonFields &f, const char *k, bool any, std::optional<QString> &out)
{
    out = any ? f.anyText(k) : f.text(k);
}
inline void readInto(const JsonFields &f, const char *k, bool, std::optional<qint64> &out)
{
    out = f.whole(k);
}
inline void readInto(const JsonFields &f, const char *k, bool, std::optional<bool> &out)
{
    out = f.flag(k);
}
inline void readInto(const JsonFields &f, const char *k, bool, Dec &out)
{
    out = f.decimal(k);
}
inline void readInto(const JsonFields &f, const char *k, bool, QString &out)
{
    out = f.reqText(k);
}
inline void readInto(const JsonFields &f, const char *k, bool, qint64 &out)
{
    out = f.reqWhole(k);
}
template <typename T> void readInto(const JsonFields &f, const char *k, bool, QList<T> &out)
{
    out = f.list<T>(k, &T::fromJson);
}

inline Json write(const std::optional<QString> &s)
{
    return value(s);
}
inline Json write(const std::optional<qint64> &n)
{
    return value(n);
}
inline Json write(const std::optional<bool> &b)
{
    return value(b);
}
inline Json write(const Dec &d)
{
    return decimalJson(d);
}
inline Json write(const QString &s)
{
    return Json(s.toStdString());
}
inline Json write(qint64 n)
{
    return Json(n);
}
template <typename T> Json write(const QList<T> &items)
{
    Json arr = Json::array();
    for (const T &item : items)
        arr.push_back(item.toJson());
    return arr;
}

} // namespace detail

// Reads every key of the table into a new R; the first key of the wrong kind throws JsonReadError
// naming `record` and the key.
template <typename R, typename... M>
R readRecord(const Value &json, const char *record, const std::tuple<Key<R, M>...> &keys)
{
    const JsonFields f(json, record);
    R r{};
    std::apply([&](const auto &...k) { (detail::readInto(f, k.name, k.anyText, r.*(k.member)), ...); }, keys);
    return r;
}

// Writes every key of the table, in its order.
template <typename R, typename... M> Json writeRecord(const R &r, const std::tuple<Key<R, M>...> &keys)
{
    Json j = Json::object();
    std::apply([&](const auto &...k) { ((j[k.name] = detail::write(r.*(k.member))), ...); }, keys);
    return j;
}

} // namespace WalletJson
