#include "core/money/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace money {

namespace {

bool isBlank(QChar c)
{
    return c.isSpace();
}

// Gives a minus sign for negative input, so callers that count digits pass the absolute value.
std::string digitsOf(const Decimal::Int &magnitude)
{
    return magnitude.str();
}

} // namespace

Decimal::Decimal(long long whole) : m_units(whole), m_scale(0)
{
}

Decimal::Decimal(Int units, int scale) : m_units(std::move(units)), m_scale(scale)
{
    normalize();
}

// n must not be negative. The table is built once, on first use, and covers 10^0 to 10^39; larger
// powers are computed on each call.
Decimal::Int Decimal::pow10(int n)
{
    static const std::array<Int, 40> table = [] {
        std::array<Int, 40> t;
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    if (n < int(table.size()))
        return table[size_t(n)];
    return boost::multiprecision::pow(Int(10), unsigned(n));
}

// Drops trailing zeros of the fraction: 150 at scale 2 becomes 15 at scale 1. It stops at scale 0,
// so the zeros of a whole number such as 1500 stay in m_units and the scale is never reduced below
// zero.
void Decimal::normalize()
{
    if (m_units.is_zero()) {
        m_scale = 0;
        return;
    }
    while (m_scale > 0) {
        Int q, r;
        boost::multiprecision::divide_qr(m_units, Int(10), q, r);
        if (!r.is_zero())
            break;
        m_units = std::move(q);
        --m_scale;
    }
}

Decimal::Int Decimal::unitsAtScale(int scale) const
{
    return scale == m_scale ? m_units : m_units * pow10(scale - m_scale);
}

// Reads an optional sign, digits with at most one point, and an optional exponent, with blanks
// allowed around the whole. ".5" and "5." both pass, since one digit on either side is enough.
std::optional<Decimal> Decimal::parse(QStringView text)
{
    qsizetype i = 0, n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    if (i == n)
        return std::nullopt;

    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-') {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    int fraction = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(char(c.unicode()));
            if (point)
                ++fraction;
            // Counts leading and trailing zeros too, so overlong text is dropped before it is all
            // collected.
            if (int(digits.size()) > maxPlainDigits)
                return std::nullopt;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        return std::nullopt; // ".", "", "e5", "NaN", "Infinity"

    long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            expNegative = text[i] == u'-';
            ++i;
        }
        if (i == n)
            return std::nullopt;
        for (; i < n; ++i) {
            const QChar c = text[i];
            if (c < u'0' || c > u'9')
                return std::nullopt;
            exponent = exponent * 10 + (c.unicode() - u'0');
            // Checked after each digit, so the exponent cannot overflow however many digits
            // follow.
            if (exponent > maxExponent)
                return std::nullopt;
        }
        if (expNegative)
            exponent = -exponent;
    }
    // Anything left over, as in "1.2.3" or "12abc", rejects the whole text.
    if (i != n)
        return std::nullopt;

    // cpp_int reads a leading 0 as octal ("025" would be 21): strip leading zeros first. Zeros at
    // either end only place the point; what lies between counts against maxDigits.
    const size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return Decimal();
    const size_t lastNonZero = digits.find_last_not_of('0');
    if (long(lastNonZero - firstNonZero) + 1 > maxDigits)
        return std::nullopt;
    // Every significant digit lies within maxPlace places of the point.
    const long wholeDigits = long(digits.size()) - fraction + exponent - long(firstNonZero);
    const long lastPlace = long(fraction) - exponent - long(digits.size() - 1 - lastNonZero);
    if (wholeDigits > maxPlace || lastPlace > maxPlace)
        return std::nullopt;
    Int units(digits.substr(firstNonZero, lastNonZero - firstNonZero + 1));
    if (negative)
        units = -units;
    long scale = long(fraction) - exponent - long(digits.size() - 1 - lastNonZero);
    // A negative scale means zeros before the point: "1.5e3" has units 15 and scale 1 - 3 = -2,
    // and becomes 1500 at scale 0.
    if (scale < 0) {
        units *= pow10(int(-scale));
        scale = 0;
    }
    return Decimal(std::move(units), int(scale));
}

// Converts the exact binary value, not the shortest text that reads back to it, so 0.1 brings its
// long binary tail along. Infinities and NaN give nothing.
std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0)
        return Decimal();
    int e = 0;
    const double m = std::frexp(value, &e); // value = m × 2^e, 0.5 <= |m| < 1
    // A double has at most 53 significant bits, so scaling by 2^53 leaves a whole number and the
    // cast loses nothing.
    const auto mantissa = static_cast<long long>(std::ldexp(m, 53));
    const int e2 = e - 53;
    Int units(mantissa);
    if (e2 >= 0)
        return Decimal(units << e2, 0);
    // m × 2^-k = m × 5^k / 10^k: every double has a finite decimal expansion.
    units *= boost::multiprecision::pow(Int(5), unsigned(-e2));
    // For 0.5 the units are 2^52 × 5^53 at scale 53, which normalizing reduces to 5 at scale 1.
    return Decimal(std::move(units), -e2);
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.m_units = -d.m_units;
    return d;
}

Decimal Decimal::operator+(const Decimal &o) const
{
    const int s = std::max(m_scale, o.m_scale);
    return Decimal(unitsAtScale(s) + o.unitsAtScale(s), s);
}

Decimal Decimal::operator-(const Decimal &o) const
{
    const int s = std::max(m_scale, o.m_scale);
    return Decimal(unitsAtScale(s) - o.unitsAtScale(s), s);
}

