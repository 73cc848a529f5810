/*
 * Drives the wallet screens' form, confirmation, history and deposit objects against a scripted
 * HTTP service, with the real client, repository and wallet in between. A test registers replies
 * by method and path, creates the object under test, acts on it, then polls its getters until the
 * answers have come through and compares them with exact decimal texts. Several tests also read
 * the service's request log, to prove what was asked or that nothing was. Replies must be
 * registered before the object that asks for them starts. What a reply reads by reference is
 * declared before the rig, so that it outlives the service.
 */
#include "core/analytics/analytics_service.h"
#include "core/network/api/auth_api.h"
#include "core/network/api/wallet_api.h"
#include "core/network/http_client.h"
#include "core/storage/token_storage.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/auth/auth_repository.h"
#include "features/staking/transfer_cubit.h"
#include "features/wallet/deposit_cubit.h"
#include "features/wallet/token_history_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "features/wallet/wallet_repository.h"
#include "features/wallet/wallet_view_logic.h"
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

// "0x" and 40 hex digits, so it fits the bsc address pattern used below and fails the tron one,
// which needs a leading T.
const QString kEvm = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7");

// Both directions are enabled and the symbol doubles as the display name, so a test varies only
// the decimals and the networks.
QJsonObject token(const QString &symbol, int decimals, const QJsonArray &networks)
{
    return QJsonObject{{QStringLiteral("symbol"), symbol},         {QStringLiteral("display_name"), symbol},
                       {QStringLiteral("decimals"), decimals},     {QStringLiteral("deposit_enabled"), true},
                       {QStringLiteral("withdraw_enabled"), true}, {QStringLiteral("networks"), networks}};
}

// Fee and minimum travel as JSON strings, so 0.1 arrives as the text "0.1" and never passes
// through a double.
QJsonObject tokenNetwork(const QString &id, const QString &fee, const QString &min)
{
    return QJsonObject{
        {QStringLiteral("network"), id}, {QStringLiteral("withdraw_fee"), fee}, {QStringLiteral("min_withdraw"), min}};
}

// A body whose "available" keeps its exact text (QJsonObject would do, it is a string here).
Reply balance(const QString &symbol, const QString &available)
{
    // Total and available are the same text and nothing is frozen, so an expected sum needs only
    // the one number the test gave.
    return Reply::envelope(
        QJsonObject{{QStringLiteral("balances"), QJsonArray{QJsonObject{{QStringLiteral("token"), symbol},
                                                                        {QStringLiteral("balance"), available},
                                                                        {QStringLiteral("frozen"), QStringLiteral("0")},
                                                                        {QStringLiteral("available"), available}}}},
                    {QStringLiteral("total_assets_usdt"), QStringLiteral("0")}});
}

// Only the deposit flag varies; withdrawal stays enabled, so a test that hides a token proves that
// the deposit flag did it. The fees are zero because the deposit tests never look at them.
QJsonObject depositToken(const QString &symbol, bool enabled, const QStringList &networks)
{
    QJsonArray list;
    for (const QString &n : networks)
        list.append(tokenNetwork(n, QStringLiteral("0"), QStringLiteral("0")));
    return QJsonObject{{QStringLiteral("symbol"), symbol},
                       {QStringLiteral("deposit_enabled"), enabled},
                       {QStringLiteral("withdraw_enabled"), true},
                       {QStringLiteral("networks"), list}};
}

// The id comes from the caller's number alone, so callers must keep the numbers apart between
// pages. Type is the only other field that varies.
QJsonObject txRow(int i, const QString &type)
{
    return QJsonObject{{QStringLiteral("id"), QString::number(i)},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("status"), QStringLiteral("completed")},
                       {QStringLiteral("amount"), QStringLiteral("1.5")},
                       {QStringLiteral("token"), QStringLiteral("USDT")},
                       {QStringLiteral("created_at"), QStringLiteral("2025-03-05T10:00:00Z")}};
}

// Member order matters: members are destroyed in reverse, so the wallet and the repository go
// before the client they work through, and the service goes last. Whatever a test builds on the
// rig must be declared after it, so that it is gone before these members are.
struct Rig {
    FakeService service;
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<TokenRegistry> registry = std::make_shared<TokenRegistry>(nullptr);
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
    std::shared_ptr<WalletRepository> repository;
    std::unique_ptr<WalletCubit> wallet;

    // With `demo` the service answers as a complete demo wallet, and a test may still replace
    // single replies afterwards. Without it there are no replies until the test registers them.
    explicit Rig(bool demo)
    {
        if (demo)
            installHappyPath(service);
        // The service is started before its base URL is read for the client.
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        repository = std::make_shared<WalletRepository>(std::make_shared<WalletApi>(*client), registry, analytics);
        wallet = std::make_unique<WalletCubit>(repository);
    }

    // One token on one network with the given fee; its balance is `available`.
    void singleToken(const QString &symbol, int decimals, const QString &fee, const QString &available,
                     const QString &min = QStringLiteral("0"))
    {
        // The fee is given twice, here as the network's listed fee and below as the estimate, so
        // the form shows the same number before and after an estimate is answered.
        service.on(
            "GET", QStringLiteral("/wallet/tokens"),
            Reply::envelope(QJsonObject{
                {QStringLiteral("tokens"),
                 QJsonArray{token(symbol, decimals, QJsonArray{tokenNetwork(QStringLiteral("bsc"), fee, min)})}}}));
        // The pattern is what makes kEvm a valid address for the one network.
        service.on(
            "GET", QStringLiteral("/wallet/networks"),
            Reply::envelope(QJsonObject{
                {QStringLiteral("networks"),
                 QJsonArray{QJsonObject{{QStringLiteral("network"), QStringLiteral("bsc")},
                                        {QStringLiteral("name"), QStringLiteral("BNB Smart Chain")},
                                        {QStringLiteral("address_regex"), QStringLiteral("^0x[0-9a-fA-F]{40}$")}}}}}));
        service.on("GET", QStringLiteral("/wallet/balance"), balance(symbol, available));
        // The answer ignores the amount, and the fee token is the withdrawn token, so the fee
        // counts in the sums. A test that needs another fee registers this path again, which
        // replaces the reply.
        service.on(
            "GET", QStringLiteral("/wallet/withdraw/estimate-fee"),
            Reply::envelope(QJsonObject{{QStringLiteral("fee_amount"), fee}, {QStringLiteral("fee_token"), symbol}}));
    }

