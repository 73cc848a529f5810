#include "core/analytics/analytics_service.h"
#include "core/network/api/auth_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/storage/token_storage.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/auth/auth_repository.h"
#include "features/wallet/deposit_cubit.h"
#include "features/wallet/token_history_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/withdraw_confirm_cubit.h"
#include "features/wallet/withdraw_form.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Reply = FakeService::Reply;
using Request = FakeService::Request;
using money::Decimal;

namespace {

const QString kEvm = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7");

QJsonObject token(const QString &symbol, int decimals, const QJsonArray &networks)
{
    return QJsonObject{{QStringLiteral("symbol"), symbol},         {QStringLiteral("display_name"), symbol},
                       {QStringLiteral("decimals"), decimals},     {QStringLiteral("deposit_enabled"), true},
                       {QStringLiteral("withdraw_enabled"), true}, {QStringLiteral("networks"), networks}};
}

QJsonObject tokenNetwork(const QString &id, const QString &fee, const QString &min)
{
    return QJsonObject{
        {QStringLiteral("network"), id}, {QStringLiteral("withdraw_fee"), fee}, {QStringLiteral("min_withdraw"), min}};
}

// A body whose "available" keeps its exact text (QJsonObject would do, it is a string here).
Reply balance(const QString &symbol, const QString &available)
{
    return Reply::envelope(
        QJsonObject{{QStringLiteral("balances"), QJsonArray{QJsonObject{{QStringLiteral("token"), symbol},
                                                                        {QStringLiteral("balance"), available},
                                                                        {QStringLiteral("frozen"), QStringLiteral("0")},
                                                                        {QStringLiteral("available"), available}}}},
                    {QStringLiteral("total_assets_usdt"), QStringLiteral("0")}});
}

QJsonObject txRow(int i, const QString &type)
{
    return QJsonObject{{QStringLiteral("id"), QString::number(i)},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("status"), QStringLiteral("completed")},
                       {QStringLiteral("amount"), QStringLiteral("1.5")},
                       {QStringLiteral("token"), QStringLiteral("USDT")},
                       {QStringLiteral("created_at"), QStringLiteral("2025-03-05T10:00:00Z")}};
}

struct Rig {
    FakeService service;
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<TokenRegistry> registry = std::make_shared<TokenRegistry>();
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
    std::shared_ptr<WalletRepository> repository;
    std::unique_ptr<WalletCubit> wallet;

    explicit Rig(bool demo)
    {
        if (demo)
            installHappyPath(service);
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        repository = std::make_shared<WalletRepository>(std::make_shared<WalletApi>(*client), registry, analytics);
        wallet = std::make_unique<WalletCubit>(repository);
    }

    // One token on one network with the given fee; its balance is `available`.
    void singleToken(const QString &symbol, int decimals, const QString &fee, const QString &available,
                     const QString &min = QStringLiteral("0"))
    {
        service.on(
            "GET", QStringLiteral("/wallet/tokens"),
            Reply::envelope(QJsonObject{
                {QStringLiteral("tokens"),
                 QJsonArray{token(symbol, decimals, QJsonArray{tokenNetwork(QStringLiteral("bsc"), fee, min)})}}}));
        service.on(
            "GET", QStringLiteral("/wallet/networks"),
            Reply::envelope(QJsonObject{
                {QStringLiteral("networks"),
                 QJsonArray{QJsonObject{{QStringLiteral("network"), QStringLiteral("bsc")},
                                        {QStringLiteral("name"), QStringLiteral("BNB Smart Chain")},
                                        {QStringLiteral("address_regex"), QStringLiteral("^0x[0-9a-fA-F]{40}$")}}}}}));
        service.on("GET", QStringLiteral("/wallet/balance"), balance(symbol, available));
        service.on(
            "GET", QStringLiteral("/wallet/withdraw/estimate-fee"),
            Reply::envelope(QJsonObject{{QStringLiteral("fee_amount"), fee}, {QStringLiteral("fee_token"), symbol}}));
    }

