#pragma once

#include <QString>
#include <QStringView>

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <compare>
#include <optional>
#include <string>

namespace money {

// An exact decimal number: units × 10^-scale with an arbitrary-precision integer, kept with no
// trailing zero in the units so equal values compare equal field by field. Amounts that are
// compared, added, subtracted or sent use this type; a binary double would turn 0.1 + 0.2 into
// 0.30000000000000004 and refuse a withdrawal of exactly the available balance.
//
// Every operation is exact: nothing is rounded unless a function says it rounds.
class Decimal final {
public:
    using Int = boost::multiprecision::cpp_int;

    // The one limit of the reader and the writers. Texts beyond these bounds are unreadable, so a
    // hostile text such as "1e999999999" cannot make the integer grow without limit; and no writer
    // writes what the reader would refuse, so an amount that travels as text arrives as it left.
    // maxDigits counts significant digits: the zeros before the first and after the last non-zero
    // digit only place the point. maxExponent bounds a written exponent. maxPlace bounds where a
    // digit may stand (within 10^±maxPlace): wide enough for the product of two readable amounts,
    // or their quotient. maxPlainDigits bounds the digit characters of one text, zeros included.
    static constexpr int maxDigits = 100;
    static constexpr int maxExponent = 400;
    static constexpr int maxPlace = 2 * (maxExponent + maxDigits) + 8;
    static constexpr int maxPlainDigits = 2 * maxPlace + 2;

    Decimal() = default;      // zero
    Decimal(long long whole); // NOLINT(google-explicit-constructor): 0, 1, -5 read naturally

    // Reads a decimal text as the service sends it and as the formatting rules read it: blanks
    // around it, an optional sign, digits with an optional point (also "1." and ".5"), an optional
    // exponent with e or E. NaN, Infinity, more than maxDigits digits or an exponent beyond
    // ±maxExponent are unreadable. Locale-free: the point is always '.'.
    [[nodiscard]] static std::optional<Decimal> parse(QStringView text);
    // The same, with an unreadable or absent text counting as 0.
    [[nodiscard]] static Decimal parseOr0(QStringView text) { return parse(text).value_or(Decimal()); }
    [[nodiscard]] static Decimal parseOr0(const QString &text) { return parseOr0(QStringView(text)); }
    [[nodiscard]] static Decimal parseOr0(const std::optional<QString> &text)
    {
        return text ? parseOr0(QStringView(*text)) : Decimal();
    }
    // units × 10^-scale exactly (scale >= 0), for computations that build a result digit by digit.
    [[nodiscard]] static Decimal fromUnits(Int units, int scale)
    {
        return Decimal(std::move(units), std::max(scale, 0));
    }
    // The exact value of a finite double (0.1 gives 0.1000000000000000055511151231257827...);
    // NaN and infinities give none.
    [[nodiscard]] static std::optional<Decimal> fromDouble(double value);

    bool isZero() const { return m_units.is_zero(); }
    bool isNegative() const { return m_units.sign() < 0; }
    int scale() const { return m_scale; } // digits after the point, trailing zeros removed
    const Int &units() const { return m_units; }

    Decimal operator-() const;
    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const;
    Decimal operator*(const Decimal &o) const;
    Decimal &operator+=(const Decimal &o) { return *this = *this + o; }
    Decimal &operator-=(const Decimal &o) { return *this = *this - o; }
    bool operator==(const Decimal &o) const = default;
    std::strong_ordering operator<=>(const Decimal &o) const;

    // Rounding to `places` digits after the point (places >= 0).
    [[nodiscard]] Decimal truncated(int places) const; // toward zero (cut)
    [[nodiscard]] Decimal ceiled(int places) const;    // toward +infinity
    [[nodiscard]] Decimal roundedHalfAwayFromZero(int places) const;

    // The writers. A value of more than maxDigits significant digits, or with digits below
    // 10^-maxPlace (only a computed one: a long product or quotient), is written rounded half away
    // from zero to what the reader takes; every other value is written exactly.
    // Plain digits, no exponent, no trailing zero: "0.2", "-1.5", "100".
    QString toString() const;
    // Exactly `places` digits after the point, rounded half away from zero ("1.2300").
    QString toFixed(int places) const;
    // The number form of request bodies: plain digits always with a fraction part ("10.0",
    // "0.25"), exponent form below 1e-6 or from 1e21 in magnitude ("5e-8", "1.5e+21"); plain digits
    // again where the exponent would pass maxExponent.
    QString toNumberText() const;
    // Nearest double; for display maths only, never for amounts that are compared or sent.
    double toDouble() const;

private:
    Decimal(Int units, int scale);
    void normalize();
    static Int pow10(int n);
    Int unitsAtScale(int scale) const;                  // scale >= m_scale
    bool beyondReader(const std::string &digits) const; // digits: those of |units|
    Decimal withinReaderDigits() const;

    Int m_units;
    int m_scale = 0;
};

} // namespace money
