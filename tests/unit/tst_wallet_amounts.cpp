/*
 * Tests exact decimal amounts and the display rules built on them: reading text, arithmetic,
 * rounding, writing and conversion to double, then formatting by a token's decimals. Amounts
 * mostly enter as text through Decimal::parse, pass through the operation under test and are
 * compared as text or as exact values, so no double rounding hides an error. The table tests get
 * their rows from the method with the _data suffix, which Qt Test runs first. The tests share no
 * mutable state; the registry test builds an object whose answers depend on the order of its
 * calls.
 */
#include "core/money/decimal.h"
#include "core/money/number_text.h"
#include "core/utils/token_registry.h"
#include "core/utils/wallet_formatter.h"
#include "features/staking/staking_figures.h"

#include <QTest>

#include <cmath>
#include <limits>

using money::Decimal;
using namespace WalletFormat;

namespace {
const std::optional<int> none = std::nullopt;

// Turns a literal into an amount. An unreadable literal is a mistake in the test itself, so qFatal
// ends the whole run and the empty optional is not dereferenced.
Decimal dec(const char *text)
{
    const auto d = Decimal::parse(QString::fromLatin1(text));
    if (!d)
        qFatal("unreadable test amount %s", text);
    return *d;
}

PaymentToken token(const QString &symbol, std::optional<qint64> decimals, std::optional<QString> icon = {})
{
    PaymentToken t;
    t.symbol = symbol;
    t.decimals = decimals;
    t.iconUrl = std::move(icon);
    return t;
}
} // namespace

// Qt Test finds tests through the meta-object, so a method runs as a test when it is declared
// under private slots, and a table is tied to its test purely by the _data suffix.
class TestWalletAmounts : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void nonFiniteAndZero();
    void numberText_data();
    void numberText();
    void decimalParse_data();
    void decimalParse();
    void decimalArithmeticIsExact();
    void decimalToDouble_data();
    void decimalToDouble();
    void computedAmountsReadBack_data();
    void computedAmountsReadBack();
    void decimalRounding_data();
    void decimalRounding();
    void exactFormatting();
    void registryFormatsByListedDecimals();
};

