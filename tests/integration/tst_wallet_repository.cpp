/*
 * Runs the wallet repository and the two cubits above it against a scripted HTTP service, so
 * requests, answer parsing and published state are tested together over a real connection. A test
 * builds its own fixture, registers replies by method and path, waits for the returned future, and
 * then checks the result, the requests the service recorded, or the cubit's state. A later
 * registration for a path replaces the earlier one, which lets a test start from the demo wallet
 * and break one endpoint at a time. The token registry and the analytics service are shared with
 * the repository, so its side effects on them can be read directly.
 */
#include "core/analytics/analytics_service.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/wallet/address_book/address_book_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_repository.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using Reply = FakeService::Reply;
using money::Decimal;

void installWalletHappyPath(FakeService &service);

namespace {

// Members are destroyed in reverse order, so the repository handle and the API go before the HTTP
// client, and the service goes last. Tests declare their cubits after the fixture for the same
// reason: a cubit is gone before anything it was built on. Keep the service first when adding
// members.
struct Fixture {
    FakeService service;
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<WalletApi> api;
    std::shared_ptr<TokenRegistry> registry = std::make_shared<TokenRegistry>(nullptr);
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
    std::shared_ptr<WalletRepository> repository;

    // Without the demo wallet, the test itself supplies the wallet replies it relies on. The
    // service has to be started before the client is built, because the client takes its base URL
    // at construction.
    explicit Fixture(bool demoWallet = false)
    {
        if (demoWallet) {
            installHappyPath(service);
        }
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        api = std::make_shared<WalletApi>(*client);
        repository = std::make_shared<WalletRepository>(api, registry, analytics);
    }

    // Requests a withdrawal code and reads it from the service's own state, where it is stored
    // under purpose and email joined by a bar, so no mailbox is involved. A failed request gives
    // an empty string, which is why callers that depend on the code check that it is not empty.
    QString emailWithdrawCode(const QJsonObject &metadata)
    {
        const auto r = await(client->post(QStringLiteral("/auth/send-code"),
                                          QJsonObject{{QStringLiteral("email"), QStringLiteral("demo@orva.test")},
                                                      {QStringLiteral("purpose"), QStringLiteral("withdraw")},
                                                      {QStringLiteral("metadata"), metadata}}));
        if (!r)
            return {};
        return service.state()
            .value(QStringLiteral("auth.codes"))
            .toMap()
            .value(QStringLiteral("withdraw|demo@orva.test"))
            .toString();
    }

    // Asks the service again instead of reading cubit state, so it shows what a withdrawal really
    // left behind. A failed request gives -1, which cannot be mistaken for an emptied balance of
    // 0. The symbol must be present in the balance answer, since its entry is dereferenced without
    // a check.
    Decimal available(const QString &symbol)
    {
        const auto b = await(repository->getBalance());
        return b ? Decimal::parseOr0(b->getToken(symbol)->available) : Decimal(-1);
    }
};

// The details a withdrawal code is bound to. They have to agree with the later withdraw request,
// or the service answers 3027. The amount is text here but a number in that request, so whole
// amounts are written as "10.0", the form in which Decimal(10) is sent.
QJsonObject metadata(const QString &amount, const QString &address, const QString &network, const QString &token)
{
    return QJsonObject{{QStringLiteral("amount"), amount},
                       {QStringLiteral("address"), address},
                       {QStringLiteral("network"), network},
                       {QStringLiteral("token"), token}};
}

// Builds a history page with ids 0 to count-1. An undefined total leaves the key out altogether,
// which is a different answer from a total of 0 and is needed for the row without a total in the
// page-size test.
QJsonObject txPage(int count, QJsonValue total)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{QStringLiteral("id"), i}, {QStringLiteral("amount"), QStringLiteral("1")}});
    QJsonObject page{{QStringLiteral("list"), list}};
    if (!total.isUndefined())
        page.insert(QStringLiteral("total"), total);
    return page;
}

// A balance with a single USDT row. Registered over the demo wallet it replaces the whole answer,
// so ETH and the other demo tokens disappear from the balance too.
QJsonObject balanceData(const QString &available)
{
    return QJsonObject{
        {QStringLiteral("balances"), QJsonArray{QJsonObject{{QStringLiteral("token"), QStringLiteral("USDT")},
                                                            {QStringLiteral("available"), available}}}}};
}

const QString kTron = QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE");

} // namespace

