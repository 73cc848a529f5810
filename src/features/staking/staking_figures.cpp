#include "features/staking/staking_figures.h"

#include "core/utils/date_time_utils.h"
#include "core/utils/token_registry.h"
#include "core/utils/wallet_formatter.h"

namespace StakingFigures {

std::optional<Decimal> divide(const Decimal &a, const Decimal &b, int places)
{
    if (b.isZero())
        return std::nullopt;
    using Int = Decimal::Int;
    // a / b = (ua · 10^-sa) / (ub · 10^-sb); scaled by 10^(places + 1) to keep a digit for rounding.
    Int num = a.units();
    Int den = b.units();
    const int shift = b.scale() - a.scale() + places + 1;
    for (int i = 0; i < shift; ++i)
        num *= 10;
    for (int i = 0; i > shift; --i)
        den *= 10;
    const bool negative = (num < 0) != (den < 0);
    Int q = boost::multiprecision::abs(num) / boost::multiprecision::abs(den);
    q = (q + 5) / 10; // half away from zero on the last kept digit
    // Built from its digits directly: a long quotient is a value like any other, not a text that
    // the reader's limits could refuse.
    return Decimal::fromUnits(negative ? Int(-q) : q, places);
}

QString amount(const TokenRegistry &tokens, const QString &symbol, const Decimal &value)
{
    return WalletFormat::formatAmount(value, tokens.decimals(symbol));
}

QString stripped(const Decimal &value, int places)
{
    return DateTimeUtils::stripTrailingZeros(value.toFixed(places));
}

QString apyFromRate(const std::optional<Decimal> &rate)
{
    return stripped(rate.value_or(Decimal()) * Decimal(100), 4);
}

QString localDate(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return QStringLiteral("—");
    if (const auto dt = DateTimeUtils::parseAndLocalize(text))
        return dt->toString(QStringLiteral("yyyy/MM/dd"));
    return *text;
}

QString statedDate(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return QStringLiteral("--");
    const auto dt = DateTimeUtils::parseIso(text->trimmed());
    if (!dt)
        return *text;
    const QDate d = dt->timeSpec() == Qt::LocalTime ? dt->date() : dt->toUTC().date();
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace StakingFigures