// Every worked example of the display rules.
void TestWalletAmounts::workedExamples_data()
{
    // The functions under test run while the table is built, so one table can mix text, number,
    // rounding-up and cutting calls, and workedExamples merely compares two strings.
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    // Text and number inputs get separate helpers because plain text keeps its written form (.5
    // and 00012.34 stay so), while a Decimal is printed in one normal form.
    auto fa = [](const char *t, std::optional<int> d) { return formatAmount(QString::fromLatin1(t), d); };
    auto fd = [](const char *t, std::optional<int> d) { return formatAmount(dec(t), d); };
    auto ceil = [](std::optional<int> d, const char *t) { return ceilAmount(d, dec(t)).toString(); };
    auto cut = [](std::optional<int> d, const char *t) { return quantizeAmount(d, dec(t)).toString(); };
    QTest::newRow("fa none") << fa("1.23456789", none) << "1.2345";
    QTest::newRow("fa 2") << fa("1.23456789", 2) << "1.23";
    QTest::newRow("fa 0") << fa("1.23456789", 0) << "1";
    // Rounding to 4 places would show 2, more than the amount.
    QTest::newRow("fa cut not rounded") << fa("1.99999", 4) << "1.9999";
    QTest::newRow("fa trailing zero") << fa("1.50", 4) << "1.5";
    QTest::newRow("fa whole") << fa("100", 4) << "100";
    QTest::newRow("fa 1.") << fa("1.", 4) << "1";
    QTest::newRow("fa .5") << fa(".5", 4) << ".5";
    QTest::newRow("fa leading zeros kept") << fa("00012.3400", 4) << "00012.34";
    QTest::newRow("fa negative") << fa("-1.23456789", 4) << "-1.2345";
    // A negative amount cut to nothing shows as plain 0, from text and from a number alike.
    QTest::newRow("fa -0") << fa("-0.00001", 4) << "0";
    // Cutting to 0 places leaves -0, whose sign is dropped.
    QTest::newRow("fa -0 whole") << fa("-0.4", 0) << "0";
    QTest::newRow("fa -0 no fraction left") << fa("-0.00001", 0) << "0";
    QTest::newRow("fa -0 exponent") << fa("-1e-9", 8) << "0";
    // The sign goes but the leading zeros stay, as in the row with 00012.3400.
    QTest::newRow("fa -0 leading zeros") << fa("-00.000001", 4) << "00";
    QTest::newRow("fa -0 far below") << fa("-1e-20", 8) << "0";
    QTest::newRow("fa zero written long") << fa("-0.000e5", 4) << "0";
    QTest::newRow("fd -0") << fd("-0.00001", 4) << "0";
    QTest::newRow("fd -0 d0") << fd("-0.3", 0) << "0";
    // A non-zero digit survives the cut, so the sign stays.
    QTest::newRow("fa still negative") << fa("-0.00011", 4) << "-0.0001";
    QTest::newRow("fa tiny") << fa("0.00001", 4) << "0";
    QTest::newRow("fa 1e-7") << fa("1e-7", 8) << "0.0000001";
    QTest::newRow("fa 1E5") << fa("1E5", 4) << "100000";
    // Written out exactly, not through a double (which would show 1234567891.23450005).
    QTest::newRow("fa exponent, 14 digits") << fa("1.2345678912345e9", 8) << "1234567891.2345";
    // A comma makes the text unreadable as a number, so it is returned untouched even when 0
    // places are asked for.
    QTest::newRow("fa comma") << fa("1,000.5", 4) << "1,000.5";
    QTest::newRow("fa comma d0") << fa("1,000.5", 0) << "1,000.5";
    QTest::newRow("fa abc") << fa("abc", 2) << "abc";
    QTest::newRow("fa clamp low") << fa("123.456", -3) << "123";
    QTest::newRow("fa clamp high") << fa("123.456", 12) << "123.456";
    QTest::newRow("fd none") << fd("1.23456789", none) << "1.2345";
    QTest::newRow("fd 1.999999") << fd("1.999999", 2) << "1.99";
    QTest::newRow("fd 1.9999999 cut, not rounded up") << fd("1.9999999", 2) << "1.99";
    // Cut to 1.00, then the trailing zeros and the point go.
    QTest::newRow("fd 1.005") << fd("1.005", 2) << "1";
    QTest::newRow("fd 0 2.7") << fd("2.7", 0) << "2";
    // Cutting goes toward zero: a floor would give -3.
    QTest::newRow("fd 0 -2.7") << fd("-2.7", 0) << "-2";
    QTest::newRow("fd a double's noise") << fd("0.30000000000000004", 4) << "0.3";
    QTest::newRow("fd large") << fd("1e22", 2) << "10000000000000000000000";
    // Anything left after the second place raises it: 1.001 becomes 1.01, while 1.1 below already
    // fits and stays.
    QTest::newRow("ceil 1.001") << ceil(2, "1.001") << "1.01";
    QTest::newRow("ceil 1.1") << ceil(2, "1.1") << "1.1";
    QTest::newRow("ceil 1.005") << ceil(2, "1.005") << "1.01";
    QTest::newRow("ceil 0 2.1") << ceil(0, "2.1") << "3";
    // Rounding up means toward plus infinity, so a negative amount loses its tail and is not
    // pushed to -1.24.
    QTest::newRow("ceil negative") << ceil(2, "-1.23456") << "-1.23";
    QTest::newRow("fdc 8") << formatAmountCeil(8, dec("0.123456789")) << "0.12345679";
    QTest::newRow("q 4") << cut(4, "1.23456789") << "1.2345";
    QTest::newRow("q negative") << cut(2, "-1.23456") << "-1.23";
    QTest::newRow("q tiny") << cut(8, "0.000000001") << "0";
    QTest::newRow("q large") << cut(2, "1e22") << "10000000000000000000000";
}

void TestWalletAmounts::workedExamples()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void TestWalletAmounts::nonFiniteAndZero()
{
    QCOMPARE(formatAmount(Decimal(), 8), QStringLiteral("0"));
    QCOMPARE(formatAmount(dec("-0.0"), 0), QStringLiteral("0"));
    // A missing amount and an empty text both show as 0, unlike unreadable words, which are shown
    // as they came.
    QCOMPARE(formatAmount(std::nullopt, 2), QStringLiteral("0"));
    QCOMPARE(formatAmount(QString(), 2), QStringLiteral("0"));
    // Words and huge exponents give a display text, never a crash or a runaway.
    QCOMPARE(formatAmount(QStringLiteral("NaN"), 2), QStringLiteral("NaN"));
    QCOMPARE(formatAmount(QStringLiteral("Infinity"), 0), QStringLiteral("Infinity"));
    // The parser refuses exponents beyond 400, so the text is shown unchanged; writing it out
    // would take a billion digits.
    QCOMPARE(formatAmount(QStringLiteral("1e999999999"), 2), QStringLiteral("1e999999999"));
    QCOMPARE(formatAmount(QStringLiteral("1.5e21"), 2), QStringLiteral("1500000000000000000000"));
    QCOMPARE(formatAmount(QStringLiteral("123456789012345678901234567"), 0),
             QStringLiteral("123456789012345678901234567"));
}

