/*
 * Tests how the service's JSON answers are read into wallet records, how requests are written, and
 * which input is refused. A body goes through WalletJson::parseBody into a WJsonIn tree, from
 * which a record's fromJson takes its fields; both steps report unreadable input by throwing
 * JsonReadError, which the tests turn into an empty result or an error text. The envelope tests
 * run the same path through ApiResponse, and the mutation test holds the parser against
 * nlohmann::json. Table tests take their rows from the method with the _data suffix, and no test
 * depends on another having run.
 */
#include "core/error/failure_helpers.h"
#include "core/network/api/staking_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/models/wallet_dto.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

WJsonIn parse(const char *text)
{
    return WalletJson::parseBody(QByteArray(text));
}

// Reads `data` with `read`; the error text when it is unreadable.
template <typename T> std::optional<QString> readError(const char *data, T (*read)(const WJsonIn &))
{
    // Parsing stands inside the try as well, because either step may refuse the text. T follows
    // from the function passed in, and an empty result means the data was readable.
    try {
        (void)read(parse(data));
        return std::nullopt;
    } catch (const JsonReadError &e) {
        return e.text();
    }
}

// Whether the reader's tree holds what the JSON library reads from the same text: the same kinds
// (integer, unsigned, floating point), values, signs of zero, key order and strings.
bool sameAsLibrary(const WJsonIn &v, const nlohmann::ordered_json &j)
{
    if (v.is_null())
        return j.is_null();
    if (v.is_boolean())
        return j.is_boolean() && v.boolean() == j.get<bool>();
    // Unsigned is asked before integer: in the library an unsigned number also counts as an
    // integer, and a value above the signed 64-bit maximum exists in this form alone.
    if (v.is_number_unsigned())
        return j.is_number_unsigned() && v.unsignedInteger() == j.get<quint64>();
    // The library stores a parsed non-negative integer as unsigned, so the kinds may differ for
    // one value. The sign is checked before the cast, since a negative number cast to quint64
    // would turn into a huge one.
    if (v.is_number_integer())
        return j.is_number_integer() &&
               (j.is_number_unsigned() ? v.integer() >= 0 && quint64(v.integer()) == j.get<quint64>()
                                       : v.integer() == j.get<qint64>());
    // 0.0 == -0.0 holds for doubles, so the sign bit is compared separately.
    if (v.is_number_float())
        return j.is_number_float() && v.number() == j.get<double>() &&
               std::signbit(v.number()) == std::signbit(j.get<double>());
    if (v.is_string())
        return j.is_string() && v.text() == QString::fromStdString(j.get<std::string>());
    if (v.is_array()) {
        if (!j.is_array() || j.size() != v.array().size())
            return false;
        for (size_t i = 0; i < j.size(); ++i)
            if (!sameAsLibrary(v.array()[i], j[i]))
                return false;
        return true;
    }
    // What is left must be an object. ordered_json keeps insertion order, so walking both in step
    // compares the order of the keys as well as the values.
    if (!j.is_object() || j.size() != v.members().size())
        return false;
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i)
        if (it.key() != v.members()[i].first || !sameAsLibrary(v.members()[i].second, it.value()))
            return false;
    return true;
}

} // namespace

class TestWalletRecords : public QObject {
    Q_OBJECT
private slots:
    void anyTextKeepsTheNumberForm_data();
    void anyTextKeepsTheNumberForm();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void listsDefaultToEmptyAndLookupsMatch();
    void transactionSenderFallback();
    void feeLevelsAreCheckedAndDropped();
    void toJsonKeepsKeyOrder();
    void withdrawBody();
    void envelope_data();
    void envelope();
    void envelopeCodeInEveryReader_data();
    void envelopeCodeInEveryReader();
    void parseErrorNamesThePlaceNotTheText();
    void readerAgreesWithTheJsonLibrary();
    void matchesAddress_data();
    void matchesAddress();
};

