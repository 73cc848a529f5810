#include "core/utils/wallet_formatter.h"

#include <algorithm>

namespace WalletFormat {

namespace {

QString stripZeros(QString s)
{
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// A negative amount cut to nothing shows as "0": "-0" reads as a debt of nothing.
QString unsignedIfZero(QString shown)
{
    if (shown.startsWith(u'-') &&
        std::none_of(shown.cbegin(), shown.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        shown.remove(0, 1);
    return shown;
}

} // namespace

int resolveDecimals(std::optional<int> decimals)
{
    return std::clamp(decimals.value_or(4), 0, 8);
}

QString formatAmount(const std::optional<QString> &text, std::optional<int> decimals)
{
    if (!text || text->isEmpty())
        return QStringLiteral("0");
    const std::optional<money::Decimal> value = money::Decimal::parse(*text);
    if (!value)
        return *text;
    if (value->isZero())
        return QStringLiteral("0");
    const int d = resolveDecimals(decimals);
    if (d == 0)
        return value->truncated(0).toString();
    // The digits are cut from the text itself, so it shows as it came; only an exponent form is
    // first written out in plain digits.
    QString t = *text;
    if (t.contains(u'e') || t.contains(u'E'))
        t = stripZeros(value->toFixed(18));
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0)
        return unsignedIfZero(t);
    const qsizetype f = t.size() - dot - 1;
    const qsizetype k = std::min<qsizetype>(d, f);
    return unsignedIfZero(k == 0 ? t.left(dot) : stripZeros(t.left(dot + 1 + k)));
}

QString formatAmount(const money::Decimal &amount, std::optional<int> decimals)
{
    return formatAmount(std::optional<QString>(amount.toString()), decimals);
}

money::Decimal ceilAmount(std::optional<int> decimals, const money::Decimal &amount)
{
    return amount.ceiled(resolveDecimals(decimals));
}

QString formatAmountCeil(std::optional<int> decimals, const money::Decimal &amount)
{
    return formatAmount(ceilAmount(decimals, amount), decimals);
}

money::Decimal quantizeAmount(std::optional<int> decimals, const money::Decimal &amount)
{
    return amount.truncated(resolveDecimals(decimals));
}

} // namespace WalletFormat