// Qt Test runs the private slots in declaration order and pairs a slot with the one of the same
// name ending in _data. No wallet state passes between tests, because the fixture is local to the
// test function.
class TestWalletRepository : public QObject {
    Q_OBJECT
private slots:
    void requestsAreShapedAsTheServiceExpects();
    void answerRules();
    void tokenListRefillsTheRegistry();
    void withdrawalCodeIsBoundToItsDetails();
    void withdrawalLowersTheBalanceExactly();
    void demoWalletErrorsAreReachable();
    void hasMoreByPageSize_data();
    void hasMoreByPageSize();
    void refreshMergesIntoTheCurrentState();
    void overlappingRefreshesOnlyTheNewestPublishes();
    void resetDropsAnswersUnderWay();
    void refDataLoadsUntilComplete();
    void addressBookCrudReloadsFromTheService();
    void addressBookFailuresAndClosing();
};

void TestWalletRepository::requestsAreShapedAsTheServiceExpects()
{
    Fixture f;
    // These replies carry just enough for the calls to succeed; the test is about what was sent,
    // not what came back.
    f.service.on("GET", QStringLiteral("/wallet/transactions"), Reply::envelope(txPage(0, 0)));
    f.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"), Reply::envelope(QJsonObject()));
    f.service.onPrefix("DELETE", QStringLiteral("/wallet/addresses/"), [](const auto &) { return Reply::envelope(); });
    f.service.onPrefix("GET", QStringLiteral("/wallet/deposit/"),
                       [](const auto &) { return Reply::envelope(QJsonObject()); });
    f.service.on("POST", QStringLiteral("/wallet/withdraw"), Reply::envelope());

    QVERIFY(await(f.repository->getTransactions(1)));
    // The filter's two unset fields must leave no trace in the query: the string expected below
    // ends after the type.
    QVERIFY(await(f.repository->getTransactions(1, {QStringLiteral("USDT"), QStringLiteral("withdraw"), {}, {}})));
    QVERIFY(await(f.repository->estimateWithdrawFee(kTron, QStringLiteral("10"), QStringLiteral("tron"),
                                                    QStringLiteral("USDT"))));
    QVERIFY(await(f.repository->deleteAddress(7)));
    QVERIFY(await(f.repository->getDepositInfo(QStringLiteral("tron"), QStringLiteral("USDT"))));
    (void)await(f.repository->getDepositInfo(QStringLiteral("../addresses?x"), QStringLiteral("USDT")));
    QVERIFY(await(f.repository->withdraw(
        {kTron, Decimal(10), QStringLiteral("123456"), QStringLiteral("tron"), QStringLiteral("USDT"), std::nullopt})));

    // Requests are kept in arrival order, so index 0 is the call without a filter and index 1 the
    // one with token and type.
    const auto history = f.service.requestsTo(QStringLiteral("/wallet/transactions"));
    QCOMPARE(history[0].query.toString(), QStringLiteral("page=1&page_size=20"));
    QCOMPARE(history[1].query.toString(), QStringLiteral("page=1&page_size=20&token=USDT&type=withdraw"));
    // Compared fully decoded, so the check covers names, values and their order but not how
    // characters are escaped.
    const auto fee = f.service.requestsTo(QStringLiteral("/wallet/withdraw/estimate-fee"))[0].query;
    QCOMPARE(fee.toString(QUrl::FullyDecoded), QStringLiteral("network=tron&token=USDT&amount=10&address=") + kTron);
    const auto del = f.service.requestsTo(QStringLiteral("/wallet/addresses/7"));
    QCOMPARE(del.size(), 1);
    QCOMPARE(del[0].method, QByteArray("DELETE"));
    QVERIFY(del[0].body.isEmpty());
    QCOMPARE(f.service.countTo(QStringLiteral("/wallet/deposit/tron/USDT")), 1);
    // A network from a link stays one path segment: it cannot reach another endpoint.
    QCOMPARE(f.service.countTo(QStringLiteral("/wallet/addresses")), 0);
    // Compared as bytes because parsing would make 10 and 10.0 equal. This pins the amount as an
    // unquoted number with a decimal point, and shows that an absent expected fee adds no key.
    QCOMPARE(f.service.requestsTo(QStringLiteral("/wallet/withdraw"))[0].body,
             QByteArray(R"({"address":")" + kTron.toLatin1() +
                        R"(","amount":10.0,"code":"123456","network":"tron","token":"USDT"})"));
    // The withdrawal has to stay the last repository call in this test, because only the latest
    // event is looked at.
    QCOMPARE(f.analytics->lastEvent().name, QStringLiteral("withdraw_success"));
}

