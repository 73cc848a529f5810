/*
 * Checks how premium plans, order records and a waiting checkout are read from JSON, turned into
 * exact decimal amounts, and shown or stored. Short JSON snippets go through the two parse helpers
 * into the record readers, and the amounts that come out go to the formatters, with a fixed token
 * list supplying the decimals. A slot ending in `_data` fills a table, and the slot named without
 * that ending runs once per row. The storage tests also write a record and read it back against a
 * given time. Tests share no fixture, but one changes the process time zone while it runs and puts
 * it back.
 */
#include "core/network/api/premium_api.h"
#include "core/network/models/premium_dto.h"
#include "core/utils/clock.h"
#include "core/utils/json_reader.h"
#include "features/premium/order_history_cubit.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_cubit.h"
#include "features/premium/token_format_source.h"
#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
// Text that is not a JSON object comes back as an empty object, so a typo in a snippet reads as a
// record with no fields instead of stopping the test.
QJsonValue parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Malformed text leaves an empty array, and at(0) then gives an undefined value, not a null one.
QJsonValue jsonValue(const QString &text)
{
    // Wraps a scalar so QJsonDocument can read it.
    return QJsonDocument::fromJson(("[" + text + "]").toUtf8()).array().at(0);
}

// USDT with the given decimals (none: a token list without USDT); every other token unknown.
class FixedTokens final : public TokenFormatSource {
public:
    // No value and 0 are different cases here: 0 would mean whole units, while no value sends the
    // formatter to its fallback of 4 places.
    explicit FixedTokens(std::optional<int> usdtDecimals = 2) : m_usdt(usdtDecimals) {}
    std::optional<int> decimalsOf(const QString &symbol) const override
    {
        return symbol.compare(QLatin1String("usdt"), Qt::CaseInsensitive) == 0 ? m_usdt : std::nullopt;
    }
    QString iconUrlOf(const QString &) const override { return {}; }

private:
    std::optional<int> m_usdt;
};

// The text must be a readable decimal, because the optional is dereferenced without a check. Use
// it for literals, not for rows such as "Free".
money::Decimal dec(const QString &text)
{
    return *money::Decimal::parse(text);
}
} // namespace

