#include "features/premium/token_format_source.h"

#include <algorithm>
#include <cmath>

namespace {
int decimalsFor(const TokenFormatSource &tokens, const QString &symbol)
{
    const std::optional<int> d = symbol.isEmpty() ? std::nullopt : tokens.decimalsOf(symbol);
    return std::clamp(d.value_or(4), 0, 8);
}
} // namespace

namespace TokenAmounts {

QString formatDouble(const TokenFormatSource &tokens, const QString &symbol, double amount)
{
    if (amount == 0 || !std::isfinite(amount))
        return QStringLiteral("0");
    const int decimals = decimalsFor(tokens, symbol);
    QString text = QString::number(amount, 'f', decimals + 4);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        text.truncate(decimals == 0 ? point : point + 1 + decimals);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

double ceilAmount(const TokenFormatSource &tokens, const QString &symbol, double amount)
{
    if (amount == 0 || !std::isfinite(amount))
        return 0;
    const int decimals = decimalsFor(tokens, symbol);
    const double scale = std::pow(10.0, decimals);
    // Cut float noise first: 1.1 * 100 is 110.00000000000001, which must not round up to 111.
    const double scaled = QString::number(amount * scale, 'f', 4).toDouble();
    return std::ceil(scaled) / scale;
}

QString formatDoubleCeil(const TokenFormatSource &tokens, const QString &symbol, double amount)
{
    return formatDouble(tokens, symbol, ceilAmount(tokens, symbol, amount));
}

} // namespace TokenAmounts