void TestWalletAmounts::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 10.0 << "10.0";
    QTest::newRow("fraction") << 0.25 << "0.25";
    // Shows the shortest digits that give the same double back, so the error of 0.1 + 0.2 stays
    // visible.
    QTest::newRow("noise kept") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("1e-6 plain") << 0.000001 << "0.000001";
    QTest::newRow("1e-7 exp") << 1e-7 << "1e-7";
    QTest::newRow("5e-8") << 5e-8 << "5e-8";
    // Plain digits run from 1e-6 up to, but not including, 1e21; whole numbers there end in .0,
    // and values outside switch to exponent form.
    QTest::newRow("1e20 plain") << 1e20 << "100000000000000000000.0";
    QTest::newRow("1e21 exp") << 1e21 << "1e+21";
    QTest::newRow("1.5e21") << 1.5e21 << "1.5e+21";
    QTest::newRow("1e6 plain") << 1e6 << "1000000.0";
    QTest::newRow("negative") << -12.5 << "-12.5";
}

void TestWalletAmounts::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(money::numberText(value), text);
    // In the plain range Decimal must write the same text as the double writer, so an amount looks
    // alike whichever type produced it.
    if (std::abs(value) >= 1e-6 && std::abs(value) < 1e21)
        QCOMPARE(dec(text.toLatin1().constData()).toNumberText(), text);
}

void TestWalletAmounts::decimalParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // "" = unreadable
    QTest::newRow("plain") << "12.50"
                           << "12.5";
    QTest::newRow("blanks and sign") << "  +1.5 "
                                     << "1.5";
    QTest::newRow("negative") << "-0.001"
                              << "-0.001";
    QTest::newRow("1.") << "1."
                        << "1";
    QTest::newRow(".5") << ".5"
                        << "0.5";
    QTest::newRow("exponent") << "1.5E3"
                              << "1500";
    QTest::newRow("negative exponent") << "25e-3"
                                       << "0.025";
    QTest::newRow("18 decimals") << "0.123456789012345678"
                                 << "0.123456789012345678";
    // Zero has no sign: -0.000 reads as plain 0.
    QTest::newRow("-0") << "-0.000"
                        << "0";
    QTest::newRow("NaN") << "NaN"
                         << "";
    QTest::newRow("Infinity") << "-Infinity"
                              << "";
    QTest::newRow("huge exponent") << "1e999999999"
                                   << "";
    QTest::newRow("exponent 401") << "1e401"
                                  << "";
    // 400 is the largest exponent accepted in either direction; 1e-400 is written as 0. with 399
    // zeros and a 1.
    QTest::newRow("exponent 400") << "1e-400" << QString(QStringLiteral("0.") + QString(399, u'0') + u'1');
    // At most 100 significant digits are read; a longer number is refused, not rounded.
    QTest::newRow("101 digits") << QString(101, u'9') << "";
    QTest::newRow("100 digits") << QString(100, u'9') << QString(100, u'9');
    // Zeros before the first and after the last significant digit only place the point.
    QTest::newRow("100 digits among zeros") << QStringLiteral("000.000") + QString(100, u'9') + QStringLiteral("000")
                                            << QStringLiteral("0.000") + QString(100, u'9');
    // The value is 1e800, past the exponent limit of 400, yet readable: that limit holds for a
    // written exponent, and the zeros are not significant digits.
    QTest::newRow("long plain whole number")
        << QStringLiteral("1") + QString(800, u'0') << QStringLiteral("1") + QString(800, u'0');
    QTest::newRow("101 digits among zeros") << QStringLiteral("0.0") + QString(101, u'9') << "";
    // maxPlace - 1 zeros put the 1 exactly on the last place allowed; the next row has one zero
    // more and is refused.
    QTest::newRow("last place") << QStringLiteral("0.") + QString(Decimal::maxPlace - 1, u'0') + u'1'
                                << QStringLiteral("0.") + QString(Decimal::maxPlace - 1, u'0') + u'1';
    QTest::newRow("beyond the last place") << QStringLiteral("0.") + QString(Decimal::maxPlace, u'0') + u'1' << "";
    // The zeros alone use up maxPlainDigits, so the closing 1 goes past it.
    QTest::newRow("plain digits beyond the limit")
        << QStringLiteral("0.") + QString(Decimal::maxPlainDigits, u'0') + u'1' << "";
    QTest::newRow("point only") << "."
                                << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "1,5"
                           << "";
    QTest::newRow("two points") << "1.2.3"
                                << "";
    QTest::newRow("dangling exponent") << "1e"
                                       << "";
    QTest::newRow("non-ASCII digits") << QStringLiteral("١٢") << "";
    QTest::newRow("hex") << "0x10"
                         << "";
}