// QTest finds the tests among the private slots, so a test method declared in another section
// would not run. There are no init or cleanup slots; a test builds what it needs itself.
class TstPremiumRecords final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three readings of the same JSON value. asInt folds unreadable input into 0, asIntOrNull
    // keeps it apart from a real 0, and asDecimal keeps the fraction that the two integer readings
    // cut off.
    void lenientNumbers_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("asInt");
        QTest::addColumn<QString>("asIntOrNull"); // "none" or the number
        QTest::addColumn<QString>("asDecimal");   // the amount's exact text
        QTest::newRow("int text") << "\"12\"" << qint64(12) << "12"
                                  << "12";
        QTest::newRow("fraction text") << "\"12.9\"" << qint64(12) << "12"
                                       << "12.9";
        // Cut towards zero: -3.7 gives -3, where rounding down would give -4.
        QTest::newRow("negative number") << "-3.7" << qint64(-3) << "-3"
                                         << "-3.7";
        QTest::newRow("not a number") << "\"abc\"" << qint64(0) << "none"
                                      << "0";
        QTest::newRow("null") << "null" << qint64(0) << "none"
                              << "0";
        // A bool is not taken as 1 or 0; it counts as unreadable, like the word above.
        QTest::newRow("bool") << "true" << qint64(0) << "none"
                              << "0";
        QTest::newRow("7.0 text") << "\"7.0\"" << qint64(7) << "7"
                                  << "7";
        QTest::newRow("exponent") << "\"1e3\"" << qint64(1000) << "1000"
                                  << "1000";
        // A number arrives as its digits, not as the binary fraction nearest to them.
        QTest::newRow("number 0.1") << "0.1" << qint64(0) << "0"
                                    << "0.1";
        // Fifteen significant digits is the most that a double is sure to give back unchanged, and
        // a JSON number has been through a double by the time it is read.
        QTest::newRow("number, 15 digits") << "123456789.012345" << qint64(123456789) << "123456789"
                                           << "123456789.012345";
        QTest::newRow("tiny number") << "1e-7" << qint64(0) << "0"
                                     << "0.0000001";
        // Sent as text, the amount skips the double, so 18 decimals survive. The spaces around it
        // are tolerated.
        QTest::newRow("text, 18 decimals") << "\" 0.123456789012345678 \"" << qint64(0) << "0"
                                           << "0.123456789012345678";
        // Common number parsers accept this word, so it has to be turned away explicitly to keep
        // an infinite amount out.
        QTest::newRow("Infinity text") << "\"Infinity\"" << qint64(0) << "none"
                                       << "0";
    }
    void lenientNumbers()
    {
        QFETCH(QString, json);
        const QJsonValue v = jsonValue(json);
        QTEST(PremiumJson::asInt(v), "asInt");
        const auto n = PremiumJson::asIntOrNull(v);
        // The optional is flattened to text so that one string column can hold both a number and
        // "none".
        QTEST(n ? QString::number(*n) : QStringLiteral("none"), "asIntOrNull");
        QTEST(PremiumJson::asDecimal(v).toString(), "asDecimal");
    }

    // The rows fit a reader that keeps digits and points and drops other characters: "$1,299.00"
    // becomes 1299.00, printed as 1299. What is left must still be one number, so "." and "1.2.3"
    // both give 0.
    void priceValue_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("value");
        QTest::newRow("unit") << "12.5 USDT"
                              << "12.5";
        QTest::newRow("dollar and comma") << "$1,299.00"
                                          << "1299";
        QTest::newRow("exact cents") << "9.99"
                                     << "9.99";
        QTest::newRow("sign dropped") << "-5 USDT"
                                      << "5";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("point only") << "."
                                    << "0";
        QTest::newRow("two points") << "1.2.3"
                                    << "0";
        QTest::newRow("word") << "Free"
                              << "0";
    }
    void priceValue()
    {
        QFETCH(QString, price);
        MembershipPlan p;
        p.price = price;
        QTEST(p.priceUsdt().toString(), "value");
    }

    // A wrong type in a strict field fails the whole record; lenient numbers never do.
    void strictFieldsFailTheRecord()
    {
        // An id sent as the number 5 is refused, not converted to "5", and one bad plan fails the
        // whole list.
        QVERIFY_THROWS_EXCEPTION(JsonReadError, MembershipPlansResponse::fromJson(parse(R"({"plans":[{"id":5}]})")));
        QVERIFY_THROWS_EXCEPTION(JsonReadError, MembershipStatusResponse::fromJson(parse(R"({"is_premium":"yes"})")));
        QVERIFY_THROWS_EXCEPTION(JsonReadError, GlimoraOrder::fromJson(parse(R"({"order_id":7})")));
        const auto order = MembershipOrder::fromJson(parse(R"({"amount":"9.90","id":"42"})"));
        QCOMPARE(order.amount, dec(QStringLiteral("9.9")));
        // The snippet has no order number, so the display text is built from the id with a #
        // before it.
        QCOMPARE(order.displayOrderNo(), QStringLiteral("#42"));
        // An absent list is not a wrong type: it reads as an empty one, and so does a payload that
        // is an object where the methods are expected.
        QVERIFY(MembershipPlansResponse::fromJson(parse("{}")).plans.isEmpty());
        QVERIFY(PaymentMethodsResponse::fromData(parse(R"({"key":"glimora"})")).methods.isEmpty());
        // An unreadable date counts as no expiry and leaves the rest of the status usable, unlike
        // the wrong types above.
        QCOMPARE(MembershipStatusResponse::fromJson(parse(R"({"expires_at":"not a date"})")).expiresAt, std::nullopt);
    }

    // The amount stays text. A JSON number is written in its shortest form, 25 and not 25.0, while
    // a text such as "9.99" passes through as sent. Null becomes an empty text, not "0".
    void gatewayAmountAsText()
    {
        QCOMPARE(GlimoraOrder::fromJson(parse(R"({"amount_usdt":25})")).amountUsdt, QStringLiteral("25"));
        QCOMPARE(GlimoraOrder::fromJson(parse(R"({"amount_usdt":25.5})")).amountUsdt, QStringLiteral("25.5"));
        QCOMPARE(GlimoraOrder::fromJson(parse(R"({"amount_usdt":"9.99"})")).amountUsdt, QStringLiteral("9.99"));
        QCOMPARE(GlimoraOrder::fromJson(parse(R"({"amount_usdt":null})")).amountUsdt, QString());
    }

    void orderDerivedValues()
    {
        MembershipOrder o;
        o.token = QStringLiteral("USDT");
        o.network = QStringLiteral("tron");
        QCOMPARE(o.paymentLabel(), QStringLiteral("USDT · tron"));
        // With no network the separator must go too, or the label would end in a dangling dot.
        o.network.clear();
        QCOMPARE(o.paymentLabel(), QStringLiteral("USDT"));
        o.planId = QStringLiteral("admin_grant");
        QVERIFY(o.isAdminGrant());
        // The token is still USDT here, so the result depends on the plan id alone, and that match
        // is case-sensitive.
        o.planId = QStringLiteral("Admin_Grant");
        QVERIFY(!o.isAdminGrant());
        // The plan id still does not match, so it is the token that makes this order a grant.
        o.token = QStringLiteral("ADMIN");
        QVERIFY(o.isAdminGrant());
    }

    // The order number is one encoded path segment.
    void orderPathEncodesOneSegment()
    {
        // Unencoded, the slash would split the number into two segments and the question mark
        // would start a query, so the request would name a different resource.
        QCOMPARE(HttpPremiumApi::orderPath(QStringLiteral("A/B?c")),
                 QStringLiteral("/payment/glimora/orders/A%2FB%3Fc"));
    }

    void pendingRecordRoundTrip()
    {
        // The odd 123 ms shows that the record keeps milliseconds; a format with whole seconds
        // would fail the comparison below.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'123, Qt::UTC);
        PendingCheckout r{QStringLiteral("ORV1"),
                          QStringLiteral("monthly"),
                          QStringLiteral("1 Month \"x\""),
                          QStringLiteral("9.99"),
                          QStringLiteral("https://pay.example/1"),
                          now,
                          std::nullopt,
                          std::nullopt};
        const QByteArray text = PendingCheckoutStorage::encode(r);
        // The field order is part of the stored text. A QJsonObject sorts its keys and would put
        // created_at ahead of out_trade_no.
        QVERIFY(text.startsWith("{\"out_trade_no\":\"ORV1\",\"plan_id\""));
        QVERIFY(text.contains("\"created_at\":\"2027-01-15T08:00:00.123Z\""));
        // An unknown earlier state is written as null, so that it cannot be read back as false.
        QVERIFY(text.contains("\"is_premium_before\":null"));
        // The fallback time passed in is a day later than the record's own, so equality shows that
        // the stored created_at was used.
        QCOMPARE(PendingCheckoutStorage::decode(QString::fromUtf8(text), now.addDays(1)), r);
        // Second round trip with both optional fields filled; the first one covered them empty.
        r.isPremiumBefore = true;
        r.expiresAtBefore = now.addDays(3);
        QCOMPARE(PendingCheckoutStorage::decode(QString::fromUtf8(PendingCheckoutStorage::encode(r)), now), r);
    }

    // The membership expiry kept with a waiting checkout is the same instant after a restart,
    // whatever offset the service wrote it with and whatever zone the machine is in.
    void storedExpiryKeepsItsInstant_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expires");
        QTest::addColumn<qint64>("instant"); // ms since the epoch
        const qint64 tenUtc = QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
        // One zone lies ahead of UTC and one behind. If 10:00 were taken as local time, Bangkok
        // (+7) would give 03:00 UTC and New York (-5 in December) 15:00 UTC, so either mistake
        // moves the instant.
        for (const char *zone : {"Asia/Bangkok", "America/New_York"}) {
            const QByteArray z(zone);
            QTest::newRow(zone + QByteArray(" +00:00")) << z << "2026-12-17T10:00:00+00:00" << tenUtc;
            QTest::newRow(zone + QByteArray(" Z")) << z << "2026-12-17T10:00:00Z" << tenUtc;
            QTest::newRow(zone + QByteArray(" +07:00")) << z << "2026-12-17T17:00:00.000+07:00" << tenUtc;
        }
    }
    void storedExpiryKeepsItsInstant()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, expires);
        QFETCH(qint64, instant);
        const QByteArray previousZone = qgetenv("TZ");
        // Set up before the zone is changed, and run on leaving the slot even when a QVERIFY
        // returns early. Otherwise the remaining tests would run in the wrong zone.
        const auto restoreZone = qScopeGuard([&] {
            // A null array means that TZ was not set at all. An empty TZ is a different setting,
            // so the two are restored differently.
            if (previousZone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", previousZone);
            tzset();
        });
        qputenv("TZ", zone);
        // The C library keeps the zone it has already worked out; tzset() makes it read the
        // changed variable.
        tzset();

        const MembershipStatusResponse status = MembershipStatusResponse::fromJson(
            QJsonObject{{QStringLiteral("is_premium"), true}, {QStringLiteral("expires_at"), expires}});
        QVERIFY(status.expiresAt);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("prefs.ini"));
        // One hour (3,600,000 ms) before the expiry, held as local time, so that created_at also
        // has to be converted to be stored as the right instant.
        ManualClock clock(QDateTime::fromMSecsSinceEpoch(instant - 3'600'000, Qt::LocalTime));
        {
            // The block ends the life of this storage, and the test keeps no pointer to its
            // Preferences. The second storage opens its own Preferences, so the file is what links
            // the two.
            PendingCheckoutStorage storage(std::make_shared<Preferences>(file), clock);
            storage.save(PendingCheckout{QStringLiteral("ORV1"), QStringLiteral("monthly"), QStringLiteral("1 Month"),
                                         QStringLiteral("9.99"), QStringLiteral("https://pay.example/1"), clock.now(),
                                         true, status.expiresAt});
        }
        // A new run reads what the last one wrote.
        PendingCheckoutStorage restarted(std::make_shared<Preferences>(file), clock);
        const std::optional<PendingCheckout> read = restarted.read();
        QVERIFY(read);
        QVERIFY(read->expiresAtBefore);
        QCOMPARE(read->expiresAtBefore->toMSecsSinceEpoch(), instant);
        QCOMPARE(read->createdAt.toMSecsSinceEpoch(), instant - 3'600'000);
        // The text is in UTC with milliseconds whatever offset came in: 17:00+07:00 is written as
        // 10:00:00.000Z.
        QCOMPARE(PendingCheckoutStorage::formatDate(*status.expiresAt), QStringLiteral("2026-12-17T10:00:00.000Z"));
    }

    // Damage gives no record at all, not a partly filled one. The order number must be a non-empty
    // text, and a wrong type in another field, such as the flag "yes", drops a record whose order
    // number is fine.
    void damagedPendingRecords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("array") << "[1,2]";
        QTest::newRow("not json") << "{\"out_trade_no\":\"ORV";
        QTest::newRow("empty order") << "{\"out_trade_no\":\"\"}";
        QTest::newRow("number order") << "{\"out_trade_no\":5}";
        QTest::newRow("string flag") << "{\"out_trade_no\":\"A\",\"is_premium_before\":\"yes\"}";
        QTest::newRow("empty") << "";
    }
    void damagedPendingRecords()
    {
        QFETCH(QString, stored);
        QCOMPARE(PendingCheckoutStorage::decode(stored, QDateTime::currentDateTimeUtc()), std::nullopt);
    }

    // An order number alone is enough for a record. The absent time comes from the argument, not
    // from the machine's clock, which is why an exact comparison works.
    void missingCreatedAtReadsAsNow()
    {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
        const auto r = PendingCheckoutStorage::decode(QStringLiteral("{\"out_trade_no\":\"A\"}"), now);
        QVERIFY(r);
        QCOMPARE(r->createdAt, now);
    }

    // What the plan cards show of a price and what the checkout asks to pay, from the plan's price
    // text. Rounding at decimals + 4 places first keeps a service's float noise from showing or
    // from raising the price by a unit.
    void planPrices_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("decimals"); // USDT's; -1: not in the token list (4)
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toPay");
        QTest::newRow("whole") << "10" << 2 << "10"
                               << "10";
        QTest::newRow("exact at the decimals") << "9.99" << 2 << "9.99"
                                               << "9.99";
        // The card cuts and the checkout rounds up: 1.101 shows as 1.10, printed 1.1, and asks for
        // 1.11, so the payment does not fall short of the price.
        QTest::newRow("one unit above") << "1.101" << 2 << "1.1"
                                        << "1.11";
        QTest::newRow("below one unit") << "24.999" << 2 << "24.99"
                                        << "25";
        // Four places are used, after rounding at eight. 9.99999 is unchanged by that, then cut to
        // 9.9999 for the card and raised to 10 for the payment.
        QTest::newRow("unknown token: 4 places") << "9.99999" << -1 << "9.9999"
                                                 << "10";
        QTest::newRow("tiny noise") << "1.000000001" << 2 << "1"
                                    << "1";
        QTest::newRow("noise at 4 places") << "1.0000004" << 2 << "1"
                                           << "1";
        QTest::newRow("float noise") << "9.990000000000002" << 2 << "9.99"
                                     << "9.99";
        // Rounding at 6 places gives 12.000000 before the cut; cutting first would show 11.99.
        QTest::newRow("noise below a unit") << "11.99999999" << 2 << "12"
                                            << "12";
        // This fraction has exactly 6 places, so the first rounding keeps it and the payment rises
        // by a unit. Compare 1.0000004 above, which rounds away to 1.
        QTest::newRow("a real fraction at 4 places") << "1.000005" << 2 << "1"
                                                     << "1.01";
        QTest::newRow("8 decimals") << "0.123456789" << 8 << "0.12345678"
                                    << "0.12345679";
        QTest::newRow("large") << "123456789012.345" << 2 << "123456789012.34"
                               << "123456789012.35";
        // These are 22 digits, and a double holds about 17, so the sum must stay decimal
        // throughout.
        QTest::newRow("beyond a double's digits") << "12345678901234567890.01" << 2 << "12345678901234567890.01"
                                                  << "12345678901234567890.01";
        QTest::newRow("zero") << "0.00" << 2 << "0"
                              << "0";
        QTest::newRow("not a number") << "Free" << 2 << "0"
                                      << "0";
    }
    void planPrices()
    {
        QFETCH(QString, price);
        QFETCH(int, decimals);
        const FixedTokens tokens(decimals < 0 ? std::nullopt : std::optional<int>(decimals));
        MembershipPlan plan;
        plan.price = price;
        const money::Decimal amount = plan.priceUsdt();
        QTEST(TokenAmounts::format(tokens, QStringLiteral("USDT"), amount), "shown");
        // The lower-case symbol finds the same decimals because FixedTokens ignores case; an exact
        // match would fall back to 4 places and change the expected sums.
        QTEST(TokenAmounts::formatCeil(tokens, QStringLiteral("usdt"), amount), "toPay");
    }

    // Rounding up means towards positive infinity, so for a negative amount it agrees with the
    // cut: -1.23456 gives -1.23 both ways, not -1.24. An amount cut to nothing loses its sign, so
    // no "-0" appears.
    void negativeAmounts()
    {
        const FixedTokens usdt2;
        QCOMPARE(TokenAmounts::format(usdt2, QStringLiteral("USDT"), dec(QStringLiteral("-1.23456"))),
                 QStringLiteral("-1.23"));
        QCOMPARE(TokenAmounts::formatCeil(usdt2, QStringLiteral("USDT"), dec(QStringLiteral("-1.23456"))),
                 QStringLiteral("-1.23"));
        QCOMPARE(TokenAmounts::format(usdt2, QStringLiteral("USDT"), dec(QStringLiteral("-0.001"))),
                 QStringLiteral("0"));
    }

    void pricePerMonth_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("decimals"); // -1: unknown (4)
        QTest::addColumn<QString>("shown");
        QTest::newRow("even") << "12" << 12 << 2 << "1";
        QTest::newRow("thirds cut") << "10" << 3 << -1 << "3.3333";
        // 2 / 3 rounded at 8 places is 0.66666667, then cut at 4 places to 0.6666; plain rounding
        // would give 0.6667.
        QTest::newRow("two thirds cut, not rounded") << "2" << 3 << -1 << "0.6666";
        QTest::newRow("quarter") << "29.99" << 3 << 2 << "9.99";
        QTest::newRow("year") << "59.99" << 12 << -1 << "4.9991";
        // The share is 11.999999996..., which rounds to 12.000000 at 6 places before the cut;
        // without that step 11.99 would show.
        QTest::newRow("rounded at 4 extra places") << "35.99999999" << 3 << 2 << "12";
        // Guards the division: a plan with no length is priced as a single month.
        QTest::newRow("zero months count as one") << "9.99" << 0 << 2 << "9.99";
        QTest::newRow("no price") << "0" << 6 << 2 << "0";
    }
    void pricePerMonth()
    {
        QFETCH(QString, price);
        QFETCH(int, months);
        QFETCH(int, decimals);
        const FixedTokens tokens(decimals < 0 ? std::nullopt : std::optional<int>(decimals));
        QTEST(TokenAmounts::formatShare(tokens, QStringLiteral("USDT"), dec(price), months), "shown");
    }

    // Order amounts: two decimals, rounded half away from zero on the amount as sent.
    void orderAmountNumber_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trailing zero") << "9.90"
                                       << "9.9";
        QTest::newRow("whole") << "10"
                               << "10";
        QTest::newRow("text") << "\"12.5\""
                              << "12.5";
        // 0.125 is exact even in binary, so this row tests the rule itself: rounding halves to the
        // even digit would give 0.12.
        QTest::newRow("half up") << "0.125"
                                 << "0.13";
        QTest::newRow("half above its double") << "12.345"
                                               << "12.35";
        // The nearest double to 1.005 lies below it (1.00499...); the amount itself is a half.
        QTest::newRow("half below its double") << "1.005"
                                               << "1.01";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("not a number") << "\"n/a\""
                                      << "0";
        QTest::newRow("large") << "\"123456789012345678.994\""
                               << "123456789012345678.99";
    }
    void orderAmountNumber()
    {
        QFETCH(QString, json);
        QTEST(OrderHistoryCubit::amountNumber(PremiumJson::asDecimal(jsonValue(json))), "shown");
    }

    // The result stays within 1 and 120, so it can serve as a divisor and a huge day count cannot
    // run away. 45 days expects 2, so a part of a month is not simply cut off.
    void monthsOfPlan_data()
    {
        QTest::addColumn<qint64>("days");
        QTest::addColumn<int>("months");
        QTest::newRow("none") << qint64(0) << 1;
        QTest::newRow("45 days") << qint64(45) << 2;
        QTest::newRow("365 days") << qint64(365) << 12;
        QTest::newRow("ten years") << qint64(3650) << 120;
        QTest::newRow("beyond") << qint64(99999) << 120;
    }
    void monthsOfPlan()
    {
        QFETCH(qint64, days);
        QTEST(PremiumCubit::monthsOf(days), "months");
    }
};

// Runs on a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TstPremiumRecords)
#include "tst_premium_records.moc"