// Fixes how an answer is sorted into server, auth, network or unexpected errors, by swapping the
// reply of an endpoint and calling it again.
void TestWalletRepository::answerRules()
{
    Fixture f;
    // Code 0 with null data is still a failure for a call that needs data. The error keeps the
    // service's own code and message, even though that code is 0.
    f.service.on("GET", QStringLiteral("/wallet/balance"), Reply::envelope(QJsonValue::Null, 0, QStringLiteral("odd")));
    auto r = await(f.repository->getBalance());
    QVERIFY(!r && r.error().isServer());
    QCOMPARE(r.error().code, std::optional<int>(0));
    QCOMPARE(r.error().message, std::optional<QString>(QStringLiteral("odd")));

    // A JSON body without a code field is reported as -1, which keeps it apart from the 0 above.
    f.service.on("GET", QStringLiteral("/wallet/balance"),
                 Reply::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("m")}}));
    r = await(f.repository->getBalance());
    QCOMPARE(r.error().code, std::optional<int>(-1));

    // A row of the wrong shape becomes an unexpected error instead of an empty or partial balance,
    // and the message names the field concerned.
    f.service.on("GET", QStringLiteral("/wallet/balance"),
                 Reply::raw(R"({"code":0,"data":{"balances":[{"balance":12.5}]}})"));
    r = await(f.repository->getBalance());
    QVERIFY(!r && r.error().isUnexpected());
    QVERIFY(r.error().message->contains(QStringLiteral("balance")));

    // A 401 counts as an auth error in either place: first as the code inside the body, then as
    // the HTTP status of a body that has no code.
    f.service.on("GET", QStringLiteral("/wallet/balance"), Reply::envelope(QJsonValue::Null, 401));
    QVERIFY(await(f.repository->getBalance()).error().isAuth());
    f.service.on("GET", QStringLiteral("/wallet/balance"), Reply::json(QJsonObject(), 401));
    QVERIFY(await(f.repository->getBalance()).error().isAuth());
    // When the HTTP status is 500 but the body carries a code, the body's code wins, so the caller
    // sees 3001.
    f.service.on("GET", QStringLiteral("/wallet/balance"),
                 Reply::envelope(QJsonValue::Null, 3001, QStringLiteral("x"), 500));
    QCOMPARE(await(f.repository->getBalance()).error().code, std::optional<int>(3001));

    // Withdraw and delete: code 0 alone is success; an empty body is code -1.
    f.service.on("POST", QStringLiteral("/wallet/withdraw"), Reply::json(QJsonObject{{QStringLiteral("code"), 0}}));
    const WithdrawRequest w{kTron, Decimal(1), QStringLiteral("1"), QStringLiteral("tron"), QStringLiteral("USDT"), {}};
    QVERIFY(await(f.repository->withdraw(w)));
    f.service.onPrefix("DELETE", QStringLiteral("/wallet/addresses/"), [](const auto &) { return Reply::raw(""); });
    const auto del = await(f.repository->deleteAddress(3));
    QVERIFY(!del && del.error().isServer());
    QCOMPARE(del.error().code, std::optional<int>(-1));

    // A connection dropped without an answer is a network error, distinct from anything the
    // service says.
    f.service.on("GET", QStringLiteral("/wallet/prices"), Reply::dropped());
    QVERIFY(await(f.repository->getPrices()).error().isNetwork());

    // The analytics hook gets the network the user asked for, not the service's echo.
    f.service.on(
        "POST", QStringLiteral("/wallet/addresses"),
        Reply::envelope(QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("network"), QStringLiteral("bsc")}}));
    QVERIFY(await(
        f.repository->createAddress({kTron, QStringLiteral("x"), QStringLiteral("tron"), QStringLiteral("USDT")})));
    QCOMPARE(f.analytics->lastEvent().params.at(0).second.toString(), QStringLiteral("tron"));
}

