#pragma once

#include "core/money/decimal.h"

#include <QString>

#include <optional>

// The one set of rules for showing token amounts: at most the token's number of decimals (4 when
// unknown, clamped to 0..8), cut rather than rounded when shown, rounded up for an amount to pay,
// trailing zeros removed. Every form is exact: amounts are decimal texts or money::Decimal.
namespace WalletFormat {

// The working precision: absent gives 4, then clamped to 0..8.
[[nodiscard]] int resolveDecimals(std::optional<int> decimals);

// Display form of a decimal text as the service sends it. A text that is not a number (NaN,
// Infinity, words, beyond what money::Decimal reads) comes back unchanged; signs, leading zeros
// and blanks are kept as they came.
[[nodiscard]] QString formatAmount(const std::optional<QString> &text, std::optional<int> decimals);

[[nodiscard]] QString formatAmount(const money::Decimal &amount, std::optional<int> decimals);
[[nodiscard]] money::Decimal ceilAmount(std::optional<int> decimals, const money::Decimal &amount);
[[nodiscard]] QString formatAmountCeil(std::optional<int> decimals, const money::Decimal &amount);
[[nodiscard]] money::Decimal quantizeAmount(std::optional<int> decimals, const money::Decimal &amount);

} // namespace WalletFormat