void TestWalletAmounts::decimalParse()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    const auto d = Decimal::parse(text);
    if (value.isEmpty()) {
        QVERIFY(!d);
        // parseOr0 turns the same unreadable text into zero, so a caller that has to tell the two
        // apart needs parse.
        QCOMPARE(Decimal::parseOr0(text), Decimal());
    } else {
        QVERIFY(d);
        QCOMPARE(d->toString(), value);
    }
}

void TestWalletAmounts::decimalArithmeticIsExact()
{
    // Max of an available 0.3 with a fee of 0.1 is 0.2, and 0.2 + 0.1 fits 0.3 exactly.
    const Decimal available = dec("0.3"), fee = dec("0.1");
    const Decimal max = available - fee;
    QCOMPARE(max.toString(), QStringLiteral("0.2"));
    // With doubles 0.2 + 0.1 is 0.30000000000000004, above 0.3, and this check would fail.
    QVERIFY(max + fee <= available);
    QCOMPARE(max + fee, available);
    QVERIFY(dec("0.30000000000000001") > available);

    // 18 decimals keep every digit through sums and differences.
    const Decimal a = dec("1234567.123456789012345678");
    const Decimal b = dec("0.000000000000000001");
    // 25 significant digits, where a double keeps about 17; the last one goes from 8 to 9.
    QCOMPARE((a + b).toString(), QStringLiteral("1234567.123456789012345679"));
    QCOMPARE((a + b - a), b);
    QVERIFY(a + b > a);

    // Equal values compare equal whatever their written form.
    QCOMPARE(dec("1.50"), dec("1.5"));
    QCOMPARE(dec("1e2"), dec("100.000"));
    QVERIFY(dec("-1") < dec("0.5"));
    QCOMPARE((dec("2.5") * dec("0.4")).toString(), QStringLiteral("1"));
    // fromDouble takes the exact binary value, not the short text 0.1; the first 22 characters are
    // 0. and 20 decimals.
    QCOMPARE(Decimal::fromDouble(0.1)->toString().left(22), QStringLiteral("0.10000000000000000555"));
    QVERIFY(!Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()));
    QCOMPARE(dec("12.5").toNumberText(), QStringLiteral("12.5"));
    QCOMPARE(dec("10").toNumberText(), QStringLiteral("10.0"));
    QCOMPARE(dec("0.0000001").toNumberText(), QStringLiteral("1e-7"));
    QCOMPARE(dec("-0.00000012").toNumberText(), QStringLiteral("-1.2e-7"));
    QCOMPARE(dec("2e21").toNumberText(), QStringLiteral("2e+21"));
    // Exact to the last digit, where a double would have dropped it.
    QCOMPARE(dec("0.123456789012345678901").toNumberText(), QStringLiteral("0.123456789012345678901"));
}

// The nearest double at every magnitude: zero (never an infinity) below the smallest denormal.
void TestWalletAmounts::decimalToDouble_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "1.25" << 1.25;
    QTest::newRow("negative") << "-0.1" << -0.1;
    QTest::newRow("smallest denormal") << "5e-324" << std::numeric_limits<double>::denorm_min();
    // The smallest denormal is about 4.94e-324, so half of it is 2.47e-324: 3e-324 rounds up to
    // it, and 2e-324 in the next row goes down to zero.
    QTest::newRow("rounds up to the smallest denormal") << "3e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("below half the smallest denormal") << "2e-324" << 0.0;
    QTest::newRow("far below") << "1e-400" << 0.0;
    // The expected value is +0.0: the minus sign is dropped with the digits.
    QTest::newRow("negative far below") << "-1e-400" << 0.0;
    QTest::newRow("long tiny")
        << "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001e-300"
        << 0.0;
    QTest::newRow("largest") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("beyond the largest") << "1e400" << std::numeric_limits<double>::infinity();
    QTest::newRow("negative beyond") << "-1e400" << -std::numeric_limits<double>::infinity();
}