void TestWalletRepository::tokenListRefillsTheRegistry()
{
    Fixture f(true);
    QVERIFY(await(f.repository->getPaymentTokens()));
    // The registry was created empty by the fixture, so the 18 decimals can only have come from
    // the token answer.
    QCOMPARE(f.registry->decimals(QStringLiteral("ETH")), std::optional<int>(18));
    // Amounts are cut, not rounded: 1.239 would round to 1.24 but has to show as 1.23.
    QCOMPARE(f.registry->formatAmount(QStringLiteral("ORVA"), QStringLiteral("1.239")), QStringLiteral("1.23"));

    // A failed load must leave the three tokens from the earlier load in place.
    f.service.on("GET", QStringLiteral("/wallet/tokens"), Reply::envelope(QJsonValue::Null, 401));
    QVERIFY(await(f.repository->getPaymentTokens()).error().isAuth());
    QCOMPARE(f.registry->tokens().size(), 3);

    // A successful but empty list is a real answer and does clear the registry, unlike the failure
    // above.
    f.service.on("GET", QStringLiteral("/wallet/tokens"),
                 Reply::envelope(QJsonObject{{QStringLiteral("tokens"), QJsonArray()}}));
    QVERIFY(await(f.repository->getPaymentTokens()));
    QVERIFY(f.registry->tokens().isEmpty());
    // With no entry for the token, formatting falls back to four decimals, again by cutting:
    // 1.23456 gives 1.2345 where rounding would give 1.2346.
    QCOMPARE(f.registry->formatAmount(QStringLiteral("ORVA"), QStringLiteral("1.23456")), QStringLiteral("1.2345"));
}

void TestWalletRepository::withdrawalCodeIsBoundToItsDetails()
{
    Fixture f(true);
    const QString code =
        f.emailWithdrawCode(metadata(QStringLiteral("12.5"), kTron, QStringLiteral("tron"), QStringLiteral("USDT")));
    QVERIFY(!code.isEmpty());
    // The fields are address, amount, code, network, token and expected fee. The last has to match
    // the service's current fee, here 1, or the withdrawal is refused with 3023.
    WithdrawRequest w{
        kTron, Decimal::parseOr0(u"12.5"), code, QStringLiteral("tron"), QStringLiteral("USDT"), QStringLiteral("1")};

    struct Case {
        const char *name;
        std::function<void(WithdrawRequest &)> change;
        int code;
    };
    // Each entry alters one field of the valid request. The network case also departs from the
    // details bound to the code, yet expects 3028 and not 3027, so the service has to check the
    // token and network pair before the binding.
    const QList<Case> cases = {
        {"other amount", [](WithdrawRequest &r) { r.amount = Decimal::parseOr0(u"12.51"); }, 3027},
        {"other address", [](WithdrawRequest &r) { r.address = QStringLiteral("TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSF"); },
         3027},
        {"fee changed", [](WithdrawRequest &r) { r.expectedFee = QStringLiteral("0.9"); }, 3023},
        {"wrong code", [](WithdrawRequest &r) { r.code = QStringLiteral("000000"); }, 3019},
        {"token not on network", [](WithdrawRequest &r) { r.network = QStringLiteral("arbitrum"); }, 3028},
    };
    for (const Case &c : cases) {
        // A fresh copy per case keeps one change from leaking into the next.
        WithdrawRequest changed = w;
        c.change(changed);
        const auto r = await(f.repository->withdraw(changed));
        // Success has to be ruled out before error() is read, and the case name tells which row
        // failed.
        QVERIFY2(!r, c.name);
        QCOMPARE(r.error().code, std::optional<int>(c.code));
    }
    // The untouched request still goes through, so none of the refusals used up the code. The
    // table holds just one wrong code, well short of the five that void it.
    QVERIFY(await(f.repository->withdraw(w)));
    // A code works once.
    QCOMPARE(await(f.repository->withdraw(w)).error().code, std::optional<int>(3019));
}