    std::unique_ptr<WithdrawForm> openForm()
    {
        auto form = std::make_unique<WithdrawForm>(repository, *wallet);
        form->start();
        [&] { QTRY_VERIFY(!form->tokensLoading() && !form->networksLoading() && wallet->hasBalance()); }();
        return form;
    }

    int estimates() const
    {
        int n = 0;
        for (const Request &r : service.requests())
            n += r.path == QLatin1String("/wallet/withdraw/estimate-fee") ? 1 : 0;
        return n;
    }
};

} // namespace

class TstWalletScreenHolders final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Max subtracts the fee exactly and cuts to the token's decimals, so Max then Send passes:
    // with doubles 0.3 − 0.1 is 0.19999999999999998 and 0.2 + 0.1 > 0.3.
    void maxIsExactAndAlwaysSendable_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("written");
        QTest::newRow("0.3 less 0.1") << 6 << "0.3"
                                      << "0.1"
                                      << "0.2";
        QTest::newRow("18 digits cut to 8, never rounded up") << 18 << "0.123456789012345678"
                                                              << "0.0001"
                                                              << "0.12335678";
        QTest::newRow("2 decimals cut") << 2 << "10.999"
                                        << "0.001"
                                        << "10.99";
        QTest::newRow("fee above available") << 6 << "0.1"
                                             << "0.5"
                                             << "0";
    }
    void maxIsExactAndAlwaysSendable()
    {
        QFETCH(int, decimals);
        QFETCH(QString, available);
        QFETCH(QString, fee);
        QFETCH(QString, written);
        Rig rig(false);
        rig.singleToken(QStringLiteral("TKN"), decimals, fee, available);
        auto form = rig.openForm();
        QVERIFY(form->hasToken() && form->hasNetwork()); // one token, one network: both chosen
        form->setAddress(kEvm);
        await(form->fillMaxAmount());
        QCOMPARE(form->amountText(), written);
        QVERIFY(!form->feeLoading());
        QCOMPARE(form->canSend(), written != QLatin1String("0"));
        QVERIFY(!form->balanceWarning());
        QVERIFY(!form->availableHighlighted());
        if (form->canSend())
            QVERIFY(form->amount() + form->feeInToken() <= form->available());
    }

    // The send rule, the warnings and the red row agree at the exact boundary.
    void boundaryAgreesEverywhere()
    {
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("0.3"),
                        QStringLiteral("0.05"));
        auto form = rig.openForm();
        form->setAddress(kEvm);
        form->setAmount(QStringLiteral("0.2"));
        QTRY_VERIFY(!form->estimatePending() && !form->feeLoading());
        QVERIFY(form->canSend());
        QVERIFY(!form->balanceWarning() && !form->availableHighlighted() && !form->minimumWarning());
        QCOMPARE(form->remainingText(), QStringLiteral("0"));
        QCOMPARE(form->totalText(), QStringLiteral("0.3"));

        form->setAmount(QStringLiteral("0.2000001"));
        QVERIFY(!form->canSend());
        QVERIFY(form->balanceWarning() && form->availableHighlighted());

        form->setAmount(QStringLiteral("0.04"));
        QVERIFY(form->minimumWarning() && !form->balanceWarning() && !form->canSend());
    }

    // A fee in another token keeps its symbol and takes no part in the sums or the send rule.
    void feeInAnotherToken()
    {
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("0.3"));
        rig.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"),
                       Reply::envelope(QJsonObject{{QStringLiteral("fee_amount"), QStringLiteral("0.5")},
                                                   {QStringLiteral("fee_token"), QStringLiteral("BNB")}}));
        auto form = rig.openForm();
        form->setAddress(kEvm);
        form->setAmount(QStringLiteral("0.3"));
        QTRY_VERIFY(!form->estimatePending() && !form->feeLoading() && form->feeSymbol() == u"BNB");
        QCOMPARE(form->feeText(), QStringLiteral("0.5"));
        QVERIFY(form->canSend());
        QVERIFY(!form->showTotal());
        QCOMPARE(form->remainingText(), QStringLiteral("0"));
        const QVariantMap args = form->send();
        QCOMPARE(args.value(QStringLiteral("feeToken")).toString(), QStringLiteral("BNB"));
        QCOMPARE(args.value(QStringLiteral("amount")).toString(), QStringLiteral("0.3"));
        // The same symbol in other letters counts as the withdrawn token.
        rig.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"),
                       Reply::envelope(QJsonObject{{QStringLiteral("fee_amount"), QStringLiteral("0.1")},
                                                   {QStringLiteral("fee_token"), QStringLiteral("usdt")}}));
        await(form->fillMaxAmount());
        QCOMPARE(form->amountText(), QStringLiteral("0.2"));
        QVERIFY(form->showTotal());
    }

    // Only the newest estimate's answer is applied and ends the loading state.
    void newestEstimateWins()
    {
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("100"));
        rig.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"), [](const Request &r) {
            const bool slow = r.query.queryItemValue(QStringLiteral("amount")) == QLatin1String("1");
            Reply reply = Reply::envelope(
                QJsonObject{{QStringLiteral("fee_amount"), slow ? "9" : "2"}, {QStringLiteral("fee_token"), "USDT"}});
            return slow ? reply.after(1500) : reply;
        });
        auto form = rig.openForm();
        form->setAddress(kEvm);
        form->setAmount(QStringLiteral("1"));
        QTRY_COMPARE(rig.estimates(), 1);
        form->setAmount(QStringLiteral("12"));
        QTRY_COMPARE(rig.estimates(), 2);
        QTRY_COMPARE(form->feeText(), QStringLiteral("2"));
        QVERIFY(form->feeLoading() || !form->feeLoading()); // settled below
        QTest::qWait(1700); // the slow, older answer arrives now and must change nothing
        QCOMPARE(form->feeText(), QStringLiteral("2"));
        QVERIFY(!form->feeLoading());
    }

    // Edits bringing a character other than a digit, "." or "," are refused and the text stays.
    void amountEdits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("after");
        QTest::newRow("comma") << ""
                               << "1,5" << true << "1.5";
        QTest::newRow("letter") << "12"
                                << "12a" << false << "12";
        QTest::newRow("space") << "12"
                               << "1 2" << false << "12";
        QTest::newRow("pasted control") << "3"
                                        << "3\n"
                                        << false << "3";
        QTest::newRow("several dots") << ""
                                      << "1.2.3" << true << "1.2.3";
        QTest::newRow("emptied") << "7"
                                 << "" << true << "";
    }
    void amountEdits()
    {
        QFETCH(QString, before);
        QFETCH(QString, edit);
        QFETCH(bool, accepted);
        QFETCH(QString, after);
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("100"));
        auto form = rig.openForm();
        form->setAmount(before);
        QCOMPARE(form->setAmount(edit), accepted);
        QCOMPARE(form->amountText(), after);
        if (after == u"1.2.3")
            QVERIFY(form->amount().isZero() && !form->canSend());
    }

    // Detection over the demo wallet's networks: the first matching network of the service's list
    // wins; an address matching nothing keeps the network, drops the notice and shows the error.
    void addressDetection()
    {
        Rig rig(true);
        auto form = rig.openForm();
        QVERIFY(!form->hasToken());
        form->setAddress(QStringLiteral("  TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE "));
        QCOMPARE(form->networkId(), QStringLiteral("tron"));
        QVERIFY(form->networkAutoDetected() && !form->hasAddressError());
        form->setAddress(kEvm);
        QCOMPARE(form->networkId(), QStringLiteral("bsc"));
        form->setAddress(QStringLiteral("not an address"));
        QCOMPARE(form->networkId(), QStringLiteral("bsc"));
        QVERIFY(!form->networkAutoDetected());
        QVERIFY(form->hasAddressError());
        QCOMPARE(form->addressErrorName(), QStringLiteral("BNB Smart Chain (BEP20)"));
        form->setAddress(QString());
        QVERIFY(!form->hasAddressError());
        QCOMPARE(form->networkId(), QStringLiteral("bsc"));
    }

    // Paging stops on a short page or the total; a filter change supersedes a running next page,
    // whose late answer still ends "loading more" and mixes no rows in.
    void historyPaging()
    {
        Rig rig(false);
        rig.service.on("GET", QStringLiteral("/wallet/transactions"), [](const Request &r) {
            const int page = r.query.queryItemValue(QStringLiteral("page")).toInt();
            const QString type = r.query.queryItemValue(QStringLiteral("type"));
            QJsonArray list;
            const int rows = type.isEmpty() ? (page < 3 ? 20 : 5) : 3;
            for (int i = 0; i < rows; ++i)
                list.append(txRow(page * 100 + i, type.isEmpty() ? QStringLiteral("deposit") : type));
            Reply reply = Reply::envelope(QJsonObject{{QStringLiteral("list"), list},
                                                      {QStringLiteral("total"), type.isEmpty() ? 45 : 3},
                                                      {QStringLiteral("page"), page},
                                                      {QStringLiteral("page_size"), 20}});
            return page == 2 && type.isEmpty() ? reply.after(600) : reply;
        });
        TokenHistoryCubit history(rig.repository, rig.registry, QStringLiteral("usdt"));
        await(history.loadFirstPage());
        QCOMPARE(history.count(), 20);
        QVERIFY(history.hasMore());
        QCOMPARE(history.filter().token, std::optional<QString>(QStringLiteral("usdt")));

        history.startLoadMore();
        QVERIFY(history.loadingMore());
        history.selectType(QStringLiteral("withdraw")); // supersedes the running page 2
        QTRY_COMPARE(history.count(), 3);
        QTRY_VERIFY(!history.loadingMore());
        QTest::qWait(700);
        QCOMPARE(history.count(), 3);
        QVERIFY(!history.hasMore());
        QCOMPARE(history.page(), 1);

        history.selectType(QString());
        QTRY_COMPARE(history.count(), 20);
        await(history.loadMore());
        QCOMPARE(history.count(), 40);
        QVERIFY(history.hasMore());
        await(history.loadMore());
        QCOMPARE(history.count(), 45);
        QVERIFY(!history.hasMore());
    }

    // An address answer for a network no longer chosen is dropped.
    void depositDropsStaleAddress()
    {
        Rig rig(true);
        rig.service.onPrefix("GET", QStringLiteral("/wallet/deposit/"), [](const Request &r) {
            const bool tron = r.path.contains(QLatin1String("/tron/"));
            Reply reply = Reply::envelope(QJsonObject{{QStringLiteral("address"), tron ? "T-ADDRESS" : "0xBSC"},
                                                      {QStringLiteral("token"), "USDT"}});
            return tron ? reply.after(800) : reply;
        });
        DepositCubit deposit(rig.repository, QStringLiteral("tron"));
        deposit.start();
        QTRY_VERIFY(deposit.depositLoading());
        QCOMPARE(deposit.networkLabel(), QStringLiteral("TRC20"));
        deposit.selectNetwork(1); // bsc, answered at once
        QTRY_COMPARE(deposit.address(), QStringLiteral("0xBSC"));
        QTest::qWait(900);
        QCOMPARE(deposit.address(), QStringLiteral("0xBSC"));
        QCOMPARE(deposit.networkLabel(), QStringLiteral("BEP20"));
        QCOMPARE(deposit.shareLabel(), QStringLiteral("BEP20"));
    }

    // Deposit to confirmed withdrawal over the demo wallet: the code bound to the details, a
    // wrong code, a code for other details (3027), a changed fee (3023) and the success, which
    // lowers the balance, adds a history row and saves the address once.
    void confirmationRoad()
    {
        Rig rig(true);
        InMemorySecureStore *rawStore = nullptr;
        auto store = std::make_shared<InMemorySecureStore>();
        rawStore = store.get();
        Q_UNUSED(rawStore);
        TokenStorage tokens(store);
        AuthApi authApi(*rig.client);
        AuthRepository auth(
            authApi, tokens, [] {}, nullptr);
        const QString email = QStringLiteral("demo@orva.test");
        const auto codeFor = [&] {
            return rig.service.state()
                .value(QStringLiteral("auth.codes"))
                .toMap()
                .value(QStringLiteral("withdraw|") + email)
                .toString();
        };

        await(rig.wallet->refresh());
        const Decimal before = rig.wallet->available(QStringLiteral("USDT"));
        QVERIFY(before > 0);

        WithdrawDetails details;
        details.address = kEvm;
        details.amount = Decimal::parseOr0(u"12.5");
        details.network = QStringLiteral("bsc");
        details.token = QStringLiteral("USDT");
        details.expectedFee = QStringLiteral("9"); // stale: the service answers 3023
        details.saveToAddressBook = true;
        auto confirm = std::make_unique<WithdrawConfirmCubit>(
            auth, rig.repository, *rig.wallet, rig.registry, [email] { return email; }, details);
        QSignalSpy succeeded(confirm.get(), &WithdrawConfirmCubit::succeeded);
        QSignalSpy feeChanged(confirm.get(), &WithdrawConfirmCubit::feeChanged);
        QSignalSpy cleared(confirm.get(), &WithdrawConfirmCubit::codeCleared);
        await(confirm->sendOtp());
        QCOMPARE(confirm->cooldown(), 60);
        const QString code = codeFor();
        QCOMPARE(code.size(), 6);

        await(confirm->verify(QStringLiteral("12345")));
        QCOMPARE(confirm->errorKind(), QStringLiteral("shortCode"));

        await(confirm->verify(code == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000")));
        QCOMPARE(confirm->errorKind(), QStringLiteral("failure"));
        QVERIFY(!confirm->failureText().isEmpty());

        await(confirm->verify(code));
        QCOMPARE(feeChanged.size(), 1);
        QTRY_COMPARE(confirm->fee(), std::optional<QString>(QStringLiteral("0.29")));
        QVERIFY(succeeded.isEmpty());

        // A code issued for other details.
        auto other = std::make_unique<WithdrawConfirmCubit>(
            auth, rig.repository, *rig.wallet, rig.registry, [email] { return email; },
            WithdrawDetails{kEvm, Decimal::parseOr0(u"13"), QStringLiteral("bsc"), QStringLiteral("USDT"), std::nullopt,
                            std::nullopt, false});
        await(other->sendOtp());
        await(confirm->verify(codeFor()));
        QCOMPARE(confirm->errorKind(), QStringLiteral("codeMismatch"));
        QCOMPARE(cleared.size(), 1);

        await(confirm->sendOtp());
        await(confirm->verify(codeFor()));
        QCOMPARE(succeeded.size(), 1);
        QTRY_COMPARE(rig.wallet->available(QStringLiteral("USDT")), before - Decimal::parseOr0(u"12.79"));
        QTRY_VERIFY([&] {
            const auto book = await(rig.repository->getAddresses());
            int saved = 0;
            for (const WithdrawAddress &a : book->addresses)
                saved += a.address == kEvm && a.label == QStringLiteral("--") ? 1 : 0;
            return saved == 1;
        }());
        const auto history = await(rig.repository->getTransactions(
            1, {QStringLiteral("USDT"), QStringLiteral("withdraw"), std::nullopt, std::nullopt}));
        QVERIFY(history && !history->list.isEmpty());
    }

    // The road a user takes: the deposit address, then Max of a token through the form and the
    // confirmation with the e-mailed code; the balance and the history change.
    void depositToWithdrawalRoad()
    {
        Rig rig(true);
        DepositCubit deposit(rig.repository, QStringLiteral("bsc"));
        deposit.start();
        QTRY_VERIFY(deposit.hasDeposit());
        QVERIFY(!deposit.address().isEmpty());

        auto form = rig.openForm();
        int eth = -1;
        for (int i = 0; i < form->tokens().size(); ++i)
            eth = form->tokens()[i].toMap().value(QStringLiteral("symbol")).toString() == u"ETH" ? i : eth;
        QVERIFY(eth >= 0);
        form->selectToken(eth); // 18 decimals, shown and sent with 8
        form->setAddress(kEvm);
        QCOMPARE(form->networkId(), QStringLiteral("eth"));
        await(form->fillMaxAmount());
        QCOMPARE(form->amountText(), QStringLiteral("0.12225678")); // 0.123456789012345678 - 0.0012, cut
        QVERIFY(form->canSend());
        const QVariantMap args = form->send();
        QCOMPARE(args.value(QStringLiteral("expectedFee")).toString(), QStringLiteral("0.0012"));

        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage tokens(store);
        AuthApi authApi(*rig.client);
        AuthRepository auth(
            authApi, tokens, [] {}, nullptr);
        WithdrawDetails details{args.value(QStringLiteral("address")).toString(),
                                Decimal::parseOr0(args.value(QStringLiteral("amount")).toString()),
                                args.value(QStringLiteral("network")).toString(),
                                args.value(QStringLiteral("token")).toString(),
                                args.value(QStringLiteral("expectedFee")).toString(),
                                args.value(QStringLiteral("feeToken")).toString(),
                                args.value(QStringLiteral("saveToAddressBook")).toBool()};
        WithdrawConfirmCubit confirm(
            auth, rig.repository, *rig.wallet, rig.registry, [] { return QStringLiteral("demo@orva.test"); }, details);
        QSignalSpy succeeded(&confirm, &WithdrawConfirmCubit::succeeded);
        await(confirm.sendOtp());
        const QString code = rig.service.state()
                                 .value(QStringLiteral("auth.codes"))
                                 .toMap()
                                 .value(QStringLiteral("withdraw|demo@orva.test"))
                                 .toString();
        await(confirm.verify(code));
        QCOMPARE(succeeded.size(), 1);
        // What is left is exactly the part below the token's 8 shown decimals.
        QTRY_COMPARE(rig.wallet->available(QStringLiteral("ETH")), Decimal::parseOr0(u"0.000000009012345678"));
        QVERIFY(!form->canSend()); // the form now sees the spent balance
    }

    // A success that arrives after the page closed still refreshes the wallet, and nothing else.
    void successAfterCloseStillRefreshes()
    {
        Rig rig(true);
        rig.service.on("POST", QStringLiteral("/wallet/withdraw"), Reply::envelope(QJsonValue(), 0).after(400));
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage tokens(store);
        AuthApi authApi(*rig.client);
        AuthRepository auth(
            authApi, tokens, [] {}, nullptr);
        auto confirm = std::make_unique<WithdrawConfirmCubit>(
            auth, rig.repository, *rig.wallet, rig.registry, [] { return QStringLiteral("demo@orva.test"); },
            WithdrawDetails{kEvm, Decimal(1), QStringLiteral("bsc"), QStringLiteral("USDT"), std::nullopt, std::nullopt,
                            true});
        confirm->startVerify(QStringLiteral("123456"));
        confirm.reset();
        const auto balanceCalls = [&] {
            int n = 0;
            for (const Request &r : rig.service.requests())
                n += r.path == QLatin1String("/wallet/balance") ? 1 : 0;
            return n;
        };
        QTRY_COMPARE(balanceCalls(), 1);
        QTest::qWait(200);
        for (const Request &r : rig.service.requests())
            QVERIFY(r.path != QLatin1String("/wallet/addresses"));
    }
};

QTEST_GUILESS_MAIN(TstWalletScreenHolders)
#include "tst_wallet_screen_holders.moc"
