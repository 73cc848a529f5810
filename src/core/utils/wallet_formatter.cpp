#include "core/utils/wallet_formatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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

double parseFixed(const QString &text)
{
    return readDouble(text).value_or(0);
}

} // namespace

int resolveDecimals(std::optional<int> decimals)
{
    return std::clamp(decimals.value_or(4), 0, 8);
}

std::optional<double> readDouble(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (t[0] == u'+' || t[0] == u'-') {
        negative = t[0] == u'-';
        ++i;
    }
    const QStringView body = t.mid(i);
    if (body == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (body == u"Infinity")
        return negative ? -HUGE_VAL : HUGE_VAL;

    // digits [. digits] [e [sign] digits], with a digit on at least one side of the point
    std::string ascii;
    ascii.reserve(size_t(body.size()) + 1);
    if (negative)
        ascii += '-';
    bool digit = false, point = false, exponent = false, expDigit = false, expNegative = false;
    bool nonZeroWhole = false;
    for (qsizetype k = 0; k < body.size(); ++k) {
        const QChar c = body[k];
        if (c >= u'0' && c <= u'9') {
            if (exponent)
                expDigit = true;
            else {
                digit = true;
                if (!point && c != u'0')
                    nonZeroWhole = true;
            }
        } else if (c == u'.' && !point && !exponent) {
            point = true;
        } else if ((c == u'e' || c == u'E') && !exponent && digit) {
            exponent = true;
        } else if ((c == u'+' || c == u'-') && exponent && !expDigit && (body[k - 1] == u'e' || body[k - 1] == u'E')) {
            expNegative = c == u'-';
        } else {
            return std::nullopt;
        }
        ascii += char(c.unicode());
    }
    if (!digit || (exponent && !expDigit))
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too large gives an infinity, too small a zero, as a double reading does everywhere else.
        const bool tiny = exponent ? expNegative : !nonZeroWhole;
        return tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return v;
}

QString toFixed(double x, int places)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    QString s = money::Decimal::fromDouble(x)->toFixed(places);
    if (std::signbit(x) && !s.startsWith(u'-')) {
        // -0.00001 at 4 places is "-0.0000", as a double's fixed form keeps the sign.
        s.prepend(u'-');
    }
    return s;
}

QString formatAmount(const std::optional<QString> &text, std::optional<int> decimals)
{
    if (!text || text->isEmpty())
        return QStringLiteral("0");
    const std::optional<double> value = readDouble(*text);
    if (!value)
        return *text;
    if (*value == 0)
        return QStringLiteral("0");
    const int d = resolveDecimals(decimals);
    if (!std::isfinite(*value))
        return *text; // NaN and Infinity have no digits to cut
    if (d == 0) {
        // The text itself when it is exact enough, so long whole numbers keep every digit.
        const auto exact = money::Decimal::parse(*text);
        const money::Decimal whole = (exact ? *exact : *money::Decimal::fromDouble(*value)).truncated(0);
        return whole.toString();
    }
    QString t = *text;
    if (t.contains(u'e') || t.contains(u'E'))
        t = stripZeros(toFixed(*value, 18));
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0)
        return t;
    const qsizetype f = t.size() - dot - 1;
    const qsizetype k = std::min<qsizetype>(d, f);
    return unsignedIfZero(k == 0 ? t.left(dot) : stripZeros(t.left(dot + 1 + k)));
}

QString formatDouble(std::optional<int> decimals, double x)
{
    if (x == 0)
        return QStringLiteral("0");
    const int d = resolveDecimals(decimals);
    return formatAmount(toFixed(x, d + 4), d);
}

double ceilAmount(std::optional<int> decimals, double x)
{
    if (x == 0 || !std::isfinite(x))
        return 0;
    const int d = resolveDecimals(decimals);
    const double f = std::pow(10.0, d);
    const double scaled = x * f;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0)
        return x; // already a whole number of units at this size
    // Rounding at 4 places first makes 110.00000000000001 count as the whole 110.
    return std::ceil(parseFixed(toFixed(scaled, 4))) / f;
}

QString formatDoubleCeil(std::optional<int> decimals, double x)
{
    return formatDouble(decimals, ceilAmount(decimals, x));
}

double quantizeAmount(std::optional<int> decimals, double x)
{
    if (x == 0 || !std::isfinite(x))
        return 0;
    const int d = resolveDecimals(decimals);
    QString t = toFixed(x, d + 4);
    const qsizetype dot = t.indexOf(u'.');
    if (dot >= 0)
        t.truncate(d == 0 ? dot : dot + 1 + d);
    return parseFixed(t);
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