// Guards the path from balance to request to balance against any detour through floating point: a
// double cannot hold all 18 digits of this amount, and one lost digit would leave a remainder or
// exceed the balance.
void TestWalletRepository::withdrawalLowersTheBalanceExactly()
{
    Fixture f(true);
    // ETH has 18 decimals: the available 0.123456789012345678 minus the 0.0012 fee is the Max.
    const Decimal available = f.available(QStringLiteral("ETH"));
    QCOMPARE(available.toString(), QStringLiteral("0.123456789012345678"));
    const Decimal fee = Decimal::parseOr0(u"0.0012");
    // Worked out, 0.123456789012345678 - 0.0012 = 0.122256789012345678. Adding the fee back has to
    // fit within the balance exactly.
    const Decimal max = available - fee;
    QVERIFY(max + fee <= available);
    // The code is requested with the amount's number text, so its details carry the same digits as
    // the request that follows.
    const QString code = f.emailWithdrawCode(metadata(max.toNumberText(), QStringLiteral("0x") + QString(40, u'a'),
                                                      QStringLiteral("eth"), QStringLiteral("ETH")));
    const auto r =
        await(f.repository->withdraw({QStringLiteral("0x") + QString(40, u'a'), max, code, QStringLiteral("eth"),
                                      QStringLiteral("ETH"), QStringLiteral("0.0012")}));
    // The conditional avoids asking a successful result for its error.
    QVERIFY2(r, qPrintable(r ? QString() : r.error().toString()));
    // Exactly zero is expected: the amount and the fee are both taken off. A failed balance
    // request would give -1 and not pass.
    QCOMPARE(f.available(QStringLiteral("ETH")), Decimal());
    const auto history =
        await(f.repository->getTransactions(1, {QStringLiteral("ETH"), QStringLiteral("withdraw"), {}, {}}));
    // The history shows the withdrawal as a negative amount without the fee. The size of 1 also
    // shows that the token and type filter was applied.
    QCOMPARE(history->list.size(), 1);
    QCOMPARE(history->list[0].amount, std::optional<QString>((-max).toString()));
}

// Checks that the refusals of the demo wallet can be provoked through the repository with plain
// input, and that they arrive with their own codes.
void TestWalletRepository::demoWalletErrorsAreReachable()
{
    Fixture f(true);
    // Fetches a matching code for each attempt, so a refusal is about the amount or the token and
    // not about the code.
    auto withdraw = [&](const QString &amount, const QString &token = QStringLiteral("USDT")) {
        const QString code = f.emailWithdrawCode(metadata(amount, kTron, QStringLiteral("tron"), token));
        return await(f.repository->withdraw(
            {kTron, Decimal::parseOr0(amount), code, QStringLiteral("tron"), token, std::nullopt}));
    };
    // The demo wallet holds 1225.5 USDT, so 5000 exceeds the balance, while 1 is covered and is
    // refused for a different reason.
    QCOMPARE(withdraw(QStringLiteral("5000.0")).error().code, std::optional<int>(3002));
    QCOMPARE(withdraw(QStringLiteral("1.0")).error().code, std::optional<int>(3003));
    // The order matters, because this success sets up the next refusal. Over 200 USDT remain,
    // enough for 10, and so the answer is 3005 and not the 3002 of a short balance.
    QVERIFY(withdraw(QStringLiteral("1000.0")));
    QCOMPARE(withdraw(QStringLiteral("10.0")).error().code, std::optional<int>(3005));

    // Five wrong codes void the code.
    const QString code =
        f.emailWithdrawCode(metadata(QStringLiteral("10.0"), kTron, QStringLiteral("tron"), QStringLiteral("USDT")));
    // Overwritten on every pass, so it ends up holding the fifth answer. A single wrong code gives
    // 3019; the change to 3020 is what shows that the limit was reached.
    std::optional<int> last;
    for (int i = 0; i < 5; ++i)
        last =
            await(f.repository->withdraw(
                      {kTron, Decimal(10), QStringLiteral("bad"), QStringLiteral("tron"), QStringLiteral("USDT"), {}}))
                .error()
                .code;
    QCOMPARE(last, std::optional<int>(3020));
    QVERIFY(!code.isEmpty());

    // The two refusals differ: 3029 for this pair and 3028 for the next, the same code a
    // withdrawal gets for a token that is not on the network.
    QCOMPARE(await(f.repository->getDepositInfo(QStringLiteral("bsc"), QStringLiteral("ORVA"))).error().code,
             std::optional<int>(3029));
    QCOMPARE(await(f.repository->getDepositInfo(QStringLiteral("tron"), QStringLiteral("ETH"))).error().code,
             std::optional<int>(3028));
    const auto deposit = await(f.repository->getDepositInfo(QStringLiteral("eth"), QStringLiteral("USDT")));
    QVERIFY(deposit && deposit->address);
    const auto fee = await(
        f.repository->estimateWithdrawFee(kTron, QStringLiteral("10"), QStringLiteral("eth"), QStringLiteral("USDT")));
    // The fee depends on the network: 3.5 for USDT on eth, against the 1 accepted for tron in the
    // code-binding test.
    QCOMPARE(fee->feeAmount, std::optional<QString>(QStringLiteral("3.5")));
    QCOMPARE(await(f.repository->updateAddress(999, {})).error().code, std::optional<int>(3024));
    QCOMPARE(await(f.repository->createAddress(
                       {kTron, QStringLiteral("again"), QStringLiteral("TRON"), QStringLiteral("USDT")}))
                 .error()
                 .code,
             std::optional<int>(3025));
}