void TestWalletRecords::anyTextKeepsTheNumberForm_data()
{
    // price_usdt is kept as text whatever JSON value arrives: numbers keep their integer or
    // floating form, so 2 stays 2 and 100.0 stays 100.0.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("string") << QByteArray(R"("0.5")") << "0.5";
    QTest::newRow("float") << QByteArray("0.5") << "0.5";
    QTest::newRow("integer") << QByteArray("2") << "2";
    QTest::newRow("float whole") << QByteArray("100.0") << "100.0";
    QTest::newRow("small exponent") << QByteArray("1e-7") << "1e-7";
    // Floating values are written from the double, not copied from the body: 1.5e21 gains a plus
    // and 1E2 becomes 100.0.
    QTest::newRow("large") << QByteArray("1.5e21") << "1.5e+21";
    QTest::newRow("negative") << QByteArray("-0.5") << "-0.5";
    // 2^64 - 1, the largest unsigned value, keeps its digits; one more, in a row below, no longer
    // fits an integer and becomes a double with rounded digits.
    QTest::newRow("huge integer") << QByteArray("18446744073709551615") << "18446744073709551615";
    QTest::newRow("bool") << QByteArray("true") << "true";
    QTest::newRow("non-ASCII") << QByteArray("\"\xe4\xb8\x80\"") << QStringLiteral("一");
    // An integer has no negative zero, while the double -0.0 keeps its sign.
    QTest::newRow("minus zero integer") << QByteArray("-0") << "0";
    QTest::newRow("minus zero float") << QByteArray("-0.0") << "-0.0";
    QTest::newRow("upper-case exponent") << QByteArray("1E2") << "100.0";
    QTest::newRow("exponent with plus") << QByteArray("2.5e+3") << "2500.0";
    // A number too small for a double becomes zero; one too large makes the body unreadable, as
    // the overflow row of envelope_data shows.
    QTest::newRow("underflow") << QByteArray("1e-400") << "0.0";
    QTest::newRow("negative underflow") << QByteArray("-1e-400") << "-0.0";
    QTest::newRow("smallest 64-bit integer") << QByteArray("-9223372036854775808") << "-9223372036854775808";
    QTest::newRow("below 64 bits") << QByteArray("-9223372036854775809") << "-9223372036854776000.0";
    QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551616") << "18446744073709552000.0";
    // The last value wins but stands where the key first appeared. Nested values are kept as
    // compact JSON, so 2.50 is rewritten as 2.5 and the NUL stays an escape.
    QTest::newRow("duplicate key keeps its first place")
        << QByteArray(R"({"a":1,"b":2.50,"a":[true,null,"\u0000"]})") << R"({"a":[true,null,"\u0000"],"b":2.5})";
}

void TestWalletRecords::anyTextKeepsTheNumberForm()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    const QByteArray body = "{\"symbol\":\"ORVA\",\"price_usdt\":" + json + "}";
    QCOMPARE(PriceItem::fromJson(WalletJson::parseBody(body)).priceUsdt, std::optional<QString>(text));
}

// Each row makes its whole answer unreadable (an UnexpectedFailure in the repository).
void TestWalletRecords::unreadableAnswers_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QByteArray>("data");
    // unreadableAnswers switches on these positions as bare numbers, Balance being 0 and Addresses
    // falling to the default, so a new entry must keep both lists in step.
    enum { Balance, Tokens, Networks, History, Deposit, Fee, Addresses };
    QTest::newRow("balance as number") << int(Balance)
                                       << QByteArray(R"({"balances":[{"token":"USDT","balance":12.5}]})");
    QTest::newRow("total as number") << int(Balance) << QByteArray(R"({"total_assets_usdt":1})");
    QTest::newRow("balances not a list") << int(Balance) << QByteArray(R"({"balances":{}})");
    QTest::newRow("balance row not an object") << int(Balance) << QByteArray(R"({"balances":["USDT"]})");
    // Decimals must be written as an integer: 6 is read, while 6.0 and "6" are not.
    QTest::newRow("decimals 6.0") << int(Tokens) << QByteArray(R"({"tokens":[{"decimals":6.0}]})");
    QTest::newRow("decimals \"6\"") << int(Tokens) << QByteArray(R"({"tokens":[{"decimals":"6"}]})");
    // This is about 1e20, past 2^64 at about 1.8e19, so the parser yields a double, which is not
    // taken as decimals.
    QTest::newRow("decimals beyond 64 bits")
        << int(Tokens) << QByteArray(R"({"tokens":[{"decimals":99999999999999999999}]})");
    QTest::newRow("flag as text") << int(Tokens) << QByteArray(R"({"tokens":[{"deposit_enabled":"true"}]})");
    // A wrong kind two lists deep refuses the whole answer; the row is not skipped.
    QTest::newRow("network fee object ok, network number")
        << int(Tokens) << QByteArray(R"({"tokens":[{"networks":[{"network":1}]}]})");
    QTest::newRow("regex as number") << int(Networks) << QByteArray(R"({"networks":[{"address_regex":5}]})");
    QTest::newRow("confirmations 12.0") << int(Networks) << QByteArray(R"({"networks":[{"confirmations":12.0}]})");
    // A usable "from" does not rescue the row: from_address of the wrong kind is an error, while a
    // missing or null one falls back.
    QTest::newRow("from_address number") << int(History) << QByteArray(R"({"list":[{"from_address":5,"from":"A"}]})");
    QTest::newRow("total as text") << int(History) << QByteArray(R"({"list":[],"total":"20"})");
    QTest::newRow("deposit confirmations text")
        << int(Deposit) << QByteArray(R"({"address":"T1","confirmations":"12"})");
    QTest::newRow("deposit network number") << int(Deposit) << QByteArray(R"({"address":"T1","network":1})");
    QTest::newRow("fee level text") << int(Fee) << QByteArray(R"({"fee_amount":"1","slow":"1"})");
    QTest::newRow("fee level token number") << int(Fee) << QByteArray(R"({"fee_amount":"1","fast":{"fee_token":1}})");
    QTest::newRow("address id text") << int(Addresses) << QByteArray(R"({"addresses":[{"id":"7"}]})");
    QTest::newRow("address label number") << int(Addresses) << QByteArray(R"({"addresses":[{"id":7,"label":1}]})");
    QTest::newRow("data is a list") << int(Balance) << QByteArray("[]");
    QTest::newRow("data is text") << int(Balance) << QByteArray(R"("x")");
}

