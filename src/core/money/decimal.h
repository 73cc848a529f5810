#pragma once

#include <QString>
#include <QStringView>

#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <optional>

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

    // Inputs beyond these bounds are treated as unreadable, so a hostile text such as
    // "1e999999999" cannot make the integer grow without limit.
    static constexpr int maxDigits = 100;
    static constexpr int maxExponent = 400;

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

    // Plain digits, no exponent, no trailing zero: "0.2", "-1.5", "100".
    QString toString() const;
    // Exactly `places` digits after the point, rounded half away from zero ("1.2300").
    QString toFixed(int places) const;
    // The number form of request bodies: plain digits always with a fraction part ("10.0",
    // "0.25"), exponent form below 1e-6 or from 1e21 in magnitude ("5e-8", "1.5e+21").
    QString toNumberText() const;
    // Nearest double; for display maths only, never for amounts that are compared or sent.
    double toDouble() const;

private:
    Decimal(Int units, int scale);
    void normalize();
    static Int pow10(int n);
    Int unitsAtScale(int scale) const; // scale >= m_scale

    Int m_units;
    int m_scale = 0;
};

} // namespace money