// A page is full at 20 items. The total column is a raw JSON value so that one row can leave it
// undefined.
void TestWalletRepository::hasMoreByPageSize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QJsonValue>("total");
    QTest::addColumn<bool>("hasMore");
    // A short page ends the list even when the total claims 100, so a wrong total cannot cause
    // endless loading.
    QTest::newRow("19 items") << 19 << QJsonValue(100) << false;
    // Without a total a full page has to be taken as a sign of more; with one, the number loaded
    // is compared with it, so 20 of 20 stops and 20 of 21 goes on.
    QTest::newRow("20, no total") << 20 << QJsonValue(QJsonValue::Undefined) << true;
    QTest::newRow("20 of 20") << 20 << QJsonValue(20) << false;
    QTest::newRow("20 of 21") << 20 << QJsonValue(21) << true;
}

// Runs once per row with a new fixture. A refresh asks for both balance and history, hence the two
// replies.
void TestWalletRepository::hasMoreByPageSize()
{
    QFETCH(int, count);
    QFETCH(QJsonValue, total);
    QFETCH(bool, hasMore);
    Fixture f;
    f.service.on("GET", QStringLiteral("/wallet/balance"), Reply::envelope(balanceData(QStringLiteral("1"))));
    f.service.on("GET", QStringLiteral("/wallet/transactions"), Reply::envelope(txPage(count, total)));
    WalletCubit cubit(f.repository);
    await(cubit.refresh());
    QCOMPARE(cubit.state().hasMore, hasMore);
    QCOMPARE(cubit.state().transactions.size(), count);
}

// A refresh has two halves that can fail separately. What succeeded is published, what failed
// keeps its old value, and the balance's failure takes precedence.
void TestWalletRepository::refreshMergesIntoTheCurrentState()
{
    Fixture f(true);
    WalletCubit cubit(f.repository);
    await(cubit.refresh());
    QVERIFY(cubit.hasBalance());
    // A copy, not a reference, so it still holds the old balance after later refreshes change the
    // state.
    const BalanceResponse before = *cubit.state().balance;
    // Asked in lower case on purpose: the symbol lookup ignores case.
    QCOMPARE(cubit.available(QStringLiteral("usdt")).toString(), QStringLiteral("1225.5"));

    // Balance fails, history works: old balance, new list, the balance's failure.
    f.service.on("GET", QStringLiteral("/wallet/balance"), Reply::envelope(QJsonValue::Null, 3001));
    f.service.on("GET", QStringLiteral("/wallet/transactions"), Reply::envelope(txPage(3, 3)));
    await(cubit.refresh());
    QCOMPARE(*cubit.state().balance, before);
    QCOMPARE(cubit.state().transactions.size(), 3);
    QCOMPARE(cubit.state().failure->code, std::optional<int>(3001));
    QVERIFY(!cubit.failureText().isEmpty());

    // Both fail: the balance's failure, both old values.
    f.service.on("GET", QStringLiteral("/wallet/transactions"), Reply::envelope(QJsonValue::Null, 3010));
    await(cubit.refresh());
    QCOMPARE(cubit.state().failure->code, std::optional<int>(3001));
    QCOMPARE(cubit.state().transactions.size(), 3);
    QVERIFY(!cubit.isLoading());

    // A reference-data load that lands while a refresh waits is kept.
    f.service.on("GET", QStringLiteral("/wallet/balance"),
                 Reply::envelope(balanceData(QStringLiteral("2"))).after(150));
    f.service.on("GET", QStringLiteral("/wallet/transactions"), Reply::envelope(txPage(1, 1)));
    // The refresh is started first and held up for 150 ms by its balance, so the reference data
    // arrives in between. If the refresh published a copy of the state taken at its start, the
    // tokens would be lost.
    auto refresh = cubit.refresh();
    await(cubit.ensureRefData());
    await(std::move(refresh));
    QCOMPARE(cubit.state().tokens.size(), 3);
    QVERIFY(cubit.refDataLoaded());
    QCOMPARE(cubit.available(QStringLiteral("USDT")), Decimal(2));
    // A refresh that succeeds also clears the failure left by the earlier ones.
    QVERIFY(!cubit.state().failure);
}