void TestWalletRecords::unreadableAnswers()
{
    QFETCH(int, record);
    QFETCH(QByteArray, data);
    const char *d = data.constData();
    std::optional<QString> error;
    switch (record) {
    case 0:
        error = readError(d, &BalanceResponse::fromJson);
        break;
    case 1:
        error = readError(d, &TokensResponse::fromJson);
        break;
    case 2:
        error = readError(d, &NetworksResponse::fromJson);
        break;
    case 3:
        error = readError(d, &TransactionsResponse::fromJson);
        break;
    case 4:
        error = readError(d, &DepositInfoResponse::fromJson);
        break;
    case 5:
        error = readError(d, &EstimateFeeResponse::fromJson);
        break;
    default:
        error = readError(d, &AddressListResponse::fromJson);
        break;
    }
    QVERIFY2(error.has_value(), data.constData());
    QVERIFY(!error->isEmpty());
}

void TestWalletRecords::listsDefaultToEmptyAndLookupsMatch()
{
    // A missing list and a null one both read as empty, so callers can loop without a check.
    QVERIFY(BalanceResponse::fromJson(parse("{}")).balances.isEmpty());
    QVERIFY(PricesResponse::fromJson(parse(R"({"prices":null})")).prices.isEmpty());
    QVERIFY(TokensResponse::fromJson(parse("{}")).tokens.isEmpty());
    QVERIFY(NetworksResponse::fromJson(parse("{}")).networks.isEmpty());
    QVERIFY(!PricesResponse().getPrice(QStringLiteral("ORVA")));

    const auto balance = BalanceResponse::fromJson(parse(
        R"({"balances":[{"name":"no symbol"},{"token":"usdt","available":"1"},{"token":"USDT","available":"2"}]})"));
    // getToken ignores case and returns the first match: usdt with 1 wins over the exact USDT with
    // 2, and the row without a token is passed over.
    QCOMPARE(balance.getToken(QStringLiteral("USDT"))->available, std::optional<QString>(QStringLiteral("1")));
    QVERIFY(!balance.getToken(QStringLiteral("ORVA")));

    const auto token = PaymentToken::fromJson(parse(
        R"({"symbol":"USDT","decimals":6,"networks":[{"network":"tron","withdraw_fee":1,"min_withdraw":1e-7}]})"));
    QCOMPARE(token.decimals, std::optional<qint64>(6));
    // Network names, unlike token symbols, are matched with case, so TRON does not find tron.
    QVERIFY(!token.getNetworkInfo(QStringLiteral("TRON")));
    QVERIFY(!token.getNetworkInfo(QString()));
    // Numbers sent for text fields arrive as text, 1e-7 keeping its exponent and 1 gaining no .0.
    QCOMPARE(token.getNetworkInfo(QStringLiteral("tron"))->minWithdraw, std::optional<QString>(QStringLiteral("1e-7")));
    QCOMPARE(token.getNetworkInfo(QStringLiteral("tron"))->withdrawFee, std::optional<QString>(QStringLiteral("1")));
    QVERIFY(!token.isActive.has_value()); // an absent flag is neither true nor false

    // An 18-decimal balance keeps every digit.
    const auto eth =
        BalanceResponse::fromJson(parse(R"({"balances":[{"token":"ETH","available":"0.123456789012345678"}]})"));
    QCOMPARE(money::Decimal::parseOr0(eth.getToken(QStringLiteral("eth"))->available).toString(),
             QStringLiteral("0.123456789012345678"));

    const auto page = TransactionsResponse::fromJson(parse(R"({"list":[{"id":42,"amount":-0.5}],"page":1})"));
    // A missing total stays unset and is not reported as 0, which would mean no entries.
    QCOMPARE(page.total, std::nullopt);
    QCOMPARE(page.list[0].id, std::optional<QString>(QStringLiteral("42")));
    QCOMPARE(page.list[0].amount, std::optional<QString>(QStringLiteral("-0.5")));
}