Decimal Decimal::operator*(const Decimal &o) const
{
    // Scales add up: 0.5 × 0.2 is 10 at scale 2, normalized to 0.1.
    return Decimal(m_units * o.m_units, m_scale + o.m_scale);
}

std::strong_ordering Decimal::operator<=>(const Decimal &o) const
{
    if (m_scale == o.m_scale)
        return m_units.compare(o.m_units) <=> 0;
    const int s = std::max(m_scale, o.m_scale);
    return unitsAtScale(s).compare(o.unitsAtScale(s)) <=> 0;
}

Decimal Decimal::truncated(int places) const
{
    places = std::max(places, 0);
    if (m_scale <= places)
        return *this;
    // cpp_int division truncates toward zero.
    return Decimal(m_units / pow10(m_scale - places), places);
}

Decimal Decimal::ceiled(int places) const
{
    places = std::max(places, 0);
    if (m_scale <= places)
        return *this;
    Int q, r;
    boost::multiprecision::divide_qr(m_units, pow10(m_scale - places), q, r);
    // The quotient is already cut toward zero, which is upward for negatives, so only a positive
    // remainder needs a step. To one place, 1.21 gives 1.3 and -1.21 gives -1.2.
    if (r.sign() > 0)
        ++q;
    return Decimal(std::move(q), places);
}

Decimal Decimal::roundedHalfAwayFromZero(int places) const
{
    places = std::max(places, 0);
    if (m_scale <= places)
        return *this;
    const Int divisor = pow10(m_scale - places);
    Int q, r;
    boost::multiprecision::divide_qr(m_units, divisor, q, r);
    if (boost::multiprecision::abs(r) * 2 >= divisor)
        q += m_units.sign();
    return Decimal(std::move(q), places);
}

// Expects digits without a sign. Trailing zeros don't count against maxDigits, just as in parse().
bool Decimal::beyondReader(const std::string &digits) const
{
    return m_scale > maxPlace || (int(digits.size()) > maxDigits && int(digits.find_last_not_of('0')) + 1 > maxDigits);
}

Decimal Decimal::withinReaderDigits() const
{
    const std::string d = digitsOf(boost::multiprecision::abs(m_units));
    if (!beyondReader(d))
        return *this;
    // Round away the digits past the maxDigits-th (or below 10^-maxPlace), keeping their places
    // as zeros.
    const int cut = std::max(int(d.size()) - maxDigits, m_scale - maxPlace);
    const Int divisor = pow10(cut);
    Int q, r;
    boost::multiprecision::divide_qr(m_units, divisor, q, r);
    if (boost::multiprecision::abs(r) * 2 >= divisor)
        q += m_units.sign();
    const int scale = m_scale - cut;
    return scale >= 0 ? Decimal(std::move(q), scale) : Decimal(q * pow10(-scale), 0);
}

QString Decimal::toString() const
{
    std::string d = digitsOf(boost::multiprecision::abs(m_units));
    if (beyondReader(d))
        return withinReaderDigits().toString();
    if (m_scale > 0) {
        // Pads so that a digit stands before the point: 5 at scale 3 becomes "0005", then "0.005".
        if (int(d.size()) <= m_scale)
            d.insert(0, size_t(m_scale - int(d.size()) + 1), '0');
        d.insert(d.size() - size_t(m_scale), 1, '.');
    }
    if (isNegative())
        d.insert(0, 1, '-');
    return QString::fromLatin1(d.data(), qsizetype(d.size()));
}

// Rounds first, then pads with zeros, so 1.5 to three places is "1.500". A negative value that
// rounds to zero loses its minus sign.
QString Decimal::toFixed(int places) const
{
    places = std::max(places, 0);
    const Decimal r = roundedHalfAwayFromZero(places);
    QString s = r.toString();
    if (places == 0)
        return s;
    qsizetype have = 0;
    const qsizetype dot = s.indexOf(u'.');
    if (dot < 0)
        s.append(u'.');
    else
        have = s.size() - dot - 1;
    s.append(QString(places - have, u'0'));
    return s;
}

QString Decimal::toNumberText() const
{
    if (isZero())
        return QStringLiteral("0.0");
    std::string d = digitsOf(boost::multiprecision::abs(m_units));
    if (beyondReader(d))
        return withinReaderDigits().toNumberText();
    const long magnitude = long(d.size()) - 1 - m_scale; // power of ten of the first digit
    // Plain form is used from 10^-6 up to just below 10^21, and also where the exponent would
    // exceed what parse() accepts. Otherwise 10^-7 is written as "1e-7" and 10^21 as "1e+21".
    if ((magnitude >= -6 && magnitude < 21) || std::labs(magnitude) > maxExponent) {
        QString s = toString();
        if (!s.contains(u'.'))
            s.append(QStringLiteral(".0"));
        return s;
    }
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    std::string out = isNegative() ? "-" : "";
    out += d[0];
    if (d.size() > 1) {
        out += '.';
        out.append(d, 1, std::string::npos);
    }
    out += 'e';
    out += magnitude < 0 ? '-' : '+';
    out += std::to_string(std::labs(magnitude));
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double Decimal::toDouble() const
{
    const std::string s = toString().toStdString();
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    Q_UNUSED(end);
    // from_chars leaves v untouched on this error, so the size of the number has to decide between
    // zero and infinity.
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: beyond the largest double, or closer to zero than the smallest
        // denormal. Only the first is an infinity.
        const long magnitude = long(digitsOf(boost::multiprecision::abs(m_units)).size()) - 1 - m_scale;
        if (magnitude < 0)
            return 0.0;
        return isNegative() ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

} // namespace money
