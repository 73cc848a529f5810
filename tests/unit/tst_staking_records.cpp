/*
 * Checks how staking records are read from JSON and written back. Prices are read leniently, so an
 * unreadable one is merely absent, while a missing id or a wrongly typed id, name, day count or
 * flag makes the read throw JsonReadError. Tables feed small documents through the readers for
 * both rules. The other tests cover list and detail answers, a write followed by a second read,
 * and the exact text of the requests.
 */
#include "core/network/models/staking_dto.h"
#include "core/utils/json_reader.h"

#include <QTest>

using money::Decimal;

namespace {

WJsonIn parse(const char *text)
{
    return WJsonIn::parse(text);
}

// Places the price in a tier that already has an id and a name, so that only the price can affect
// the result. The bytes are inserted as raw JSON, which is why a text price has to bring its own
// quotes.
std::optional<Decimal> priceOf(const QByteArray &priceJson)
{
    const QByteArray doc = R"({"id":"t","name":"T","price":)" + priceJson + "}";
    return StakingTierItem::fromJson(WJsonIn::parse(doc.toStdString())).price;
}

} // namespace

class TestStakingRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decimalsAreLenient_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected"); // empty: no value
        QTest::newRow("integer") << QByteArray("250") << QStringLiteral("250");
        QTest::newRow("float") << QByteArray("250.0") << QStringLiteral("250");
        QTest::newRow("text") << QByteArray("\"250\"") << QStringLiteral("250");
        QTest::newRow("text with blanks") << QByteArray("\"  12.5 \"") << QStringLiteral("12.5");
        QTest::newRow("exact fraction") << QByteArray("\"0.123456789012345678\"")
                                        << QStringLiteral("0.123456789012345678");
        QTest::newRow("number keeps its short form") << QByteArray("0.1") << QStringLiteral("0.1");
        QTest::newRow("empty text") << QByteArray("\"\"") << QString();
        QTest::newRow("not a number") << QByteArray("\"abc\"") << QString();
        QTest::newRow("boolean") << QByteArray("true") << QString();
        QTest::newRow("object") << QByteArray("{}") << QString();
        QTest::newRow("null") << QByteArray("null") << QString();
        QTest::newRow("NaN text") << QByteArray("\"NaN\"") << QString();
        QTest::newRow("exponent") << QByteArray("2.5e-3") << QStringLiteral("0.0025");
        QTest::newRow("minus zero") << QByteArray("-0") << QStringLiteral("0");
        // Digits a double cannot hold arrive as they were sent.
        QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551616") << QStringLiteral("18446744073709551616");
        QTest::newRow("beyond a double's digits")
            << QByteArray("0.1000000000000000000001") << QStringLiteral("0.1000000000000000000001");
    }
    void decimalsAreLenient()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        // An empty expected text means that no price may be read. In the other rows -1, which no
        // row expects, replaces a missing price, so a lost value shows up as a mismatch instead of
        // an access to an empty optional.
        const auto price = priceOf(json);
        if (expected.isEmpty())
            QVERIFY(!price);
        else
            QCOMPARE(price.value_or(Decimal(-1)).toString(), expected);
    }

    void strictFieldsFailTheRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::newRow("tier without id") << QByteArray(R"({"tiers":[{"name":"A"}]})") << false;
        QTest::newRow("tier id as number") << QByteArray(R"({"tiers":[{"id":1,"name":"A"}]})") << false;
        // Unlike the price, the day count accepts neither a number sent as text nor a fraction.
        QTest::newRow("staking_days as text")
            << QByteArray(R"({"tiers":[{"id":"a","name":"A","staking_days":"30"}]})") << false;
        QTest::newRow("staking_days with fraction")
            << QByteArray(R"({"tiers":[{"id":"a","name":"A","staking_days":30.5}]})") << false;
        QTest::newRow("name as number") << QByteArray(R"({"tiers":[{"id":"a","name":5}]})") << false;
        QTest::newRow("element not an object") << QByteArray(R"({"tiers":[3]})") << false;
        QTest::newRow("tier without price") << QByteArray(R"({"tiers":[{"id":"a","name":"A"}]})") << true;
        QTest::newRow("tiers null") << QByteArray(R"({"tiers":null})") << true;
    }
    void strictFieldsFailTheRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        // Only JsonReadError counts as a failed read. Another exception type would leave the test
        // function instead of setting this to false.
        bool ok = true;
        try {
            (void)StakingTierListResponse::fromJson(WJsonIn::parse(json.toStdString()));
        } catch (const JsonReadError &) {
            ok = false;
        }
        QCOMPARE(ok, reads);
    }

    void packagesNeedAnIdButDetailsDoNot()
    {
        // A null list reads as an empty one, and the paging numbers beside it are still taken
        // over.
        const auto list =
            StakingPackageListResponse::fromJson(parse(R"({"list":null,"page":2,"page_size":20,"total":7})"));
        QVERIFY(list.list.isEmpty());
        QCOMPARE(list.page, 2);
        QCOMPARE(list.total, 7);
        QVERIFY_THROWS_EXCEPTION(JsonReadError,
                                 StakingPackageListResponse::fromJson(parse(R"({"list":[{"status":"active"}]})")));
        // The detail answer accepts the missing id that a list element does not, and reports it as
        // an empty optional. Its flag stays strict: the text "yes" is an error, not true.
        const auto detail = StakingPackageDetailResponse::fromJson(parse(R"({"status":"active","auto_renew":true})"));
        QVERIFY(!detail.id);
        QCOMPARE(detail.autoRenew, true);
        QVERIFY_THROWS_EXCEPTION(JsonReadError,
                                 StakingPackageDetailResponse::fromJson(parse(R"({"auto_renew":"yes"})")));

        StakingPackageItem p;
        p.status = QStringLiteral("Pending_Renewal");
        QVERIFY(p.isPendingRenewal());
    }

    void tierListRoundTrips()
    {
        // The first tier fills each key of the written form, with the price as text and the rates
        // as numbers. The second has only id and name, so the round trip covers absent values too.
        const char *text = R"({"tiers":[
            {"id":"a","name":"Starter","price":"1000","annual_rate":0.12,"daily_reward":0.32876712,
             "total_reward":9.8630136,"staking_days":30,"nodes":1,"remaining":5,"status":"active","badge":"HOT"},
            {"id":"b","name":"Bare"}]})";
        const auto first = StakingTierListResponse::fromJson(parse(text));
        const WJson written = first.toJson();
        const auto again = StakingTierListResponse::fromJson(WJsonIn::parse(written.dump()));
        QCOMPARE(again, first);
        // Equality would also hold if both reads lost the same value, so two decimals are compared
        // with the digits that were sent.
        QCOMPARE(again.tiers[0].price->toString(), QStringLiteral("1000"));
        QCOMPARE(again.tiers[0].dailyReward->toString(), QStringLiteral("0.32876712"));
        // Keys in the service's order, absent values written as null.
        QCOMPARE(QString::fromStdString(written["tiers"][1].dump()),
                 QStringLiteral(R"({"id":"b","name":"Bare","price":null,"annual_rate":null,"daily_reward":null,)"
                                R"("total_reward":null,"staking_days":null,"nodes":null,"remaining":null,)"
                                R"("status":null,"badge":null})"));
    }

    void requestsWriteTheirKeysInOrder()
    {
        QCOMPARE(QString::fromStdString(
                     StakingPurchaseRequest{QStringLiteral("pro"), QStringLiteral("usdt"), 2}.toJson().dump()),
                 QStringLiteral(R"({"tier_id":"pro","payment_method":"usdt","quantity":2})"));
        // The amount must be written as a bare number, without quotes. The result is compared as
        // bytes, so key spelling and spacing count as well.
        QCOMPARE(StakingTransferRequest{Decimal::parseOr0(u"12.5")}.toJson(), QByteArray(R"({"amount":12.5})"));
        QCOMPARE(QString::fromStdString(StakingSetAutoRenewRequest{true}.toJson().dump()),
                 QStringLiteral(R"({"enabled":true})"));
    }
};

QTEST_GUILESS_MAIN(TestStakingRecords)
#include "tst_staking_records.moc"