    // The form is given the rig's wallet by reference, so the rig must outlive it. It comes back
    // only after tokens, networks and balance have been waited for, so tests can check sums at
    // once.
    std::unique_ptr<WithdrawForm> openForm()
    {
        auto form = std::make_unique<WithdrawForm>(repository, *wallet);
        form->start();
        // On failure the macro runs a bare `return`, which a function returning a pointer cannot
        // hold; the lambda gives it a void function to leave. After a timeout the test is marked
        // failed, but the form is still returned.
        [&] { QTRY_VERIFY(!form->tokensLoading() && !form->networksLoading() && wallet->hasBalance()); }();
        return form;
    }

    // Counts estimate requests as the service received them, answered or not, so a test can tell
    // that a request is under way while its reply is held back.
    int estimates() const
    {
        int n = 0;
        for (const Request &r : service.requests())
            n += r.path == QLatin1String("/wallet/withdraw/estimate-fee") ? 1 : 0;
        return n;
    }
};

} // namespace

// Each slot is one test and a slot ending in `_data` supplies its rows. Every test builds its own
// rig, so no balance, code or request log carries over from one to the next.
class TstWalletScreenHolders final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Max subtracts the fee exactly and cuts to the token's decimals, so Max then Send passes:
    // with doubles 0.3 − 0.1 is 0.19999999999999998 and 0.2 + 0.1 > 0.3.
    void maxIsExactAndAlwaysSendable_data()
    {
        // `written` is the exact text Max must put in the field; "0" also marks the row in which
        // sending must stay off.
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("available");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("written");
        QTest::newRow("0.3 less 0.1") << 6 << "0.3"
                                      << "0.1"
                                      << "0.2";
        // 0.123456789012345678 − 0.0001 = 0.123356789012345678. Although the token has 18 decimals
        // the field holds 8, and rounding would give ...679, more than is there.
        QTest::newRow("18 digits cut to 8, never rounded up") << 18 << "0.123456789012345678"
                                                              << "0.0001"
                                                              << "0.12335678";
        // 10.999 − 0.001 = 10.998, cut to 10.99. Rounding to two places would give 11, which is
        // above the whole balance.
        QTest::newRow("2 decimals cut") << 2 << "10.999"
                                        << "0.001"
                                        << "10.99";
        // 0.1 − 0.5 is negative, so the field gets 0 and not −0.4.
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
        // The checks that follow do not poll: once this has been awaited, the fee must be settled
        // and the amount written.
        await(form->fillMaxAmount());
        QCOMPARE(form->amountText(), written);
        QVERIFY(!form->feeLoading());
        // A zero amount is not sendable, yet the next lines require that it raises no balance
        // warning, even where the fee alone is above the balance.
        QCOMPARE(form->canSend(), written != QLatin1String("0"));
        QVERIFY(!form->balanceWarning());
        QVERIFY(!form->availableHighlighted());
        // The comparison is made on exact decimals, so 0.2 + 0.1 <= 0.3 holds. It is skipped for
        // the zero row, where 0 + 0.5 > 0.1.
        if (form->canSend())
            QVERIFY(form->amount() + form->feeInToken() <= form->available());
    }

    // The send rule, the warnings and the red row agree at the exact boundary.
    void boundaryAgreesEverywhere()
    {
        // Fee 0.1, balance 0.3 and minimum 0.05 leave 0.2 as the largest amount that can be sent.
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("0.3"),
                        QStringLiteral("0.05"));
        auto form = rig.openForm();
        form->setAddress(kEvm);
        // 0.2 + 0.1 is exactly the 0.3 available, and the limit is inclusive: sendable, no
        // warning, nothing remaining.
        form->setAmount(QStringLiteral("0.2"));
        // Both flags must be down, so that no estimate is still due or under way when the sums are
        // checked.
        QTRY_VERIFY(!form->estimatePending() && !form->feeLoading());
        QVERIFY(form->canSend());
        QVERIFY(!form->balanceWarning() && !form->availableHighlighted() && !form->minimumWarning());
        QCOMPARE(form->remainingText(), QStringLiteral("0"));
        QCOMPARE(form->totalText(), QStringLiteral("0.3"));

        // One ten-millionth too much: 0.3000001 > 0.3. The seventh decimal is kept although the
        // token has six, since cutting it would hide the excess. The checks follow without a wait,
        // so the warnings must be worked out as the text changes, not when the next estimate
        // comes.
        form->setAmount(QStringLiteral("0.2000001"));
        QVERIFY(!form->canSend());
        QVERIFY(form->balanceWarning() && form->availableHighlighted());

        // 0.04 is under the minimum of 0.05 while 0.04 + 0.1 fits the balance, so only the minimum
        // warning may show.
        form->setAmount(QStringLiteral("0.04"));
        QVERIFY(form->minimumWarning() && !form->balanceWarning() && !form->canSend());
    }

    // A fee in another token keeps its symbol and takes no part in the sums or the send rule.
    void feeInAnotherToken()
    {
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("0.3"));
        // Replaces the reply that singleToken() registered. The token list still says 0.1, so 0.5
        // can only come from the estimate.
        rig.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"),
                       Reply::envelope(QJsonObject{{QStringLiteral("fee_amount"), QStringLiteral("0.5")},
                                                   {QStringLiteral("fee_token"), QStringLiteral("BNB")}}));
        auto form = rig.openForm();
        form->setAddress(kEvm);
        // The whole balance. It can be sent only if the 0.5 BNB is left out: with it the sum would
        // be 0.8 against 0.3.
        form->setAmount(QStringLiteral("0.3"));
        // Waiting for the symbol too makes sure the estimate has been applied, as the listed fee
        // is shown until then.
        QTRY_VERIFY(!form->estimatePending() && !form->feeLoading() && form->feeSymbol() == u"BNB");
        QCOMPARE(form->feeText(), QStringLiteral("0.5"));
        QVERIFY(form->canSend());
        // Amount and fee are in different tokens, so there is no one total to show, and what
        // remains is simply 0.3 − 0.3.
        QVERIFY(!form->showTotal());
        QCOMPARE(form->remainingText(), QStringLiteral("0"));
        // send() hands over the details for the confirmation page. They carry the fee's own token,
        // so that page does not have to take it for USDT.
        const WithdrawalRoute args = form->send();
        QVERIFY(args.valid());
        QCOMPARE(args.details->feeToken, std::optional(QStringLiteral("BNB")));
        QCOMPARE(args.amountText(), QStringLiteral("0.3"));
        // The same symbol in other letters counts as the withdrawn token.
        rig.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"),
                       Reply::envelope(QJsonObject{{QStringLiteral("fee_amount"), QStringLiteral("0.1")},
                                                   {QStringLiteral("fee_token"), QStringLiteral("usdt")}}));
        // Max asks for a fresh estimate, so the reply just registered is used: 0.3 − 0.1 = 0.2.
        // Were "usdt" taken for another token, Max would write the full 0.3 and no total would
        // show.
        await(form->fillMaxAmount());
        QCOMPARE(form->amountText(), QStringLiteral("0.2"));
        QVERIFY(form->showTotal());
    }

    // Only the newest estimate's answer is applied and ends the loading state.
    void newestEstimateWins()
    {
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("100"));
        // Amount 1 costs 9 and is answered after 1.5 seconds; any other amount costs 2 and is
        // answered at once. The fee shown therefore tells which answer was applied.
        rig.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"), [](const Request &r) {
            const bool slow = r.query.queryItemValue(QStringLiteral("amount")) == QLatin1String("1");
            Reply reply = Reply::envelope(
                QJsonObject{{QStringLiteral("fee_amount"), slow ? "9" : "2"}, {QStringLiteral("fee_token"), "USDT"}});
            return slow ? reply.after(1500) : reply;
        });
        auto form = rig.openForm();
        form->setAddress(kEvm);
        form->setAmount(QStringLiteral("1"));
        // The first request must have reached the service before the amount changes; otherwise
        // there might be no older answer left to arrive late.
        QTRY_COMPARE(rig.estimates(), 1);
        form->setAmount(QStringLiteral("12"));
        QTRY_COMPARE(rig.estimates(), 2);
        QTRY_COMPARE(form->feeText(), QStringLiteral("2"));
        // The newest answer ends the loading state although the older request is still under way.
        QVERIFY(!form->feeLoading());
        // The wait is longer than the 1500 ms delay, which has been running since before the
        // second edit.
        QTest::qWait(1700); // the slow, older answer arrives now and must change nothing
        QCOMPARE(form->feeText(), QStringLiteral("2"));
        QVERIFY(!form->feeLoading());
    }

    // Both amount fields (the withdrawal's and the earnings transfer's) take digits and one
    // separator only, so an exponent, a sign or a second separator never reaches the decimal
    // reader; the transfer also refuses a ninth fraction digit. A refused edit keeps the text.
    void amountEdits_data()
    {
        // `edit` is the whole new text of the field, not the typed character. `after` is what the
        // withdrawal field then holds and `transferAfter` what the transfer's filter returns for
        // the same edit.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("transferAfter");
        // A comma is taken as the separator and stored as a dot, so the text has one form whatever
        // the keyboard offers.
        QTest::newRow("comma") << ""
                               << "1,5" << true << "1.5"
                               << "1.5";
        // The text stays ".5"; no zero is put in front while the user is still typing.
        QTest::newRow("leading separator") << ""
                                           << ",5" << true << ".5"
                                           << ".5";
        QTest::newRow("letter") << "12"
                                << "12a" << false << "12"
                                << "12";
        QTest::newRow("space") << "12"
                               << "1 2" << false << "12"
                               << "12";
        // The line break is refused with the whole edit, not trimmed off, even though "3" would be
        // left.
        QTest::newRow("pasted control") << "3"
                                        << "3\n"
                                        << false << "3"
                                        << "3";
        // The value is 0.123456789, nine decimals, although the text shows only two digits after
        // its dot. Refusing the letter means the exponent never has to be worked out.
        QTest::newRow("exponent past 8 decimals") << "7"
                                                  << "1234567.89e-7" << false << "7"
                                                  << "7";
        QTest::newRow("exponent") << "1"
                                  << "1e5" << false << "1"
                                  << "1";
        QTest::newRow("capital exponent") << "1"
                                          << "1E5" << false << "1"
                                          << "1";
        QTest::newRow("minus") << ""
                               << "-1" << false << ""
                               << "";
        QTest::newRow("plus") << ""
                              << "+1" << false << ""
                              << "";
        QTest::newRow("word") << ""
                              << "Infinity" << false << ""
                              << "";
        // These are Arabic-Indic digits, which Unicode classes as decimal digits and
        // QChar::isDigit() accepts. The row pins the filter to 0 to 9.
        QTest::newRow("other digits") << "" << QStringLiteral("\u0661\u0662") << false << ""
                                      << "";
        QTest::newRow("several dots") << "1.2"
                                      << "1.2.3" << false << "1.2"
                                      << "1.2";
        // "1." must stay allowed as a step on the way to "1.5", but it already holds the one
        // separator, so the comma is refused.
        QTest::newRow("dot then comma") << "1."
                                        << "1.," << false << "1."
                                        << "1.";
        // The one row in which the two fields part: the withdrawal keeps nine decimals, even for a
        // six-decimal token, while the transfer stays at eight.
        QTest::newRow("nine decimals") << "0.12345678"
                                       << "0.123456789" << true << "0.123456789"
                                       << "0.12345678";
        // Emptying the field is an accepted edit, so a user can always clear it.
        QTest::newRow("emptied") << "7"
                                 << "" << true << ""
                                 << "";
    }
    void amountEdits()
    {
        QFETCH(QString, before);
        QFETCH(QString, edit);
        QFETCH(bool, accepted);
        QFETCH(QString, after);
        QFETCH(QString, transferAfter);
        Rig rig(false);
        rig.singleToken(QStringLiteral("USDT"), 6, QStringLiteral("0.1"), QStringLiteral("100"));
        auto form = rig.openForm();
        // The starting text goes through the same filter, so a row's `before` must itself be
        // acceptable; the next line checks that it was kept.
        form->setAmount(before);
        QCOMPARE(form->amountText(), before);
        QCOMPARE(form->setAmount(edit), accepted);
        QCOMPARE(form->amountText(), after);
        // filterInput() needs no cubit: it gets the old and the new text and returns the one the
        // field should hold, the old one when the edit is refused.
        QCOMPARE(TransferCubit::filterInput(before, edit), transferAfter);
    }

    // Choosing another token or network retires the estimate under way: the loading state ends at
    // once and the old pair's fee never shows, even when its answer lands before the next
    // estimate is asked.
    void switchingRetiresTheEstimate_data()
    {
        QTest::addColumn<bool>("switchToken");
        QTest::newRow("token") << true;
        QTest::newRow("network") << false;
    }
    void switchingRetiresTheEstimate()
    {
        QFETCH(bool, switchToken);
        bool released = false; // outlives the stand-in that reads it
        Rig rig(false);
        // Both tokens get the same two networks with listed fees of 0.1 and 0.3, so the fee text
        // tells which network is in force before any estimate.
        const QJsonArray both{tokenNetwork(QStringLiteral("bsc"), QStringLiteral("0.1"), QStringLiteral("0")),
                              tokenNetwork(QStringLiteral("tron"), QStringLiteral("0.3"), QStringLiteral("0"))};
        rig.service.on("GET", QStringLiteral("/wallet/tokens"),
                       Reply::envelope(
                           QJsonObject{{QStringLiteral("tokens"), QJsonArray{token(QStringLiteral("USDT"), 6, both),
                                                                             token(QStringLiteral("ETH"), 8, both)}}}));
        rig.service.on(
            "GET", QStringLiteral("/wallet/networks"),
            Reply::envelope(QJsonObject{
                {QStringLiteral("networks"),
                 QJsonArray{QJsonObject{{QStringLiteral("network"), QStringLiteral("bsc")},
                                        {QStringLiteral("name"), QStringLiteral("BNB Smart Chain")},
                                        {QStringLiteral("address_regex"), QStringLiteral("^0x[0-9a-fA-F]{40}$")}},
                            QJsonObject{{QStringLiteral("network"), QStringLiteral("tron")},
                                        {QStringLiteral("name"), QStringLiteral("TRON")},
                                        {QStringLiteral("address_regex"), QStringLiteral("^T[0-9A-Za-z]{33}$")}}}}}));
        rig.service.on("GET", QStringLiteral("/wallet/balance"),
                       balance(QStringLiteral("USDT"), QStringLiteral("100")));
        // Only USDT on bsc gets the fee 9, and its answer is held until the test sets `released`.
        // Other pairs get 0.5 at once. A 9 on the screen would thus prove that the retired answer
        // got through.
        rig.service.on("GET", QStringLiteral("/wallet/withdraw/estimate-fee"), [&released](const Request &r) {
            const bool first = r.query.queryItemValue(QStringLiteral("network")) == QLatin1String("bsc") &&
                               r.query.queryItemValue(QStringLiteral("token")) == QLatin1String("USDT");
            Reply reply = Reply::envelope(QJsonObject{{QStringLiteral("fee_amount"), first ? "9" : "0.5"},
                                                      {QStringLiteral("fee_token"), "USDT"}});
            return first ? reply.until([&released] { return released; }) : reply;
        });
        auto form = rig.openForm();
        // With two tokens none is chosen by itself, unlike in the tests with a single token.
        form->selectToken(0);
        // Two networks are open at this point; the address fits only the bsc pattern, and that
        // chooses the network.
        form->setAddress(kEvm);
        QCOMPARE(form->networkId(), QStringLiteral("bsc"));
        form->setAmount(QStringLiteral("1"));
        QTRY_VERIFY(form->feeLoading()); // the USDT-on-bsc estimate is under way, held

        if (switchToken)
            form->selectToken(1); // two networks: none is chosen, so no new estimate is asked
        else
            form->selectNetwork(1);
        // No polling here: the loading state must have ended within the select call, while the old
        // answer is still held.
        QVERIFY(!form->feeLoading());
        // Without a network there is no fee to show, hence 0. On tron the listed 0.3 stands in
        // until the estimate of 0.5 arrives, which the last check of the test waits for.
        QCOMPARE(form->feeText(), switchToken ? QStringLiteral("0") : QStringLiteral("0.3"));

        // Created after the switch, so signals sent during the select call are not counted.
        QSignalSpy changed(form.get(), &WithdrawForm::stateChanged);
        released = true;
        QTRY_VERIFY(!changed.isEmpty()); // the old answer has been handled
        QVERIFY(form->feeText() != u"9");
        QTRY_VERIFY(!form->estimatePending() && !form->feeLoading());
        QCOMPARE(form->feeText(), switchToken ? QStringLiteral("0") : QStringLiteral("0.5"));
    }

    // Detection over the demo wallet's networks: the first matching network of the service's list
    // wins; an address matching nothing keeps the network, drops the notice and shows the error.
    void addressDetection()
    {
        // The demo wallet has several tokens, so none is chosen and detection works over the
        // networks alone.
        Rig rig(true);
        auto form = rig.openForm();
        QVERIFY(!form->hasToken());
        // The surrounding spaces do not keep the address from matching.
        form->setAddress(QStringLiteral("  TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE "));
        QCOMPARE(form->networkId(), QStringLiteral("tron"));
        QVERIFY(form->networkAutoDetected() && !form->hasAddressError());
        form->setAddress(kEvm);
        QCOMPARE(form->networkId(), QStringLiteral("bsc"));
        // Matches no network. The choice stays on bsc, because the error line needs a network to
        // name, and it uses the service's full name for it.
        form->setAddress(QStringLiteral("not an address"));
        QCOMPARE(form->networkId(), QStringLiteral("bsc"));
        QVERIFY(!form->networkAutoDetected());
        QVERIFY(form->hasAddressError());
        QCOMPARE(form->addressErrorName(), QStringLiteral("BNB Smart Chain (BEP20)"));
        // An empty field is not a wrong address: the error goes, while the network found earlier
        // stays.
        form->setAddress(QString());
        QVERIFY(!form->hasAddressError());
        QCOMPARE(form->networkId(), QStringLiteral("bsc"));
    }

    // Paging stops on a short page or the total; a filter change supersedes a running next page,
    // whose late answer still ends "loading more" and mixes no rows in.
    void historyPaging()
    {
        Rig rig(false);
        // Without a type the service has 45 rows, in pages of 20, 20 and 5; with a type it has 3.
        // Only the unfiltered page 2 is slow, which leaves time to change the filter while it is
        // under way.
        rig.service.on("GET", QStringLiteral("/wallet/transactions"), [](const Request &r) {
            const int page = r.query.queryItemValue(QStringLiteral("page")).toInt();
            const QString type = r.query.queryItemValue(QStringLiteral("type"));
            QJsonArray list;
            const int rows = type.isEmpty() ? (page < 3 ? 20 : 5) : 3;
            // Ids are page * 100 + i, so page 1 has 100 to 119 and page 2 has 200 to 219, and no
            // id repeats across pages.
            for (int i = 0; i < rows; ++i)
                list.append(txRow(page * 100 + i, type.isEmpty() ? QStringLiteral("deposit") : type));
            Reply reply = Reply::envelope(QJsonObject{{QStringLiteral("list"), list},
                                                      {QStringLiteral("total"), type.isEmpty() ? 45 : 3},
                                                      {QStringLiteral("page"), page},
                                                      {QStringLiteral("page_size"), 20}});
            return page == 2 && type.isEmpty() ? reply.after(600) : reply;
        });
        // The token goes into the filter as written, in small letters; the service here does not
        // look at it.
        TokenHistoryCubit history(rig.repository, rig.registry, QStringLiteral("usdt"));
        await(history.loadFirstPage());
        QCOMPARE(history.count(), 20);
        QVERIFY(history.hasMore());
        QCOMPARE(history.filter().token, std::optional<QString>(QStringLiteral("usdt")));

        // The starting form returns without waiting, so the test can see the load running and
        // interrupt it; later pages are awaited.
        history.startLoadMore();
        QVERIFY(history.loadingMore());
        history.selectType(WalletHistoryFilter::Withdraw); // supersedes the running page 2
        QTRY_COMPARE(history.count(), 3);
        QTRY_VERIFY(!history.loadingMore());
        // Together with the polling above this outlasts the 600 ms delay, so the old page 2 has
        // arrived by now. Had its 20 rows been added, the count would be 23.
        QTest::qWait(700);
        QCOMPARE(history.count(), 3);
        QVERIFY(!history.hasMore());
        // The superseded load must not move the page number either, or the next load would skip a
        // page.
        QCOMPARE(history.page(), 1);

        history.selectType(WalletHistoryFilter::All);
        QTRY_COMPARE(history.count(), 20);
        await(history.loadMore());
        QCOMPARE(history.count(), 40);
        QVERIFY(history.hasMore());
        // Page 3 brings 5 rows, fewer than 20, and 40 + 5 reaches the total of 45, so both reasons
        // to stop hold at once.
        await(history.loadMore());
        QCOMPARE(history.count(), 45);
        QVERIFY(!history.hasMore());
    }

    // Which token and network the deposit screen settles on: the route's network when the token
    // has it (compared exactly), else the token's first; every token when none takes deposits; no
    // token at all shows USDT, offers every network and asks for no address.
    void depositFallbacks_data()
    {
        QTest::addColumn<QJsonArray>("tokens");
        QTest::addColumn<QString>("preferred"); // null: no network in the route
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("offeredTokens");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("requested"); // the address asked for; empty: none
        // One enabled token with tron before bsc, the same order as in the service's network list.
        const QJsonArray usdt{
            depositToken(QStringLiteral("USDT"), true, {QStringLiteral("tron"), QStringLiteral("bsc")})};
        QTest::newRow("route's network") << usdt << "bsc"
                                         << "USDT" << 1 << "bsc"
                                         << "/wallet/deposit/bsc/USDT";
        QTest::newRow("no route network") << usdt << QString() << "USDT" << 1 << "tron"
                                          << "/wallet/deposit/tron/USDT";
        // "BSC" is not "bsc", so the route's wish is passed over and the choice falls back to
        // tron.
        QTest::newRow("route's network in other letters") << usdt << "BSC"
                                                          << "USDT" << 1 << "tron"
                                                          << "/wallet/deposit/tron/USDT";
        // The token names eth before bsc, yet bsc is expected: the fallback follows the order of
        // the service's network list (tron, bsc, eth) and takes the first one the token has.
        QTest::newRow("route's network not the token's")
            << QJsonArray{depositToken(QStringLiteral("USDT"), true, {QStringLiteral("eth"), QStringLiteral("bsc")})}
            << "tron"
            << "USDT" << 1 << "bsc"
            << "/wallet/deposit/bsc/USDT";
        // The first offered token wins, although USDT has the route's network: the route decides
        // between networks, not tokens. The symbol is shown and requested in capitals even when
        // the service sends "eth".
        QTest::newRow("none takes deposits: all offered")
            << QJsonArray{depositToken(QStringLiteral("eth"), false, {QStringLiteral("eth")}),
                          depositToken(QStringLiteral("USDT"), false, {QStringLiteral("tron")})}
            << "tron"
            << "ETH" << 2 << "eth"
            << "/wallet/deposit/eth/ETH";
        QTest::newRow("only enabled ones")
            << QJsonArray{depositToken(QStringLiteral("ETH"), false, {QStringLiteral("eth")}),
                          depositToken(QStringLiteral("USDT"), true, {QStringLiteral("tron")})}
            << QString() << "USDT" << 1 << "tron"
            << "/wallet/deposit/tron/USDT";
        // With no token the network is the first of the service's list, and since an address
        // belongs to a token there is nothing to request.
        QTest::newRow("no tokens") << QJsonArray() << QString() << "USDT" << 0 << "tron" << QString();
    }
    void depositFallbacks()
    {
        QFETCH(QJsonArray, tokens);
        QFETCH(QString, preferred);
        QFETCH(QString, symbol);
        QFETCH(int, offeredTokens);
        QFETCH(QString, network);
        QFETCH(QString, requested);
        Rig rig(false);
        rig.service.on("GET", QStringLiteral("/wallet/tokens"),
                       Reply::envelope(QJsonObject{{QStringLiteral("tokens"), tokens}}));
        // The networks come without names, so the label expected below is worked out from the id
        // alone.
        QJsonArray networks;
        for (const char *id : {"tron", "bsc", "eth"})
            networks.append(QJsonObject{{QStringLiteral("network"), QString::fromLatin1(id)}});
        rig.service.on("GET", QStringLiteral("/wallet/networks"),
                       Reply::envelope(QJsonObject{{QStringLiteral("networks"), networks}}));
        // The address is built from the path: section 3 of "/wallet/deposit/bsc/USDT" is "bsc",
        // giving "bsc-address". The address shown thus proves which network was asked for.
        rig.service.onPrefix("GET", QStringLiteral("/wallet/deposit/"), [](const Request &r) {
            return Reply::envelope(
                QJsonObject{{QStringLiteral("address"), r.path.section(u'/', 3, 3) + QStringLiteral("-address")}});
        });
        // A null text in the row becomes "no network in the route", which is not the same as a
        // network with an empty name.
        DepositCubit deposit(rig.repository, preferred.isNull() ? std::nullopt : std::optional<QString>(preferred));
        deposit.start();
        QTRY_VERIFY(!deposit.tokensLoading() && !deposit.networksLoading());
        QCOMPARE(deposit.selectedSymbol(), symbol);
        QCOMPARE(deposit.tokens().size(), offeredTokens);
        QVERIFY(deposit.hasNetwork());
        QCOMPARE(deposit.networkLabel(), WalletView::depositNetworkLabel(network, std::nullopt));
        if (offeredTokens == 0)
            QCOMPARE(deposit.networks().size(), 3); // no token: every network
        // A request that must not happen cannot be polled for, so the test gives it 100 ms to show
        // up and then searches the log.
        if (requested.isEmpty()) {
            QTest::qWait(100);
            for (const Request &r : rig.service.requests())
                QVERIFY(!r.path.startsWith(QLatin1String("/wallet/deposit/")));
            QVERIFY(!deposit.hasDeposit());
            return;
        }
        QTRY_VERIFY(deposit.hasDeposit());
        QCOMPARE(deposit.address(), network + QStringLiteral("-address"));
        // The whole list is compared, so a second request, such as one for a network chosen
        // briefly while the lists were loading, fails the test too.
        QStringList asked;
        for (const Request &r : rig.service.requests())
            if (r.path.startsWith(QLatin1String("/wallet/deposit/")))
                asked << r.path;
        QCOMPARE(asked, QStringList{requested});
    }

    // An address answer for a network no longer chosen is dropped.
    void depositDropsStaleAddress()
    {
        Rig rig(true);
        // The tron address takes 800 ms and any other comes at once, so the answers arrive in the
        // opposite order to the requests.
        rig.service.onPrefix("GET", QStringLiteral("/wallet/deposit/"), [](const Request &r) {
            const bool tron = r.path.contains(QLatin1String("/tron/"));
            Reply reply = Reply::envelope(QJsonObject{{QStringLiteral("address"), tron ? "T-ADDRESS" : "0xBSC"},
                                                      {QStringLiteral("token"), "USDT"}});
            return tron ? reply.after(800) : reply;
        });
        DepositCubit deposit(rig.repository, QStringLiteral("tron"));
        deposit.start();
        // The tron request must be under way before the switch, or there would be no stale answer
        // to drop.
        QTRY_VERIFY(deposit.depositLoading());
        QCOMPARE(deposit.networkLabel(), QStringLiteral("TRC20"));
        deposit.selectNetwork(1); // bsc, answered at once
        QTRY_COMPARE(deposit.address(), QStringLiteral("0xBSC"));
        // Longer than the 800 ms delay, so the tron answer has come in by the time the address is
        // compared again.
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
        // The repository is built on the API object and the token storage, so both are declared
        // before it and outlive it.
        auto store = std::make_shared<InMemorySecureStore>();
        rawStore = store.get();
        Q_UNUSED(rawStore);
        TokenStorage tokens(store);
        AuthApi authApi(*rig.client);
        AuthRepository auth(
            authApi, tokens, [] {}, nullptr);
        const QString email = QStringLiteral("demo@orva.test");
        // Reads the code out of the service's state, where it is kept under the purpose and the
        // e-mail. There is one entry per e-mail, so it has to be read again after each request for
        // a code.
        const auto codeFor = [&] {
            return rig.service.state()
                .value(QStringLiteral("auth.codes"))
                .toMap()
                .value(QStringLiteral("withdraw|") + email)
                .toString();
        };

        // No form is opened here to load the balance, so the wallet is refreshed by hand to get
        // the figure compared at the end.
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
        // The spies live through the whole test and are never emptied, so each size below is the
        // count of signals since this point.
        QSignalSpy succeeded(confirm.get(), &WithdrawConfirmCubit::succeeded);
        QSignalSpy feeChanged(confirm.get(), &WithdrawConfirmCubit::feeChanged);
        QSignalSpy cleared(confirm.get(), &WithdrawConfirmCubit::codeCleared);
        await(confirm->sendOtp());
        QCOMPARE(confirm->cooldown(), 60);
        const QString code = codeFor();
        QCOMPARE(code.size(), 6);

        // Five digits are turned down as too short, an error of its own, apart from the failure a
        // wrong six-digit code gives.
        await(confirm->verify(QStringLiteral("12345")));
        QCOMPARE(confirm->error(), WithdrawConfirmError::ShortCode);

        // The code is chosen to differ from the real one, whatever that happens to be.
        await(confirm->verify(code == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000")));
        QCOMPARE(confirm->error(), WithdrawConfirmError::Failure);
        QVERIFY(!confirm->failureText().isEmpty());

        // The right code still works after the wrong try and gets as far as the fee check. The
        // stale 9 is then refused, the current fee of 0.29 is taken over, and nothing is
        // withdrawn.
        await(confirm->verify(code));
        QCOMPARE(feeChanged.size(), 1);
        QTRY_COMPARE(confirm->fee(), std::optional<QString>(QStringLiteral("0.29")));
        QVERIFY(succeeded.isEmpty());

        // A code issued for other details.
        auto other = std::make_unique<WithdrawConfirmCubit>(
            auth, rig.repository, *rig.wallet, rig.registry, [email] { return email; },
            WithdrawDetails{kEvm, Decimal::parseOr0(u"13"), QStringLiteral("bsc"), QStringLiteral("USDT"), std::nullopt,
                            std::nullopt, false});
        // The e-mail is the same, so this code, issued for 13 USDT, takes the place of the one for
        // 12.5.
        await(other->sendOtp());
        await(confirm->verify(codeFor()));
        QCOMPARE(confirm->error(), WithdrawConfirmError::CodeMismatch);
        // One signal in all: the mismatch emptied the code field, while the short code, the wrong
        // code and the changed fee left it alone.
        QCOMPARE(cleared.size(), 1);

        // The stored code belongs to the other details, so a new one has to be requested before
        // the withdrawal can pass. The fee of 0.29 taken over earlier now agrees with the service.
        await(confirm->sendOtp());
        await(confirm->verify(codeFor()));
        QCOMPARE(succeeded.size(), 1);
        // 12.5 plus the fee of 0.29. The balance is polled because the wallet's refresh may finish
        // after the success signal.
        QTRY_COMPARE(rig.wallet->available(QStringLiteral("USDT")), before - Decimal::parseOr0(u"12.79"));
        // The address may be saved after the success signal too, so the whole lookup is repeated
        // until it fits. Asking for exactly one entry also catches an address saved twice; "--" is
        // the label it gets when the user gave none.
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
        // ETH is looked up by symbol, so the test does not depend on the order of the demo
        // wallet's tokens.
        int eth = -1;
        for (int i = 0; i < form->tokens().size(); ++i)
            eth = form->tokens()[i].toMap().value(QStringLiteral("symbol")).toString() == u"ETH" ? i : eth;
        QVERIFY(eth >= 0);
        form->selectToken(eth); // 18 decimals, shown and sent with 8
        form->setAddress(kEvm);
        // With ETH chosen the address settles on eth, whereas without a token the same address
        // gave bsc.
        QCOMPARE(form->networkId(), QStringLiteral("eth"));
        await(form->fillMaxAmount());
        QCOMPARE(form->amountText(), QStringLiteral("0.12225678")); // 0.123456789012345678 - 0.0012, cut
        QVERIFY(form->canSend());
        // Nothing is withdrawn yet: send() only gives out the details, with the fee as text, so
        // the service can compare it with its own when the code is confirmed.
        const WithdrawalRoute args = form->send();
        QVERIFY(args.valid());
        QCOMPARE(args.details->expectedFee, std::optional(QStringLiteral("0.0012")));

        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage tokens(store);
        AuthApi authApi(*rig.client);
        AuthRepository auth(
            authApi, tokens, [] {}, nullptr);
        const WithdrawDetails details = *args.details;
        WithdrawConfirmCubit confirm(
            auth, rig.repository, *rig.wallet, rig.registry, [] { return QStringLiteral("demo@orva.test"); }, details);
        QSignalSpy succeeded(&confirm, &WithdrawConfirmCubit::succeeded);
        await(confirm.sendOtp());
        // As in the test above, the code is read from the service's state after it was requested;
        // before that there is none to read.
        const QString code = rig.service.state()
                                 .value(QStringLiteral("auth.codes"))
                                 .toMap()
                                 .value(QStringLiteral("withdraw|demo@orva.test"))
                                 .toString();
        // Spends 0.12225678 + 0.0012 = 0.12345678 of the 0.123456789012345678 held, which leaves
        // the remainder compared below.
        await(confirm.verify(code));
        QCOMPARE(succeeded.size(), 1);
        // What is left is exactly the part below the token's 8 shown decimals.
        QTRY_COMPARE(rig.wallet->available(QStringLiteral("ETH")), Decimal::parseOr0(u"0.000000009012345678"));
        // Form and confirmation share the rig's wallet, so the refresh after the success reaches
        // the form without reopening it. It still holds the old amount, which the remainder no
        // longer covers.
        QVERIFY(!form->canSend()); // the form now sees the spent balance
    }

    // Without a known e-mail, or after a refused code request, no cooldown starts: the error line
    // says why and Resend works at once, emptying the code and asking again with the same details.
    // While the cooldown then runs, Resend does nothing.
    void codeRequestRetriedByResend_data()
    {
        QTest::addColumn<bool>("emailKnown");
        QTest::addColumn<WithdrawConfirmError::Value>("error");
        QTest::newRow("no e-mail") << false << WithdrawConfirmError::NoEmail;
        QTest::newRow("request refused") << true << WithdrawConfirmError::Failure;
    }
    void codeRequestRetriedByResend()
    {
        QFETCH(bool, emailKnown);
        QFETCH(WithdrawConfirmError::Value, error);
        int calls = 0; // outlives the stand-in that counts
        Rig rig(false);
        // The first request is refused only in the row with a known e-mail. The counter is raised
        // before that test, so it counts every request in both rows.
        rig.service.on("POST", QStringLiteral("/auth/send-code"), [&calls, emailKnown](const Request &) {
            return ++calls == 1 && emailKnown
                       ? Reply::envelope(QJsonValue(), 1003, QStringLiteral("Too many code requests"))
                       : Reply::envelope();
        });
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage tokens(store);
        AuthApi authApi(*rig.client);
        AuthRepository auth(
            authApi, tokens, [] {}, nullptr);
        // Captured by reference below, so the address filled in later is seen the next time the
        // cubit asks for it.
        QString email = emailKnown ? QStringLiteral("demo@orva.test") : QString();
        WithdrawConfirmCubit confirm(
            auth, rig.repository, *rig.wallet, rig.registry, [&email] { return email; },
            WithdrawDetails{kEvm, Decimal::parseOr0(u"12.5"), QStringLiteral("bsc"), QStringLiteral("USDT"),
                            std::nullopt, std::nullopt, false});
        QSignalSpy cleared(&confirm, &WithdrawConfirmCubit::codeCleared);
        await(confirm.sendOtp());
        QCOMPARE(confirm.error(), error);
        // Only a refusal brings a text from the service; for a missing e-mail the error value
        // alone says what happened.
        QCOMPARE(confirm.failureText().isEmpty(), !emailKnown);
        QVERIFY(!confirm.sendingCode());
        QCOMPARE(confirm.cooldown(), 0);
        // Without an e-mail the request is never sent, so the service has counted nothing.
        QCOMPARE(calls, emailKnown ? 1 : 0);

        email = QStringLiteral("demo@orva.test");
        // The code field is emptied within the call, while the cooldown is polled, as it starts
        // only once the service has accepted the request.
        confirm.resend();
        QCOMPARE(cleared.size(), 1);
        QTRY_COMPARE(confirm.cooldown(), 60);
        QCOMPARE(confirm.error(), WithdrawConfirmError::None);
        QCOMPARE(calls, emailKnown ? 2 : 1);
        // The last request must be the repeated one, and its metadata must carry the withdrawal
        // unchanged, since the code is bound to these details.
        const Request sent = rig.service.requests().last();
        QCOMPARE(sent.path, QStringLiteral("/auth/send-code"));
        const QJsonObject metadata = sent.json().toObject().value(QStringLiteral("metadata")).toObject();
        QCOMPARE(metadata.value(QStringLiteral("amount")).toString(), QStringLiteral("12.5"));
        QCOMPARE(metadata.value(QStringLiteral("address")).toString(), kEvm);
        QCOMPARE(metadata.value(QStringLiteral("network")).toString(), QStringLiteral("bsc"));
        QCOMPARE(metadata.value(QStringLiteral("token")).toString(), QStringLiteral("USDT"));

        confirm.resend(); // the cooldown runs
        QCOMPARE(cleared.size(), 1);
        // One tick down to 59 shows the cooldown running on. Together with the unchanged signal
        // and request counts, it shows that the second resend() did nothing.
        QTRY_COMPARE_WITH_TIMEOUT(confirm.cooldown(), 59, 3000);
        QCOMPARE(calls, emailKnown ? 2 : 1);
    }

    // A success that arrives after the page closed still refreshes the wallet, and nothing else.
    void successAfterCloseStillRefreshes()
    {
        Rig rig(true);
        // The 400 ms delay leaves time to destroy the cubit before the success arrives. This reply
        // does not check the code, so no code has to be requested first.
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
        // Starts the request without waiting for it, and six digits are enough to pass the length
        // check. The cubit is then destroyed with the answer still to come, as when the user
        // leaves the page.
        confirm->startVerify(QStringLiteral("123456"));
        confirm.reset();
        const auto balanceCalls = [&] {
            int n = 0;
            for (const Request &r : rig.service.requests())
                n += r.path == QLatin1String("/wallet/balance") ? 1 : 0;
            return n;
        };
        // Nothing else in this test loads the balance, so the one request must come from the late
        // success. The repository and the wallet belong to the rig and are still there to handle
        // it.
        QTRY_COMPARE(balanceCalls(), 1);
        // Gives an unwanted save time to appear in the log. The details ask for the address to be
        // saved, so its absence shows that this step ended with the page.
        QTest::qWait(200);
        for (const Request &r : rig.service.requests())
            QVERIFY(r.path != QLatin1String("/wallet/addresses"));
    }
};

// Runs on a core application without a display; the event loop it brings is what the polling and
// the delayed replies depend on.
QTEST_GUILESS_MAIN(TstWalletScreenHolders)
#include "tst_wallet_screen_holders.moc"