void TestWalletRepository::overlappingRefreshesOnlyTheNewestPublishes()
{
    Fixture f;
    int call = 0;
    // The first request takes 300 ms and the second 50 ms, so the older answer, a balance of 1,
    // arrives after the newer one of 2.
    f.service.on("GET", QStringLiteral("/wallet/balance"), [&call](const auto &) {
        ++call;
        // The first call answers last.
        return call == 1 ? Reply::envelope(balanceData(QStringLiteral("1"))).after(300)
                         : Reply::envelope(balanceData(QStringLiteral("2"))).after(50);
    });
    f.service.on("GET", QStringLiteral("/wallet/transactions"), Reply::envelope(txPage(0, 0)));
    WalletCubit cubit(f.repository);
    QList<bool> loading;
    // Records the loading flag at every state signal, so an extra or missing publication shows up
    // in the list at the end.
    connect(&cubit, &WalletCubit::stateChanged, &cubit, [&] { loading.append(cubit.isLoading()); });
    auto first = cubit.refresh();
    auto second = cubit.refresh();
    await(std::move(second));
    QCOMPARE(cubit.available(QStringLiteral("USDT")), Decimal(2));
    QVERIFY(!cubit.isLoading());
    // The overtaken refresh still has to finish its future, or this wait would not end; its answer
    // just must not replace the 2.
    await(std::move(first));
    QCOMPARE(cubit.available(QStringLiteral("USDT")), Decimal(2));
    // One loading publication (the second call's copy equals it), one result.
    QCOMPARE(loading, (QList<bool>{true, false}));
}

// Covers signing out with requests still open: their late answers must not fill the state of
// whoever comes next.
void TestWalletRepository::resetDropsAnswersUnderWay()
{
    Fixture f(true);
    f.service.on("GET", QStringLiteral("/wallet/balance"),
                 Reply::envelope(balanceData(QStringLiteral("7"))).after(150));
    f.service.on("GET", QStringLiteral("/wallet/tokens"),
                 Reply::envelope(QJsonObject{{QStringLiteral("tokens"), QJsonArray()}}).after(150));
    WalletCubit cubit(f.repository);
    auto refresh = cubit.refresh();
    auto refData = cubit.ensureRefData();
    // Loading is set by the call itself, before any answer can have been handled.
    QVERIFY(cubit.isLoading());
    cubit.reset(); // the user signed out
    QCOMPARE(cubit.state(), WalletState{});
    // Both futures have to complete after the reset, although what they bring is dropped.
    await(std::move(refresh));
    await(std::move(refData));
    QCOMPARE(cubit.state(), WalletState{}); // nothing of the previous account comes back
    // A reset ends the old requests' claim on the state, not the cubit's use: a new refresh
    // publishes normally.
    await(cubit.refresh());
    QCOMPARE(cubit.available(QStringLiteral("USDT")), Decimal(7));
}

void TestWalletRepository::refDataLoadsUntilComplete()
{
    Fixture f(true);
    f.service.on("GET", QStringLiteral("/wallet/prices"), Reply::envelope(QJsonValue::Null, 500));
    WalletCubit cubit(f.repository);
    await(cubit.ensureRefData());
    // One failing part does not hold back the others: tokens and networks are published while
    // prices stay empty.
    QCOMPARE(cubit.state().tokens.size(), 3);
    QCOMPARE(cubit.state().networks.size(), 4);
    QVERIFY(cubit.state().prices.isEmpty());
    QVERIFY(!cubit.refDataLoaded()); // a partial load is asked for again
    QCOMPARE(f.registry->tokens().size(), 3);

    f.service.on("GET", QStringLiteral("/wallet/prices"),
                 Reply::envelope(QJsonObject{{QStringLiteral("prices"),
                                              QJsonArray{QJsonObject{{QStringLiteral("symbol"), QStringLiteral("ORVA")},
                                                                     {QStringLiteral("price_usdt"), 0.125}}}}}));
    await(cubit.ensureRefData());
    QVERIFY(cubit.refDataLoaded());
    QCOMPARE(cubit.state().prices.size(), 1);
    // The count is taken after the complete load, so an unchanged number shows that a further call
    // sends no new token request.
    const int requests = f.service.countTo(QStringLiteral("/wallet/tokens"));
    await(cubit.ensureRefData());
    QCOMPARE(f.service.countTo(QStringLiteral("/wallet/tokens")), requests);
}

