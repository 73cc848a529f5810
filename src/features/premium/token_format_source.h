#pragma once

#include "core/money/decimal.h"

#include <QString>

#include <optional>

// What the premium screens need of the wallet's token registry: a token's number of decimals and
// its icon address, both by symbol (without regard to case). The wallet area provides the real one;
// until it is wired, UnknownTokens answers like a registry that has loaded no token list yet.
class TokenFormatSource {
public:
    virtual ~TokenFormatSource() = default;
    virtual std::optional<int> decimalsOf(const QString &symbol) const = 0;
    virtual QString iconUrlOf(const QString &symbol) const = 0;
};

class UnknownTokens final : public TokenFormatSource {
public:
    std::optional<int> decimalsOf(const QString &) const override { return std::nullopt; }
    QString iconUrlOf(const QString &) const override { return {}; }
};

// Token amounts as every premium screen shows them, exactly. A price the service computed in
// binary floating point can arrive as 9.990000000000002: each form first rounds half away from
// zero at the token's decimals + 4 places, so such noise neither shows nor raises a price by a unit.
namespace TokenAmounts {
// The token's decimals (4 when unknown, clamped 0..8); rounded at decimals + 4 places, then cut
// (not rounded) to the decimals, trailing zeros and point removed; 0 gives "0".
[[nodiscard]] QString format(const TokenFormatSource &tokens, const QString &symbol, const money::Decimal &amount);
// The amount rounded up to the token's decimals, shown as format() shows it: amounts to pay.
[[nodiscard]] QString formatCeil(const TokenFormatSource &tokens, const QString &symbol, const money::Decimal &amount);
// An equal share of `total` over `parts` (a price per month), shown as format() shows an amount;
// fewer than one part counts as one.
[[nodiscard]] QString formatShare(const TokenFormatSource &tokens, const QString &symbol, const money::Decimal &total,
                                  int parts);
} // namespace TokenAmounts
