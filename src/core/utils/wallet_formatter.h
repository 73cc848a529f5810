#pragma once

#include "core/money/decimal.h"

#include <QString>

#include <optional>

// The one set of rules for showing token amounts: at most the token's number of decimals (4 when
// unknown, clamped to 0..8), cut rather than rounded when shown, rounded up for an amount to pay,
// trailing zeros removed. The double forms serve amounts the client computes for display; amounts
// that are compared, added or sent use the Decimal forms, which are exact.
namespace WalletFormat {

// The working precision: absent gives 4, then clamped to 0..8.
[[nodiscard]] int resolveDecimals(std::optional<int> decimals);

// Display form of a decimal text as the service sends it. A text that is not a number comes back
// unchanged; signs, leading zeros and blanks are kept as they came.
[[nodiscard]] QString formatAmount(const std::optional<QString> &text, std::optional<int> decimals);
// Display form of a number: rounded at d + 4 places (absorbs binary noise), then cut to d.
[[nodiscard]] QString formatDouble(std::optional<int> decimals, double x);
// x rounded up to d places (amounts to pay); 0 for zero, NaN and infinities.
[[nodiscard]] double ceilAmount(std::optional<int> decimals, double x);
[[nodiscard]] QString formatDoubleCeil(std::optional<int> decimals, double x);
// x cut to d places after a rounding at d + 4; 0 for zero, NaN and infinities.
[[nodiscard]] double quantizeAmount(std::optional<int> decimals, double x);

// Exact forms for money that is compared, added or sent.
[[nodiscard]] QString formatAmount(const money::Decimal &amount, std::optional<int> decimals);
[[nodiscard]] money::Decimal ceilAmount(std::optional<int> decimals, const money::Decimal &amount);
[[nodiscard]] QString formatAmountCeil(std::optional<int> decimals, const money::Decimal &amount);
[[nodiscard]] money::Decimal quantizeAmount(std::optional<int> decimals, const money::Decimal &amount);

// `x` written with exactly `places` fraction digits, rounded half away from zero on its exact
// binary value; plain digits at every magnitude. NaN and infinities give "NaN", "Infinity".
[[nodiscard]] QString toFixed(double x, int places);
// Reads a number the way the display rules do: blanks around it, sign, "1.", ".5", exponent, and
// the words NaN and Infinity. Locale-free.
[[nodiscard]] std::optional<double> readDouble(QStringView text);

} // namespace WalletFormat
