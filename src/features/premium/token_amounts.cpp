/*
 * Formats token amounts for display in exact decimal arithmetic. Amounts are first rounded a few
 * places beyond the token's decimals to drop noise, then cut, raised or shared out. The ceiling
 * and share forms pass their result to format(), so all three end in the same cut.
 */
#include "features/premium/token_format_source.h"

#include <algorithm>

using money::Decimal;

namespace {
int decimalsFor(const TokenFormatSource &tokens, const QString &symbol)
{
    // An empty symbol skips the lookup and takes the default of 4.
    const std::optional<int> d = symbol.isEmpty() ? std::nullopt : tokens.decimalsOf(symbol);
    return std::clamp(d.value_or(4), 0, 8);
}

// Digits beyond the token's decimals that still count; below them lies noise.
constexpr int kGuardPlaces = 4;

// total ÷ parts rounded half away from zero at `places` digits (parts >= 1).
Decimal shareOf(const Decimal &total, int parts, int places)
{
    using Int = Decimal::Int;
    Int num = total.units();
    Int den = parts;
    // Scales one side so the quotient counts units of the last place: 10.00 (1000 units, scale 2)
    // over 3 at 8 places has shift 6, and 1000000000 / 3 gives 333333333, that is 3.33333333.
    const int shift = places - total.scale();
    if (shift >= 0)
        num *= boost::multiprecision::pow(Int(10), unsigned(shift));
    else
        den *= boost::multiprecision::pow(Int(10), unsigned(-shift));
    Int q, r;
    boost::multiprecision::divide_qr(num, den, q, r); // toward zero
    // An exact half also moves away from zero. The sign comes from num because q may be 0: -1 / 2
    // leaves q 0 and r -1, and ends at -1.
    if (2 * boost::multiprecision::abs(r) >= den)
        q += num.sign() < 0 ? -1 : 1;
    return Decimal::fromUnits(std::move(q), places);
}
} // namespace

namespace TokenAmounts {

QString format(const TokenFormatSource &tokens, const QString &symbol, const Decimal &amount)
{
    const int decimals = decimalsFor(tokens, symbol);
    // With 4 decimals 9.989999999999998 first becomes 9.99000000 and shows as 9.99; cutting at
    // once would show 9.9899.
    return amount.roundedHalfAwayFromZero(decimals + kGuardPlaces).truncated(decimals).toString();
}

QString formatCeil(const TokenFormatSource &tokens, const QString &symbol, const Decimal &amount)
{
    const int decimals = decimalsFor(tokens, symbol);
    // Without the first rounding, 9.990000000000002 at 4 decimals would be raised to 9.9901.
    return format(tokens, symbol, amount.roundedHalfAwayFromZero(decimals + kGuardPlaces).ceiled(decimals));
}

QString formatShare(const TokenFormatSource &tokens, const QString &symbol, const Decimal &total, int parts)
{
    const int decimals = decimalsFor(tokens, symbol);
    return format(tokens, symbol, shareOf(total, std::max(parts, 1), decimals + kGuardPlaces));
}

} // namespace TokenAmounts