void TestWalletRecords::transactionSenderFallback()
{
    auto from = [](const char *json) { return TransactionItem::fromJson(parse(json)).fromAddress; };
    // The sender's address comes from the first of these keys that has a value, with from ahead of
    // sender; a null counts as missing.
    QCOMPARE(from(R"({"from":"A","sender":"B"})"), std::optional<QString>(QStringLiteral("A")));
    QCOMPARE(from(R"({"from_address":null,"from":"A"})"), std::optional<QString>(QStringLiteral("A")));
    QCOMPARE(from(R"({"sender":"B"})"), std::optional<QString>(QStringLiteral("B")));
    QCOMPARE(from(R"({})"), std::nullopt);
    const auto tx = TransactionItem::fromJson(parse(R"({"from":"A"})"));
    const WJson j = tx.toJson();
    // Whatever key supplied it, the address is written back as from_address, so reading the
    // written form again needs no fallback.
    QCOMPARE(QString::fromStdString(j["from_address"].get<std::string>()), QStringLiteral("A"));
    QVERIFY(!j.contains("from"));
}

void TestWalletRecords::feeLevelsAreCheckedAndDropped()
{
    const auto plain = EstimateFeeResponse::fromJson(parse(R"({"fee_amount":1.5,"fee_token":"USDT"})"));
    QCOMPARE(plain.feeAmount, std::optional<QString>(QStringLiteral("1.5")));
    const auto levels = EstimateFeeResponse::fromJson(
        parse(R"({"fee_amount":"3.5","fee_token":"USDT","slow":{"fee_amount":2.8},"fast":null})"));
    // The 2.8 of the slow level does not replace the top-level 3.5, and a null level is accepted.
    QCOMPARE(levels.feeAmount, std::optional<QString>(QStringLiteral("3.5")));
}

void TestWalletRecords::toJsonKeepsKeyOrder()
{
    // The body lists page_size first; the writer uses its own fixed order and writes unset fields
    // as null, so the text does not depend on the order received.
    const auto tx =
        TransactionsResponse::fromJson(parse(R"({"page_size":20,"page":1,"list":[{"created_at":"t","id":"1"}]})"));
    QCOMPARE(
        QString::fromStdString(tx.toJson().dump()),
        QStringLiteral(R"({"list":[{"id":"1","type":null,"status":null,"amount":null,"currency":null,"token":null,)"
                       R"("from_address":null,"to_address":null,"tx_hash":null,"network":null,"explorer_url":null,)"
                       R"("exchange_rate":null,"created_at":"t"}],"total":null,"page":1,"page_size":20})"));
    // Filled by position: address, label, network, token. The unset label is written as null.
    const AddressRequest request{QStringLiteral("T1"), std::nullopt, QStringLiteral("tron"), QStringLiteral("USDT")};
    QCOMPARE(QString::fromStdString(request.toJson().dump()),
             QStringLiteral(R"({"address":"T1","label":null,"network":"tron","token":"USDT"})"));
    const auto balance = BalanceResponse::fromJson(parse(R"({"total_assets_usdt":"1","balances":[{"decimals":2}]})"));
    QCOMPARE(QString::fromStdString(balance.toJson().dump()),
             QStringLiteral(R"({"balances":[{"token":null,"name":null,"balance":null,"frozen":null,"available":null,)"
                            R"("value_usdt":null,"decimals":2}],"total_assets_usdt":"1"})"));
}

void TestWalletRecords::withdrawBody()
{
    // The last field, the expected fee, is unset and leaves its key out altogether, unlike the
    // null in AddressRequest. The quote in the address must come out escaped, and the whole amount
    // 10 is written as the number 10.0.
    WithdrawRequest r{QStringLiteral("T\"1"), money::Decimal(10),     QStringLiteral("123456"),
                      QStringLiteral("tron"), QStringLiteral("USDT"), std::nullopt};
    QCOMPARE(r.toJson(),
             QByteArray(R"({"address":"T\"1","amount":10.0,"code":"123456","network":"tron","token":"USDT"})"));
    // Written as the JSON number 1e-7, the exponent form that toNumberText uses below 1e-6.
    r.amount = money::Decimal::parseOr0(QStringLiteral("0.0000001"));
    r.expectedFee = QStringLiteral("1");
    QCOMPARE(
        r.toJson(),
        QByteArray(
            R"({"address":"T\"1","amount":1e-7,"code":"123456","network":"tron","token":"USDT","expected_fee":"1"})"));
    QVERIFY(WalletJson::parseBody(r.toJson()).is_object());
}