void TestWalletAmounts::decimalToDouble()
{
    QFETCH(QString, amount);
    QFETCH(double, value);
    const double got = dec(amount.toLatin1().constData()).toDouble();
    QCOMPARE(got, value);
    // 0.0 and -0.0 compare equal, so the sign needs its own check.
    QCOMPARE(std::signbit(got), std::signbit(value));
}

// What the screens compute (price conversions, payment totals, rates) is written as text and may be
// read back on another page: the reader takes whatever a writer wrote. Amounts up to the longest
// the service sends in practice come back exactly; at the reader's own extremes a product is
// rounded to the most the reader takes, and what was written is what is read.
void TestWalletAmounts::computedAmountsReadBack_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("exact");
    const QString amount = QStringLiteral("123456789012345678901234567890.123456789012345678");
    // 48 digits times 30 digits give at most 78, within the 100 the reader takes, so these
    // products come back exactly.
    const QString price = QStringLiteral("999999999999.999999999999999999");
    const QString tiny = QStringLiteral("0.000000000000000001");
    const QString longest = QString(100, u'9');
    // The last digit is 7 so that the square ends in 9: its 200 digits contain no trailing zeros
    // to shed.
    const QString longFraction = QStringLiteral("0.") + QString(99, u'9') + u'7';
    QTest::newRow("price conversion") << amount << "*" << price << true;
    QTest::newRow("price conversion at 18 places") << amount << "*/" << price << true;
    QTest::newRow("conversion through a tiny price") << amount << "/" << tiny << true;
    QTest::newRow("rate of a tiny total") << tiny << "/" << amount << true;
    QTest::newRow("payment total") << amount << "+" << tiny << true;
    QTest::newRow("percentage") << price << "*"
                                << "100" << true;
    // The result 1e800 is beyond the exponent limit, but toString writes it as plain digits, which
    // may be longer.
    QTest::newRow("largest exponent squared") << "1e400"
                                              << "*"
                                              << "1e400" << true;
    QTest::newRow("smallest exponent squared") << "1e-400"
                                               << "*"
                                               << "1e-400" << true;
    QTest::newRow("largest over smallest") << "9.5e400"
                                           << "/"
                                           << "1e-400" << true;
    QTest::newRow("longest amounts multiplied") << longest << "*" << longest << false;
    QTest::newRow("longest fractions multiplied") << longFraction << "*" << longFraction << false;
    // Ten to the 100th minus 1 is not a multiple of 7, so the quotient has no end and has to be
    // rounded.
    QTest::newRow("longest over seven") << longest << "/"
                                        << "7" << false;
    QTest::newRow("negative longest") << "-" + longest << "*" << longest + "e-300" << false;
}

void TestWalletAmounts::computedAmountsReadBack()
{
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(bool, exact);
    // Rows must hold readable amounts, and a non-zero divisor for a division, because the
    // optionals are dereferenced directly.
    const Decimal x = *Decimal::parse(a), y = *Decimal::parse(b);
    Decimal v;
    if (op == QLatin1String("*"))
        v = x * y;
    else if (op == QLatin1String("+"))
        v = x + y;
    else if (op == QLatin1String("/"))
        v = *StakingFigures::divide(x, y);
    else
        v = *StakingFigures::divide(x * y, Decimal(1));

    const QString written = v.toString();
    const auto read = Decimal::parse(written);
    // The message is cut to 80 characters because a result may have 800 digits.
    QVERIFY2(read, qPrintable(written.left(80)));
    // When exact is false, v holds more digits than its text, so the value read must differ from
    // v; the rounding happens in writing.
    if (exact)
        QCOMPARE(*read, v);
    else
        QVERIFY(*read != v);
    QCOMPARE(read->toString(), written); // what was written is what is read
    const auto number = Decimal::parse(v.toNumberText());
    QVERIFY(number);
    // The number form must read as the same value as the plain form, so a reader may get either.
    QCOMPARE(*number, *read);
    const auto fixed = Decimal::parse(v.toFixed(18));
    QVERIFY(fixed);
    // toFixed(18) rounds halves away from zero; 1e-800 thus reads back as 0.
    if (exact)
        QCOMPARE(*fixed, v.roundedHalfAwayFromZero(18));
}