void TestWalletRepository::addressBookCrudReloadsFromTheService()
{
    Fixture f(true);
    AddressBookCubit book(f.repository);
    await(book.loadAddresses());
    QCOMPARE(book.count(), 1);

    const QString evm = QStringLiteral("0x") + QString(40, u'b');
    // The future reports the create itself and completes before the list is fetched again, so the
    // new entry cannot be expected yet. The QTRY macros below keep the event loop running until
    // the reload lands.
    QVERIFY(await(book.createAddress(evm, QStringLiteral("Cold"), QStringLiteral("BSC"), QStringLiteral("USDT"))));
    QVERIFY(!book.isSubmitting());
    QVERIFY(book.isLoading()); // the reload is already under way
    QTRY_VERIFY(!book.isLoading());
    QCOMPARE(book.count(), 2);
    // The id is given by the service and known here only through the reload; the new entry follows
    // the one from the demo wallet.
    const qint64 id = *book.state().addresses[1].id;

    QVERIFY(await(
        book.updateAddress(id, evm, QStringLiteral("Cold wallet"), QStringLiteral("bsc"), QStringLiteral("USDT"))));
    QTRY_COMPARE(book.state().addresses[1].label, std::optional<QString>(QStringLiteral("Cold wallet")));
    const QJsonObject sent =
        f.service.requestsTo(QStringLiteral("/wallet/addresses/") + QString::number(id)).last().json().toObject();
    // An update sends the full entry, not just the changed label. The keys come back sorted
    // because QJsonObject orders them.
    QCOMPARE(sent.keys(), (QStringList{"address", "label", "network", "token"}));

    // The filter ignores case, since the entry was last saved as "bsc". An empty string and no
    // value both mean no filter.
    QCOMPARE(book.filterByNetwork(QStringLiteral("BSC")).size(), 1);
    QCOMPARE(book.filterByNetwork(QStringLiteral("TRON")).size(), 1);
    QCOMPARE(book.filterByNetwork(QString()).size(), 2);
    QCOMPARE(book.filterByNetwork(std::nullopt).size(), 2);

    QVERIFY(await(book.deleteAddress(id)));
    QTRY_COMPARE(book.count(), 1);
    // Deleting the same id again is refused by the service. The failure goes into the state and
    // the list stays as it was.
    QVERIFY(!await(book.deleteAddress(id)));
    QCOMPARE(book.state().failure->code, std::optional<int>(3024));
    QCOMPARE(book.failureText(), QStringLiteral("Address not found"));
    QCOMPARE(book.count(), 1);

    // The failure's sentence follows a language switch while it is shown.
    QSignalSpy texts(&book, &AddressBookCubit::textsChanged);
    QTranslator vi;
    QVERIFY(vi.load(QStringLiteral(":/i18n/app_vi.qm")));
    QCoreApplication::installTranslator(&vi);
    // One signal, already delivered when installTranslator returns, tells views to read the text
    // again. The sentence is built when asked for, not stored with the failure, so it changes back
    // once the translator is removed.
    QCOMPARE(texts.count(), 1);
    QCOMPARE(book.failureText(), QStringLiteral("Không tìm thấy địa chỉ"));
    QCoreApplication::removeTranslator(&vi);
    QCOMPARE(book.failureText(), QStringLiteral("Address not found"));
}

// A failed first load has to end loading and leave an empty list with a network failure. After
// closing, calls still complete but change nothing.
void TestWalletRepository::addressBookFailuresAndClosing()
{
    Fixture f;
    f.service.on("GET", QStringLiteral("/wallet/addresses"), Reply::dropped());
    AddressBookCubit book(f.repository);
    await(book.loadAddresses());
    QCOMPARE(book.count(), 0);
    QVERIFY(!book.isLoading());
    QVERIFY(book.state().failure->isNetwork());

    // Created after the load, so the count covers just what happens from close() on.
    QSignalSpy spy(&book, &AddressBookCubit::stateChanged);
    book.close();
    // The future still resolves, as a failure, so a caller waiting on a closed cubit does not
    // hang.
    QVERIFY(!await(book.deleteAddress(1)));
    QCOMPARE(spy.count(), 0);
}

// Creates a QCoreApplication, which provides the event loop and the translators without needing a
// display. The moc include has to follow because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestWalletRepository)
#include "tst_wallet_repository.moc"