void TestWalletRecords::envelope_data()
{
    // For a row that is not readable the code, message and data columns are placeholders: the
    // reader throws before they are compared.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("hasData");
    QTest::addColumn<bool>("readable");
    // An empty, blank or null body is no error; it gives the code -1, as does an object without a
    // code.
    QTest::newRow("empty body") << QByteArray() << -1 << "" << false << true;
    QTest::newRow("blank body") << QByteArray(" \n") << -1 << "" << false << true;
    QTest::newRow("no code") << QByteArray(R"({"message":"m"})") << -1 << "m" << false << true;
    QTest::newRow("code 0 no data") << QByteArray(R"({"code":0})") << 0 << "" << false << true;
    QTest::newRow("data null") << QByteArray(R"({"code":0,"message":"ok","data":null})") << 0 << "ok" << false << true;
    QTest::newRow("with data") << QByteArray(R"({"code":0,"data":{}})") << 0 << "" << true << true;
    QTest::newRow("fractional code") << QByteArray(R"({"code":3002.9,"data":null})") << 0 << "" << false << false;
    QTest::newRow("code as text") << QByteArray(R"({"code":"0"})") << 0 << "" << false << false;
    QTest::newRow("message number") << QByteArray(R"({"code":0,"message":1})") << 0 << "" << false << false;
    // Data of the wrong kind makes the answer unreadable even beside an error code.
    QTest::newRow("data a list with error code")
        << QByteArray(R"({"code":3002,"data":[]})") << 0 << "" << false << false;
    QTest::newRow("not JSON") << QByteArray("<html>") << 0 << "" << false << false;
    QTest::newRow("NaN") << QByteArray(R"({"code":NaN})") << 0 << "" << false << false;
    // A number past the double range, even deep in the data, makes the body unreadable and does
    // not become infinity.
    QTest::newRow("overflow") << QByteArray(R"({"code":0,"data":{"prices":[{"price_usdt":1e999}]}})") << 0 << ""
                              << false << false;
    QTest::newRow("bad UTF-8") << QByteArray("{\"code\":0,\"message\":\"\xff\"}") << 0 << "" << false << false;
    QTest::newRow("body an array") << QByteArray("[1]") << 0 << "" << false << false;
    // The nesting limit refuses this after 256 levels, so a hundred thousand brackets cannot
    // exhaust the stack.
    QTest::newRow("deep nesting") << QByteArray(R"({"code":0,"data":)" + QByteArray(100000, '[')) << 0 << "" << false
                                  << false;
    QTest::newRow("trailing text") << QByteArray(R"({"code":0} x)") << 0 << "" << false << false;
    QTest::newRow("leading zero") << QByteArray(R"({"code":01})") << 0 << "" << false << false;
    QTest::newRow("point without digits") << QByteArray(R"({"code":1.})") << 0 << "" << false << false;
    QTest::newRow("lone surrogate") << QByteArray(R"({"code":0,"message":"\ud800"})") << 0 << "" << false << false;
    QTest::newRow("raw control character")
        << QByteArray("{\"code\":0,\"message\":\"a\tb\"}") << 0 << "" << false << false;
    QTest::newRow("escapes") << QByteArray(R"({"code":0,"message":"\u00e9\ud83d\ude00\n\"\/"})") << 0
                             << QStringLiteral("é\U0001F600\n\"/") << false << true;
    QTest::newRow("duplicate key, last wins") << QByteArray(R"({"code":1,"code":2})") << 2 << "" << false << true;
    QTest::newRow("null body") << QByteArray("null") << -1 << "" << false << true;
    // 3e3 is a double by its form, but whole, so it is taken as 3000; 3002.9 above is not.
    QTest::newRow("exponent code") << QByteArray(R"({"code":3e3})") << 3000 << "" << false << true;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\"code\":0}") << 0 << "" << false << false;
    QTest::newRow("form feed blank") << QByteArray("\f{\"code\":0}") << 0 << "" << false << false;
    QTest::newRow("comment") << QByteArray(R"({"code":0 /* c */})") << 0 << "" << false << false;
    QTest::newRow("trailing comma") << QByteArray(R"({"code":0,})") << 0 << "" << false << false;
    QTest::newRow("single quotes") << QByteArray("{'code':0}") << 0 << "" << false << false;
    // 256 levels of arrays and objects are read, one more is refused.
    QTest::newRow("nesting at the limit")
        << QByteArray(R"({"code":0,"x":)" + QByteArray(255, '[') + QByteArray(255, ']') + "}") << 0 << "" << false
        << true;
    // The outer object is the first level, so 255 arrays inside it reach 256, and the 256 arrays
    // here make 257.
    QTest::newRow("nesting past the limit")
        << QByteArray(R"({"code":0,"x":)" + QByteArray(256, '[') + QByteArray(256, ']') + "}") << 0 << "" << false
        << false;
    QTest::newRow("four-byte UTF-8") << QByteArray("{\"code\":0,\"message\":\"\xf0\x9f\x98\x80\"}") << 0
                                     << QStringLiteral("\U0001F600") << false << true;
    // The text must keep its NUL and the b after it; a conversion through a zero-ended string
    // would stop at a.
    QTest::newRow("escaped NUL") << QByteArray(R"({"code":0,"message":"a\u0000b"})") << 0
                                 << QStringLiteral("a") + QChar(0) + u'b' << false << true;
    // C0 AF is the slash spread over two bytes, a form UTF-8 forbids because a character has one
    // valid encoding.
    QTest::newRow("overlong UTF-8") << QByteArray("{\"code\":0,\"message\":\"\xc0\xaf\"}") << 0 << "" << false << false;
    QTest::newRow("UTF-8 surrogate") << QByteArray("{\"code\":0,\"message\":\"\xed\xa0\x80\"}") << 0 << "" << false
                                     << false;
    QTest::newRow("UTF-8 beyond U+10FFFF")
        << QByteArray("{\"code\":0,\"message\":\"\xf4\x90\x80\x80\"}") << 0 << "" << false << false;
    QTest::newRow("cut UTF-8") << QByteArray("{\"code\":0,\"message\":\"\xe4\xb8\"}") << 0 << "" << false << false;
    QTest::newRow("UTF-8 outside a string") << QByteArray("{\"code\":0\xc2\xa0}") << 0 << "" << false << false;
}