void TestWalletAmounts::decimalRounding_data()
{
    // Three ways to drop digits, side by side: cut goes toward zero, ceiled toward plus infinity,
    // and fixed to the nearest with halves away from zero, keeping padding zeros.
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("ceiled");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("positive") << "1.23456" << 2 << "1.23"
                              << "1.24"
                              << "1.23";
    QTest::newRow("negative") << "-1.23456" << 2 << "-1.23"
                              << "-1.23"
                              << "-1.23";
    QTest::newRow("half away") << "1.125" << 2 << "1.12"
                               << "1.13"
                               << "1.13";
    // -1.125 lies midway: cutting and rounding up both give -1.12, and the nearest rule picks
    // -1.13, farther from zero.
    QTest::newRow("negative half") << "-1.125" << 2 << "-1.12"
                                   << "-1.12"
                                   << "-1.13";
    QTest::newRow("exact") << "1.1" << 2 << "1.1"
                           << "1.1"
                           << "1.10";
    QTest::newRow("whole") << "2.1" << 0 << "2"
                           << "3"
                           << "2";
}

void TestWalletAmounts::decimalRounding()
{
    QFETCH(QString, amount);
    QFETCH(int, places);
    QFETCH(QString, cut);
    QFETCH(QString, ceiled);
    QFETCH(QString, fixed);
    const Decimal d = *Decimal::parse(amount);
    QCOMPARE(d.truncated(places).toString(), cut);
    QCOMPARE(d.ceiled(places).toString(), ceiled);
    QCOMPARE(d.toFixed(places), fixed);
}

void TestWalletAmounts::exactFormatting()
{
    QCOMPARE(formatAmount(dec("0.123456789012345678"), 8), QStringLiteral("0.12345678"));
    QCOMPARE(formatAmountCeil(8, dec("0.123456789")), QStringLiteral("0.12345679"));
    QCOMPARE(ceilAmount(2, dec("1.1")), dec("1.1"));
    QCOMPARE(ceilAmount(2, dec("1.001")), dec("1.01"));
    QCOMPARE(quantizeAmount(4, dec("0.99999999")), dec("0.9999")); // exact: no rounding up
    QCOMPARE(quantizeAmount(std::nullopt, dec("-1.23456")), dec("-1.2345"));
}

void TestWalletAmounts::registryFormatsByListedDecimals()
{
    TokenRegistry registry(nullptr);
    // Before setTokens the registry knows no token, so the default of 4 places applies.
    QCOMPARE(registry.formatAmount(QStringLiteral("USDT"), QStringLiteral("12.3456789")), QStringLiteral("12.3456"));
    registry.setTokens({token(QString(), 2), token(QStringLiteral("USDT"), 2, QStringLiteral("https://x/usdt.png")),
                        token(QStringLiteral("ORVA"), std::nullopt)});
    QCOMPARE(registry.formatAmount(QStringLiteral("USDT"), QStringLiteral("12.3456789")), QStringLiteral("12.34"));
    // Symbols are looked up without regard to case.
    QCOMPARE(registry.decimals(QStringLiteral("usdt")), std::optional<int>(2));
    QCOMPARE(registry.iconUrl(QStringLiteral("usdt")), std::optional<QString>(QStringLiteral("https://x/usdt.png")));
    // The empty symbol finds nothing, even though a token has an empty symbol.
    QCOMPARE(registry.decimals(QString()), std::nullopt);
    QCOMPARE(registry.iconUrl(QString()), std::nullopt);
    // A token without decimals formats like an unknown one: 4 places.
    QCOMPARE(registry.formatAmount(QStringLiteral("ORVA"), QStringLiteral("1.23456789")), QStringLiteral("1.2345"));
    QCOMPARE(registry.formatAmount(QStringLiteral("BTC"), QStringLiteral("1.23456789")), QStringLiteral("1.2345"));
    QCOMPARE(formatAmountCeil(registry.decimals(QStringLiteral("USDT")), dec("1.001")), QStringLiteral("1.01"));
    QCOMPARE(registry.formatAmount(QStringLiteral("USDT"), QStringLiteral("1250.509999")), QStringLiteral("1250.5"));
    // setTokens replaces the list and does not add to it: with an empty one USDT is unknown again
    // and shows 4 places.
    registry.setTokens({});
    QCOMPARE(registry.formatAmount(QStringLiteral("USDT"), QStringLiteral("12.3456789")), QStringLiteral("12.3456"));
}

QTEST_GUILESS_MAIN(TestWalletAmounts)
#include "tst_wallet_amounts.moc"
