#pragma once

#include "core/money/decimal.h"

#include <QString>

#include <optional>

class TokenRegistry;

// How the staking screens write numbers and dates. Amounts stay exact decimals until they become
// text; only this file turns them into text.
namespace StakingFigures {

using money::Decimal;

// a ÷ b rounded half away from zero at `places` digits; none when b is zero.
[[nodiscard]] std::optional<Decimal> divide(const Decimal &a, const Decimal &b, int places = 18);
// An amount of `symbol` with that token's decimals (4 when unknown), cut, trailing zeros removed.
[[nodiscard]] QString amount(const TokenRegistry &tokens, const QString &symbol, const Decimal &value);
// `value` written with `places` decimals, then trailing zeros and a trailing point removed.
[[nodiscard]] QString stripped(const Decimal &value, int places);
// A percentage from a fraction (0.125 gives "12.5"), four decimals at most.
[[nodiscard]] QString apyFromRate(const std::optional<Decimal> &rate);
// Local calendar date "yyyy/MM/dd" of a server time; "—" when absent or empty; unreadable text
// comes back unchanged.
[[nodiscard]] QString localDate(const std::optional<QString> &text);
// The calendar date "yyyy-MM-dd" as the timestamp states it (UTC when it carries a zone, as written
// when not); "--" when absent or empty; unreadable text comes back unchanged.
[[nodiscard]] QString statedDate(const std::optional<QString> &text);

} // namespace StakingFigures