void TestWalletRecords::envelope()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, hasData);
    QFETCH(bool, readable);
    try {
        // Each row is checked whichever way it ends: a body that is read needs readable true, and
        // a throw needs it false.
        const auto r = ApiResponse<PricesResponse>::fromBody(body, &PricesResponse::fromJson);
        QVERIFY(readable);
        QCOMPARE(r.code, code);
        QCOMPARE(r.message, message);
        QCOMPARE(r.data.has_value(), hasData);
    } catch (const JsonReadError &) {
        QVERIFY(!readable);
    }
}

// Every reader of the service's envelope takes the code by one rule: a whole number within 64 bits
// (also written 0.0 or 1e3) is the code; a fraction is unreadable, never cut to a whole code (0.5
// would read as success). An error answer whose code is unreadable falls back to its HTTP status.
void TestWalletRecords::envelopeCodeInEveryReader_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("value");
    QTest::newRow("0") << QByteArray("0") << true << qint64(0);
    QTest::newRow("0.0") << QByteArray("0.0") << true << qint64(0);
    QTest::newRow("-0.0") << QByteArray("-0.0") << true << qint64(0);
    QTest::newRow("exponent") << QByteArray("3e3") << true << qint64(3000);
    QTest::newRow("negative") << QByteArray("-1") << true << qint64(-1);
    // 2^32 must not be cut to its low 32 bits, which are 0 and would read as success.
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << true << qint64(4294967296);
    QTest::newRow("0.5") << QByteArray("0.5") << false << qint64(0);
    QTest::newRow("0.99") << QByteArray("0.99") << false << qint64(0);
    QTest::newRow("-0.5") << QByteArray("-0.5") << false << qint64(0);
    // Tiny but not whole: turning it into an integer would give 0, which means success.
    QTest::newRow("1e-300") << QByteArray("1e-300") << false << qint64(0);
    QTest::newRow("2.5e0") << QByteArray("2.5e0") << false << qint64(0);
    QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551615") << false << qint64(0);
    QTest::newRow("huge") << QByteArray("1e300") << false << qint64(0);
}

