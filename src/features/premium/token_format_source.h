#pragma once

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

// Token amounts as every premium screen shows them.
namespace TokenAmounts {
// The token's decimals (4 when unknown, clamped 0..8); written with decimals + 4 places, then cut
// (not rounded) to the decimals, trailing zeros and point removed; 0 gives "0".
[[nodiscard]] QString formatDouble(const TokenFormatSource &tokens, const QString &symbol, double amount);
// The amount rounded up to the token's decimals: amounts to pay.
[[nodiscard]] double ceilAmount(const TokenFormatSource &tokens, const QString &symbol, double amount);
[[nodiscard]] QString formatDoubleCeil(const TokenFormatSource &tokens, const QString &symbol, double amount);
} // namespace TokenAmounts