void TestWalletRecords::envelopeCodeInEveryReader()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, readable);
    QFETCH(qint64, value);
    const QByteArray body = R"({"code":)" + code + R"(,"message":"m"})";
    // Brings readers with different result types down to one form, the code or nothing, so that
    // they are compared with the same expectation.
    const auto read = [&](const auto &reader) -> std::optional<qint64> {
        try {
            return reader().code;
        } catch (const JsonReadError &) {
            return std::nullopt;
        }
    };
    const std::optional<qint64> expected = readable ? std::optional<qint64>(value) : std::nullopt;
    QCOMPARE(read([&] { return ApiResponse<NoData>::fromBody(body); }), expected);
    QCOMPARE(read([&] { return ApiResponse<PricesResponse>::fromBody(body, &PricesResponse::fromJson); }), expected);
    // This reader starts from an object built by Qt's own JSON parser, not from a WJsonIn tree,
    // and the same rule must hold there.
    QCOMPARE(read([&] { return ApiResponse<NoData>::fromJson(QJsonDocument::fromJson(body).object(), &ignoreData); }),
             expected);

    // The same body now arrives with HTTP status 409, and the failure must carry the code from the
    // body or, failing that, the status.
    HttpResponse response;
    response.status = 409;
    response.body = body;
    HttpError error;
    error.kind = HttpError::Kind::BadResponse;
    error.response = response;
    const Failure failure = failureFromDio(error);
    // Failure is expected to hold an int: 4294967296 is a readable code but does not fit, so 409
    // is expected there, as for an unreadable one.
    const bool fitsInt =
        readable && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    QCOMPARE(failure.code, std::optional<int>(fitsInt ? int(value) : 409));
}

// The error text may be logged: it says where and why, and never repeats the answer's text.
void TestWalletRecords::parseErrorNamesThePlaceNotTheText()
{
    try {
        (void)WalletJson::parseBody(QByteArray("{\"code\":0,\"address\":\"T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb\xff\"}"));
        QFAIL("read a string with invalid UTF-8");
    } catch (const JsonReadError &e) {
        // Columns count from 1: 21 bytes up to the opening quote and 34 of the address, so the bad
        // byte is the 56th.
        QVERIFY2(e.text().contains(QLatin1String("column 56")), qPrintable(e.text()));
        QVERIFY2(!e.text().contains(QLatin1String("T9yD14")), qPrintable(e.text()));
    }
}

// The reader is our own for speed; the JSON library's strict reader is the reference for what a
// valid answer is and what it holds. Bodies mutated from a few seeds (cut, spliced with tricky
// numbers, escapes and UTF-8, bytes flipped) must be accepted by both or refused by both, and read
// alike. Left out: a leading byte order mark (we refuse it, the library skips it) and nesting past
// our limit, which these bodies do not reach.
void TestWalletRecords::readerAgreesWithTheJsonLibrary()
{
    const QList<QByteArray> seeds = {
        R"({"code":0,"data":{"tokens":[{"symbol":"USDT","decimals":6,"price_usdt":1.0,"networks":[{"network":"tron",)"
        R"("withdraw_fee":"1.5","min_withdraw":0.005}]}]}})",
        R"({"a":[1,-2,3.5,1e5,"x\u00e9\ud83d\ude00\n",true,false,null,{"b":{}}],"a":0,"c":"\u0000"})",
        R"([0, -0, 0.0, -0.0, 12345678901234567890, 1E-2, 5e+3, "\/\b\f\r\t"])",
        "[\"\xe4\xb8\x80\"]",
    };
    // Fragments at the edges of the grammar and of the number ranges: the limits of signed and
    // unsigned 64 bits, of doubles and denormals, broken literals and escapes, and malformed
    // UTF-8. The last one is built by length, since a zero-ended literal would be empty.
    static const QByteArray pieces[] = {"1e999",
                                        "1e-400",
                                        "-1e-400",
                                        "2.4e-324",
                                        "4.9e-324",
                                        "1.7976931348623157e308",
                                        "1.8e308",
                                        "1e308",
                                        "0.0000000000000000000000000000001e-300",
                                        "100000000000000000000000e-500",
                                        "18446744073709551615",
                                        "18446744073709551616",
                                        "-9223372036854775808",
                                        "-9223372036854775809",
                                        "9223372036854775808",
                                        "-0",
                                        "00",
                                        "0.",
                                        ".5",
                                        "-",
                                        "1e",
                                        "1E+",
                                        "NaN",
                                        "Infinity",
                                        "true",
                                        "fals",
                                        "nul",
                                        "\\u",
                                        "\\ud800",
                                        "\\udc00",
                                        "\\ud83d\\ude00",
                                        "\\x",
                                        "\"",
                                        ",",
                                        ":",
                                        "[]",
                                        "{}",
                                        "\t",
                                        "\f",
                                        "\r\n",
                                        "\xff",
                                        "\xc0\xaf",
                                        "\xed\xa0\x80",
                                        "\xf4\x90\x80\x80",
                                        "\xf0\x9f\x98\x80",
                                        "\xe4\xb8",
                                        QByteArray(1, '\0')};
    // The fixed seed gives the same bodies in each run, so a failure can be reproduced.
    QRandomGenerator rng(20261218);
    int accepted = 0;
    for (int run = 0; run < 30000; ++run) {
        QByteArray body = seeds[rng.bounded(int(seeds.size()))];
        // One to three edits per body. The loop ends early once a cut or removal has emptied it,
        // as no position is left to draw.
        for (int e = 1 + int(rng.bounded(3)); e > 0 && !body.isEmpty(); --e) {
            const int at = int(rng.bounded(body.size()));
            switch (rng.bounded(4)) {
            case 0:
                body[at] = char(rng.bounded(256));
                break;
            case 1:
                body.remove(at, 1 + int(rng.bounded(6)));
                break;
            case 2:
                body.insert(at, pieces[rng.bounded(int(std::size(pieces)))]);
                break;
            default:
                body.truncate(at);
            }
        }
        if (body.startsWith("\xEF\xBB\xBF"))
            continue;
        std::optional<WJsonIn> ours;
        std::optional<nlohmann::ordered_json> theirs;
        try {
            // The view carries its length, so inserted NUL bytes reach the parser and do not end
            // the text.
            ours = WJsonIn::parse(std::string_view(body.constData(), size_t(body.size())));
        } catch (const JsonReadError &) {
        }
        try {
            theirs = nlohmann::ordered_json::parse(body.constBegin(), body.constEnd());
        } catch (const nlohmann::json::exception &) {
        }
        // An exception leaves its optional empty, so equal has_value means both accepted or both
        // refused. The body is percent-encoded for the message because it may hold unprintable
        // bytes.
        QVERIFY2(ours.has_value() == theirs.has_value(), body.toPercentEncoding("{}[],:\"").constData());
        if (ours) {
            QVERIFY2(sameAsLibrary(*ours, *theirs), body.toPercentEncoding("{}[],:\"").constData());
            ++accepted;
        }
    }
    // Both outcomes must be well represented for the comparison to mean something.
    QVERIFY2(accepted > 1000 && accepted < 29000, qPrintable(QString::number(accepted)));
}

void TestWalletRecords::matchesAddress_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("matches");
    const QString tron = QStringLiteral("^T[1-9A-HJ-NP-Za-km-z]{33}$");
    const QString valid = QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE");
    QTest::newRow("anchored valid") << tron << valid << true;
    QTest::newRow("anchored trailing space") << tron << valid + u' ' << false;
    // In the regex engine a plain $ also matches before a final newline, so the pattern alone
    // would let this address through.
    QTest::newRow("anchored trailing newline") << tron << valid + u'\n' << false;
    QTest::newRow("unanchored contains") << "ab"
                                         << "xxabyy" << true;
    QTest::newRow("case-sensitive") << "ab"
                                    << "AB" << false;
    // A pattern that does not compile matches nothing, like the empty one in the next row, which
    // as a regex would match any text.
    QTest::newRow("unclosed bracket") << "[a-"
                                      << "a" << false;
    QTest::newRow("empty pattern") << ""
                                   << "a" << false;
    // The first 256 letters would match, so cutting the address would give a wrong yes; longer
    // ones are refused whole.
    QTest::newRow("over 256 never cut") << "^a+$" << QString(257, u'a') << false;
    QTest::newRow("256 ok") << "^a+$" << QString(256, u'a') << true;
    // The nested plus can split a run of n letters in 2^(n-1) ways, and with no match at the ! a
    // backtracking search tries them: for 60 letters it would not end in practice.
    QTest::newRow("runaway search") << "(a+)+$" << QString(60, u'a') + u'!' << false;
    // The same pattern both ways: the short address matches at once; the longer one costs more steps
    // than a keystroke's search may take (though far fewer than the engine's own limit, under which
    // it matches), so it counts as no match instead of stalling the address field.
    QTest::newRow("within the search budget") << "(a+)+c|^a+!$" << QStringLiteral("aaaa!") << true;
    // The first alternative fails after trying the splits of the run, 8 for 4 letters and 32768
    // for 16; the second one would then match.
    QTest::newRow("over the search budget") << "(a+)+c|^a+!$" << QString(16, u'a') + u'!' << false;
    QTest::newRow("non-ASCII") << "^0x[0-9a-f]+$" << QStringLiteral("0x12\u0661") << false;
}

void TestWalletRecords::matchesAddress()
{
    QFETCH(QString, pattern);
    QFETCH(QString, address);
    QFETCH(bool, matches);
    NetworkInfo n;
    n.addressRegex = pattern;
    QCOMPARE(n.matchesAddress(address), matches);
    QCOMPARE(n.matchesAddress(address), matches); // the compiled pattern is reused
    // With no pattern set the answer is false, so an address is not accepted for lack of a rule.
    QVERIFY(!NetworkInfo().matchesAddress(address));
}

QTEST_GUILESS_MAIN(TestWalletRecords)
#include "tst_wallet_records.moc"
