/*
 * Takes the premium purchase from plan list to verified membership over HTTP against a fake
 * service, including refusals, resumed orders, slow payments and order history. The fixture owns
 * what the cubits work on: service, repository, stored order and a clock moved by hand. Tests
 * change the answers of the service or its state, then either poll directly or wait for the
 * cubit's timer to reach a phase. The stored order links separate cubits, so many tests check not
 * just the phase but also whether that order was kept or cleared and whether polling stopped.
 */
#include "core/network/api/premium_api.h"
#include "core/network/http_client.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/premium/checkout_cubit.h"
#include "features/premium/order_history_cubit.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_cubit.h"
#include "features/premium/premium_repository.h"
#include "features/premium/token_format_source.h"
#include "platform/preferences.h"
#include "test_util.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Reply = FakeService::Reply;
using namespace std::chrono_literals;

namespace {

// Short periods let timer-driven tests finish quickly. The 300000 ms are not shortened: they match
// the 300 seconds that slowConfirmationSwitchesPeriod() crosses by moving the manual clock,
// without real waiting.
const CheckoutTimings kFast{40ms, 400ms, 300000ms, 10ms};

// Declare it before the cubits in a test. The cubits are built on its repository, storage and
// clock, and their callbacks hold a pointer to it, so they have to be destroyed first.
struct Fixture {
    QTemporaryDir dir;
    FakeService service;
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<Preferences> prefs;
    // Starts at a fixed moment and is moved with advanceMs(), which makes the age of an order
    // exact in tests.
    ManualClock clock{QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC)};
    std::shared_ptr<PremiumRepository> repository;
    std::unique_ptr<PendingCheckoutStorage> storage;
    UnknownTokens tokens;
    QStringList launched;
    bool launcherAnswers = true;
    // Raised by the reload callback. It tells a verified purchase (1) from an underpaid one (0).
    int profileReloads = 0;

    Fixture()
    {
        service.start();
        // Installs the normal answers first; tests then replace single endpoints, and some call
        // this again later to bring the normal answers back.
        installHappyPath(service);
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        prefs = std::make_shared<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
        repository = std::make_shared<PremiumRepository>(std::make_shared<HttpPremiumApi>(*client));
        storage = std::make_unique<PendingCheckoutStorage>(prefs, clock);
    }

    // Cubits made here share one repository and one storage, so a second cubit can pick up an
    // order that the first one stored.
    std::unique_ptr<CheckoutCubit> checkout(CheckoutTimings timings = kFast)
    {
        // The co_return makes this lambda a coroutine, as its task type requires. It counts the
        // call and finishes without waiting for anything.
        auto reload = [this]() -> QCoro::Task<void> {
            ++profileReloads;
            co_return;
        };
        // Records the address instead of opening a browser, so tests can check both what was
        // opened and that nothing was.
        auto launcher = [this](const QUrl &url) {
            launched << url.toString();
            return launcherAnswers;
        };
        return std::make_unique<CheckoutCubit>(*repository, *storage, reload, nullptr, launcher, clock, timings);
    }

    // Fills the id and the duration. The duration is the text that later shows up as the plan
    // name, "1 Month".
    MembershipPlan plan(const QString &id = QStringLiteral("monthly"))
    {
        MembershipPlan p;
        p.id = id;
        p.duration = QStringLiteral("1 Month");
        return p;
    }

    // Changes what the service reports about the membership. Call it before start() if the change
    // should be part of the snapshot taken there.
    void setPremium(bool premium, const QDateTime &expires)
    {
        service.state().insert(QStringLiteral("premium.isPremium"), premium);
        service.state().insert(QStringLiteral("premium.expiresAt"), expires.toString(Qt::ISODate));
    }
};

// Waits until the cubit reaches `phase`.
bool reaches(CheckoutCubit &c, CheckoutPhase::Value phase, int ms = 5000)
{
    // Keeps the event loop running, so timers and replies go on, and returns false after the time
    // limit. A phase that comes and goes between two checks can be missed, so wait for phases in
    // which the cubit stays.
    return QTest::qWaitFor([&] { return c.phase() == phase; }, ms);
}

} // namespace

class TstPremiumCheckout final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The order of the steps matters. The repository answers from earlier plans once a load has
    // succeeded, so the cases without a cache have to come first.
    void planFallback()
    {
        Fixture f;
        // No cache yet: a transport failure is a failure.
        f.service.on("GET", QStringLiteral("/membership/plans"), Reply::dropped());
        auto first = await(f.repository->getPlans());
        QVERIFY(!first);
        QVERIFY(first.error().isNetwork());
        // Code 0 without data and no cache: ServerFailure with code 0.
        f.service.on("GET", QStringLiteral("/membership/plans"), Reply::envelope());
        auto noData = await(f.repository->getPlans());
        QVERIFY(!noData);
        QCOMPARE(noData.error().code, 0);
        installHappyPath(f.service);
        // This load fills the cache that the next cases rely on.
        QCOMPARE(await(f.repository->getPlans())->plans.size(), 3);
        // Cached: transport and envelope errors answer with the earlier plans...
        f.service.on("GET", QStringLiteral("/membership/plans"), Reply::dropped());
        QCOMPARE(await(f.repository->getPlans())->plans.size(), 3);
        f.service.on("GET", QStringLiteral("/membership/plans"), Reply::raw("{}", 500));
        const auto afterServerError = await(f.repository->getPlans());
        // Reads error() only when there is no value, as the message may be built on success too.
        QVERIFY2(afterServerError, qPrintable(afterServerError ? QString() : afterServerError.error().toString()));
        QCOMPARE(afterServerError->plans.size(), 3);
        // ...but never after a lost session or an unreadable answer.
        f.service.on("GET", QStringLiteral("/membership/plans"),
                     Reply::envelope(QJsonValue(QJsonValue::Undefined), 401, QStringLiteral("x")));
        QVERIFY(await(f.repository->getPlans()).error().isAuth());
        // The plan id is a number where text is expected. The answer is unreadable, and the cached
        // plans must not hide that.
        f.service.on("GET", QStringLiteral("/membership/plans"),
                     Reply::envelope(
                         QJsonObject{{QStringLiteral("plans"), QJsonArray{QJsonObject{{QStringLiteral("id"), 3}}}}}));
        QVERIFY(await(f.repository->getPlans()).error().isUnexpected());
    }

    // The handler picks its answer by the end of the order number, so one registration covers all
    // the cases.
    void gatewayLookup()
    {
        Fixture f;
        f.service.onPrefix("GET", QStringLiteral("/payment/glimora/orders/"), [](const FakeService::Request &r) {
            if (r.path.endsWith(QLatin1String("gone")))
                return Reply::raw("", 404);
            if (r.path.endsWith(QLatin1String("code404")))
                return Reply::envelope(QJsonValue(QJsonValue::Undefined), 404, QStringLiteral("nf"));
            if (r.path.endsWith(QLatin1String("garbage")))
                return Reply::raw("<html>", 200);
            if (r.path.endsWith(QLatin1String("boom")))
                return Reply::raw("{}", 500);
            // Cutting the path at "/" gives an empty part 0, then payment, glimora and orders;
            // part 4 and everything after it is the order number.
            return Reply::envelope(QJsonObject{{QStringLiteral("out_trade_no"), r.path.section(QLatin1Char('/'), 4)},
                                               {QStringLiteral("status"), QStringLiteral("created")}});
        });
        // A plain HTTP 404 means that the order does not exist. A code 404 inside an envelope does
        // not: it is an error like the unreadable answer and the HTTP 500.
        QVERIFY(
            std::holds_alternative<GlimoraOrderNotFound>(await(f.repository->getGlimoraOrder(QStringLiteral("gone")))));
        for (const char *n : {"code404", "garbage", "boom"})
            QVERIFY(std::holds_alternative<GlimoraOrderError>(await(f.repository->getGlimoraOrder(QLatin1String(n)))));
        // "/" and "?" stay inside the one segment: the query stays empty and the whole number arrives.
        const auto ok = await(f.repository->getGlimoraOrder(QStringLiteral("A?B#C")));
        QVERIFY(std::holds_alternative<GlimoraOrder>(ok));
        const FakeService::Request last = f.service.requests().last();
        QVERIFY(last.query.isEmpty());
        QCOMPARE(last.path, QStringLiteral("/payment/glimora/orders/A?B#C"));
    }

    // Compared as one string, so both the parameter order and the fixed page size of 20 are
    // checked.
    void ordersPageQuery()
    {
        Fixture f;
        QVERIFY(await(f.repository->getOrders(3)));
        const auto r = f.service.requestsTo(QStringLiteral("/membership/orders")).last();
        QCOMPARE(r.query.toString(), QStringLiteral("page=3&page_size=20"));
    }

    // The road: plan → order → browser → paid → membership verified.
    void roadPlanToPremium()
    {
        Fixture f;
        auto c = f.checkout();
        QSignalSpy failedOpen(c.get(), &CheckoutCubit::paymentPageOpenFailed);
        // When start() returns, the order exists, is stored, and its payment page has been handed
        // to the launcher.
        await(c->start(f.plan()));
        QCOMPARE(c->phase(), CheckoutPhase::AwaitingPayment);
        QCOMPARE(c->amountUsdt(), QStringLiteral("9.99"));
        QCOMPARE(f.launched.size(), 1);
        QVERIFY(f.launched.first().startsWith(f.service.baseUrl() + QStringLiteral("/pay/")));
        QCOMPARE(failedOpen.count(), 0);
        const auto stored = f.storage->read();
        QVERIFY(stored);
        QCOMPARE(stored->outTradeNo, c->outTradeNo());
        // The membership state from before the order is stored with it. Verification needs it
        // later to tell whether the payment changed anything.
        QCOMPARE(stored->isPremiumBefore, std::optional<bool>(false));
        QVERIFY(c->isPollTimerActive());

        // The statuses are set one at a time, with a wait between them, so that a poll sees
        // "pending" before it can see "paid".
        setFakeGatewayStatus(f.service, c->outTradeNo(), QStringLiteral("pending"));
        QVERIFY(reaches(*c, CheckoutPhase::Confirming));
        setFakeGatewayStatus(f.service, c->outTradeNo(), QStringLiteral("paid"));
        QVERIFY(reaches(*c, CheckoutPhase::Success));
        QCOMPARE(f.profileReloads, 1);
        QCOMPARE(c->planName(), QStringLiteral("1 Month"));
        // Success clears the stored order and stops the timer; otherwise a finished order would be
        // offered again and polled on.
        QVERIFY(!f.storage->read());
        QVERIFY(!c->isPollTimerActive());
    }

    // Three refusals from the service. Just the last one, 4007, also takes the crypto payment
    // method away.
    void creationRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hidesCrypto");
        QTest::newRow("plan not found") << 4001 << false;
        QTest::newRow("plan unavailable") << 4002 << false;
        QTest::newRow("crypto refused") << 4007 << true;
    }
    void creationRefused()
    {
        QFETCH(int, code);
        Fixture f;
        f.service.state().insert(QStringLiteral("premium.refuseCode"), code);
        auto c = f.checkout();
        bool hiddenWhenPublished = false;
        // Reads the flag at the moment the error is published, not afterwards. A listener reacting
        // to the error must already find crypto marked as hidden in the storage.
        connect(c.get(), &CheckoutCubit::stateChanged, c.get(), [&] {
            if (c->phase() == CheckoutPhase::Error)
                hiddenWhenPublished = f.storage->cryptoHidden();
        });
        await(c->start(f.plan()));
        QCOMPARE(c->phase(), CheckoutPhase::Error);
        QCOMPARE(c->errorCodeOrZero(), code);
        QTEST(hiddenWhenPublished, "hidesCrypto");
        // A refused order leaves nothing to resume and nothing to open.
        QVERIFY(!f.storage->read());
        QVERIFY(f.launched.isEmpty());
    }

    // start() needs the membership state before it orders. With that unreadable it tries twice,
    // ends in an error with code 0, and sends no checkout request.
    void noSnapshotNoOrder()
    {
        Fixture f;
        f.service.on("GET", QStringLiteral("/membership/status"), Reply::raw("{}", 500));
        auto c = f.checkout();
        await(c->start(f.plan()));
        QCOMPARE(c->phase(), CheckoutPhase::Error);
        QCOMPARE(c->errorCodeOrZero(), 0);
        QCOMPARE(f.service.countTo(QStringLiteral("/membership/status")), 2);
        QCOMPARE(f.service.countTo(QStringLiteral("/membership/checkout")), 0);
    }

    // Only https (or http on loopback) is opened; otherwise the user is told and polling goes on.
    void unsafeCheckoutAddressNotOpened()
    {
        QVERIFY(CheckoutCubit::isOpenableCheckoutUrl(QUrl(QStringLiteral("https://pay.example/x"))));
        QVERIFY(CheckoutCubit::isOpenableCheckoutUrl(QUrl(QStringLiteral("http://127.0.0.1:8080/pay"))));
        QVERIFY(!CheckoutCubit::isOpenableCheckoutUrl(QUrl(QStringLiteral("http://pay.example/x"))));
        QVERIFY(!CheckoutCubit::isOpenableCheckoutUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!CheckoutCubit::isOpenableCheckoutUrl(QUrl(QStringLiteral("https:///nohost"))));

        Fixture f;
        // The order itself is valid and only its address is unusable, which is why polling has to
        // go on.
        f.service.on(
            "POST", QStringLiteral("/membership/checkout"),
            Reply::envelope(QJsonObject{{QStringLiteral("out_trade_no"), QStringLiteral("X1")},
                                        {QStringLiteral("status"), QStringLiteral("created")},
                                        {QStringLiteral("checkout_url"), QStringLiteral("javascript:alert(1)")}}));
        auto c = f.checkout();
        QSignalSpy failedOpen(c.get(), &CheckoutCubit::paymentPageOpenFailed);
        await(c->start(f.plan()));
        QCOMPARE(failedOpen.count(), 1);
        QVERIFY(f.launched.isEmpty());
        QVERIFY(c->isPollTimerActive());
        // Reopening runs the same check again, so the signal is sent a second time.
        c->reopenPaymentPage();
        QCOMPARE(failedOpen.count(), 2);
    }

    // One cubit creates the order; then the storage is cleared, so the second cubit starts with
    // the order number alone.
    void resumeUnknownOrderFillsFromGateway()
    {
        Fixture f;
        auto creator = f.checkout();
        await(creator->start(f.plan()));
        const QString no = creator->outTradeNo();
        // Stops the first cubit before the storage is cleared, so that it no longer follows the
        // order.
        creator->close();
        f.storage->clear();
        auto c = f.checkout();
        QList<CheckoutState> published;
        // Connected before resume() so that the first, nearly empty state is caught. Copies are
        // kept because the cubit's state moves on.
        connect(c.get(), &CheckoutCubit::stateChanged, c.get(), [&] { published << c->state(); });
        await(c->resume(no));
        // The first publication has the order number alone; the first poll filled the rest.
        QVERIFY(published.size() >= 2);
        QCOMPARE(published.first().phase, CheckoutPhase::AwaitingPayment);
        QCOMPARE(published.first().outTradeNo, no);
        QVERIFY(published.first().amountUsdt.isEmpty());
        QVERIFY(published.first().checkoutUrl.isEmpty());
        QCOMPARE(c->amountUsdt(), QStringLiteral("9.99"));
        QVERIFY(c->hasPaymentPage());
        // The amount and the payment page come from the gateway, but the plan id does not.
        QVERIFY(c->planId().isEmpty());
        // No snapshot: the upgrade test is the premium flag.
        setFakeGatewayStatus(f.service, no, QStringLiteral("paid"));
        QVERIFY(reaches(*c, CheckoutPhase::Success));
    }

    // A checkout answer that arrives after the session ended (sign-out) is not stored again, and
    // neither opens the browser nor starts polling.
    void creationAnsweredAfterSessionEnd()
    {
        Fixture f;
        f.service.on("POST", QStringLiteral("/membership/checkout"),
                     Reply::envelope(QJsonObject{{QStringLiteral("out_trade_no"), QStringLiteral("LATE1")},
                                                 {QStringLiteral("status"), QStringLiteral("created")},
                                                 {QStringLiteral("amount_usdt"), QStringLiteral("9.99")},
                                                 {QStringLiteral("checkout_url"),
                                                  f.service.baseUrl() + QStringLiteral("/pay/LATE1")}})
                         .after(200));
        auto c = f.checkout();
        // Started without awaiting, because the session has to end while the request is open.
        c->startWithPlan(QStringLiteral("monthly"), QStringLiteral("1 Month"));
        // Waits until the service has received the request; ending the session earlier would test
        // a different case. The reply is still 200 ms away at that point.
        QTRY_COMPARE(f.service.countTo(QStringLiteral("/membership/checkout")), 1);
        f.storage->endSession();
        // Longer than the 200 ms delay, so the late answer has arrived by the time of the checks.
        QTest::qWait(400);
        QVERIFY(!f.storage->read());
        QVERIFY(f.launched.isEmpty());
        QVERIFY(!c->isPollTimerActive());
        // The dropped answer moves nothing: the phase stays where the request left it.
        QCOMPARE(c->phase(), CheckoutPhase::Creating);

        // The next session's checkout is stored as usual.
        installHappyPath(f.service);
        auto next = f.checkout();
        await(next->start(f.plan()));
        QCOMPARE(next->phase(), CheckoutPhase::AwaitingPayment);
        QCOMPARE(f.storage->read()->outTradeNo, next->outTradeNo());
    }

    void slowConfirmationSwitchesPeriod()
    {
        Fixture f;
        auto creator = f.checkout();
        await(creator->start(f.plan()));
        const QString no = creator->outTradeNo();
        creator->close();

        // The order is now 301 seconds old, just over the limit, so resuming it starts with the
        // slow period at once.
        f.clock.advanceMs(301'000);
        auto slow = f.checkout();
        await(slow->resume(no));
        QVERIFY(slow->slowConfirmation());
        QCOMPARE(slow->pollInterval(), kFast.slowPoll);
        slow->close();

        // A younger order polls fast and switches on the first poll after its 300th second.
        PendingCheckout r = *f.storage->read();
        // Sets the age to 200 seconds, which is still fast. The step of 101 seconds further down
        // brings it to 301, and the following poll switches the period.
        r.createdAt = f.clock.now().addSecs(-200);
        f.storage->save(r);
        auto young = f.checkout();
        await(young->resume(no));
        QVERIFY(!young->slowConfirmation());
        QCOMPARE(young->pollInterval(), kFast.poll);
        f.clock.advanceMs(101'000);
        await(young->pollNow());
        QVERIFY(young->slowConfirmation());
        QCOMPARE(young->pollInterval(), kFast.slowPoll);
    }

    // Ways in which an order ends without a payment. All of them must clear the stored order and
    // stop the timer.
    void terminalGatewayStates_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("phase");
        QTest::newRow("expired") << "expired" << int(CheckoutPhase::Expired);
        QTest::newRow("failed") << "failed" << int(CheckoutPhase::Failed);
        QTest::newRow("gone") << "deleted" << int(CheckoutPhase::Error);
    }
    void terminalGatewayStates()
    {
        QFETCH(QString, status);
        QFETCH(int, phase);
        Fixture f;
        auto c = f.checkout();
        await(c->start(f.plan()));
        setFakeGatewayStatus(f.service, c->outTradeNo(), QStringLiteral("PAID")); // case matters: no change
        // Awaits a poll directly, so the unchanged phase below is known to follow an answer and
        // not a timer that has yet to fire.
        await(c->pollNow());
        QCOMPARE(c->phase(), CheckoutPhase::AwaitingPayment);
        setFakeGatewayStatus(f.service, c->outTradeNo(), status);
        QVERIFY(reaches(*c, CheckoutPhase::Value(phase)));
        QVERIFY(!f.storage->read());
        QVERIFY(!c->isPollTimerActive());
        // "Start a new checkout" creates a fresh order for the same plan.
        await(c->startNew());
        // The second checkout request proves that a new order was made; the ended one is not taken
        // up again.
        QCOMPARE(c->phase(), CheckoutPhase::AwaitingPayment);
        QCOMPARE(f.service.countTo(QStringLiteral("/membership/checkout")), 2);
    }

    // The member is premium before paying, so the premium flag cannot show an upgrade; the expiry
    // date has to move. Here it stays, and the paid order ends as underpaid.
    void renewalWithoutMovedExpiryIsUnderpaid()
    {
        Fixture f;
        f.setPremium(true, QDateTime::currentDateTimeUtc().addDays(10));
        f.service.state().insert(QStringLiteral("premium.underpay"), true);
        auto c = f.checkout();
        await(c->start(f.plan()));
        setFakeGatewayStatus(f.service, c->outTradeNo(), QStringLiteral("paid"));
        QVERIFY(reaches(*c, CheckoutPhase::Underpaid));
        // One read by start() for the snapshot, then four during verification before it gives up.
        QCOMPARE(f.service.countTo(QStringLiteral("/membership/status")), 1 + 4);
        QVERIFY(!f.storage->read());
        QCOMPARE(f.profileReloads, 0);
    }

    // The counterpart to the test above: without the underpay switch the same renewal ends in
    // success.
    void renewalWithMovedExpirySucceeds()
    {
        Fixture f;
        f.setPremium(true, QDateTime::currentDateTimeUtc().addDays(10));
        auto c = f.checkout();
        await(c->start(f.plan()));
        setFakeGatewayStatus(f.service, c->outTradeNo(), QStringLiteral("paid"));
        QVERIFY(reaches(*c, CheckoutPhase::Success));
    }

    // An unreadable membership says nothing about the payment, so the order stays stored and can
    // be checked again. In the underpaid case it is cleared.
    void unreadableMembershipKeepsOrder()
    {
        Fixture f;
        auto c = f.checkout();
        await(c->start(f.plan()));
        // Broken after start() and not before, since start() needs a readable status to create the
        // order.
        f.service.on("GET", QStringLiteral("/membership/status"), Reply::raw("{}", 500));
        setFakeGatewayStatus(f.service, c->outTradeNo(), QStringLiteral("paid"));
        QVERIFY(reaches(*c, CheckoutPhase::VerifyFailed));
        QVERIFY(f.storage->read());
        installHappyPath(f.service);
        // The happy path resets the gateway only for new orders; the paid one is still there.
        f.service.state().insert(QStringLiteral("premium.isPremium"), true);
        QList<CheckoutPhase::Value> phases;
        // Connected after VerifyFailed was reached, so the list holds just the phases of the
        // second pass.
        connect(c.get(), &CheckoutCubit::stateChanged, c.get(), [&] { phases << c->phase(); });
        const int readsBefore = f.service.countTo(QStringLiteral("/membership/status"));
        await(c->checkAgain());
        // A new verification pass: "verifying" first, then one read that shows the upgrade.
        QCOMPARE(phases, (QList<CheckoutPhase::Value>{CheckoutPhase::Verifying, CheckoutPhase::Success}));
        QCOMPARE(f.service.countTo(QStringLiteral("/membership/status")), readsBefore + 1);
        QVERIFY(!f.storage->read());
    }

    // An answer for an order that is no longer followed is dropped; closing leaves no timer.
    void staleAnswersDropped()
    {
        Fixture f;
        auto c = f.checkout();
        await(c->start(f.plan()));
        const QString first = c->outTradeNo();
        f.service.onPrefix("GET", QStringLiteral("/payment/glimora/orders/"), [](const FakeService::Request &r) {
            return Reply::envelope(QJsonObject{{QStringLiteral("out_trade_no"), r.path.section(QLatin1Char('/'), 4)},
                                               {QStringLiteral("status"), QStringLiteral("expired")}})
                .after(150);
        });
        // The next 20 ms let the request go out, while its answer takes 150. The cubit is closed
        // in between, and the 300 ms wait covers the arrival.
        c->requestPoll();
        QTest::qWait(20);
        c->close();
        QTest::qWait(300);
        // Had the "expired" answer been applied, the phase would be Expired and the stored order
        // gone.
        QCOMPARE(c->phase(), CheckoutPhase::AwaitingPayment);
        QVERIFY(!c->isPollTimerActive());
        QCOMPARE(f.storage->read()->outTradeNo, first);

        // The same for an order being resumed: closing during its first poll must not leave a
        // timer started by the late answer.
        auto r = f.checkout();
        r->resumeOrder(first);
        QTest::qWait(20);
        r->close();
        QTest::qWait(300);
        QVERIFY(!r->isPollTimerActive());
    }

    // Putting off needs an order number, so it does nothing before an order exists. Clearing the
    // storage forgets the order and the put-off mark but keeps the hidden crypto flag.
    void laterPutsOffTheOrderUntilCleared()
    {
        Fixture f;
        auto c = f.checkout();
        c->dismiss(); // no order yet: nothing put off
        QCOMPARE(f.storage->dismissedOutTradeNo(), std::nullopt);
        await(c->start(f.plan()));
        c->dismiss();
        QCOMPARE(f.storage->dismissedOutTradeNo(), std::optional<QString>(c->outTradeNo()));
        f.storage->setCryptoHidden(true);
        f.storage->clear(); // sign-out
        QCOMPARE(f.storage->dismissedOutTradeNo(), std::nullopt);
        QVERIFY(!f.storage->read());
        QVERIFY(f.storage->cryptoHidden());
    }

    // A different default method wins over crypto, which stays available but unselected. With no
    // default, crypto is selected here, and an empty list makes it unavailable.
    void paymentMethodChoice_data()
    {
        QTest::addColumn<QJsonArray>("methods");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("selected");
        const QJsonObject crypto{{QStringLiteral("key"), QStringLiteral("GLIMORA")}};
        const QJsonObject card{{QStringLiteral("key"), QStringLiteral("card")}};
        QJsonObject cardDefault = card;
        cardDefault.insert(QStringLiteral("is_default"), true);
        QTest::newRow("other default") << QJsonArray{crypto, cardDefault} << true << false;
        QTest::newRow("crypto first, no default") << QJsonArray{crypto, card} << true << true;
        QTest::newRow("empty") << QJsonArray{} << false << false;
    }
    void paymentMethodChoice()
    {
        QFETCH(QJsonArray, methods);
        Fixture f;
        f.service.on("GET", QStringLiteral("/payment/methods"), Reply::envelope(methods));
        PremiumCubit cubit(*f.repository, *f.storage, f.tokens);
        // One call loads plans and payment methods. An empty method list must not cost the plans,
        // so three cells are expected in every row.
        await(cubit.loadPlans());
        QTEST(cubit.cryptoAvailable(), "available");
        QTEST(cubit.cryptoSelected(), "selected");
        QCOMPARE(cubit.planCells().size(), 3);
        QCOMPARE(cubit.planCells().first().toMap().value(QStringLiteral("price")).toString(), QStringLiteral("9.99"));
    }

    // Follows one cubit through a failed load, a good one and a shorter one, and uses a second
    // cubit to see what the storage passes on.
    void plansStateAcrossLoads()
    {
        Fixture f;
        PremiumCubit cubit(*f.repository, *f.storage, f.tokens);
        // A failed first load without a message is still shown as a failure.
        f.service.on("GET", QStringLiteral("/membership/plans"), Reply::dropped());
        await(cubit.loadPlans());
        QVERIFY(cubit.planLoadFailed());
        QVERIFY(cubit.state().plans.isEmpty());
        installHappyPath(f.service);
        await(cubit.loadPlans());
        QVERIFY(!cubit.planLoadFailed());
        // The index counts from 0, so this is the third plan. Its 6.6658 a month against the first
        // plan's 9.99 is about 0.33 less, shown as "Save 33%".
        cubit.selectPlan(2);
        QCOMPARE(cubit.perMonthUsdt(), QStringLiteral("6.6658"));
        QCOMPARE(cubit.savings(), QStringLiteral("Save 33%"));
        // Refused crypto stays refused for the run: a new screen starts hidden.
        cubit.markCryptoUnavailable();
        QVERIFY(!cubit.cryptoSelected());
        // Built on the same storage, which is how it learns of the refusal that the first cubit
        // recorded.
        PremiumCubit next(*f.repository, *f.storage, f.tokens);
        QSignalSpy spy(&next, &PremiumCubit::stateChanged);
        await(next.loadPlans());
        QVERIFY(next.cryptoHidden());
        QVERIFY(!next.cryptoAvailable());
        QVERIFY(!next.cryptoSelected());
        // A pending order shows in the mirror.
        auto c = f.checkout();
        await(c->start(f.plan()));
        next.refreshPendingCheckout();
        QVERIFY(next.hasPendingCheckout());
        QCOMPARE(next.pendingOutTradeNo(), c->outTradeNo());
        // Fewer plans than the selected index: no plan selected.
        f.service.on("GET", QStringLiteral("/membership/plans"),
                     Reply::envelope(QJsonObject{{QStringLiteral("plans"), QJsonArray{}}}));
        // The first cubit still had index 2 selected. An empty list is a valid answer, so it
        // replaces the plans instead of falling back to the cached ones.
        await(cubit.loadPlans());
        QVERIFY(!cubit.hasSelectedPlan());
    }

    // With a total, there is more while fewer orders than that are loaded: 20 of 57. Without one,
    // a full page of 20 counts as a sign of more, and 19 do not.
    void orderHistoryPaging_data()
    {
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<QJsonValue>("total");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("19") << 19 << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("20 of 20") << 20 << QJsonValue(20) << false;
        QTest::newRow("20, no total") << 20 << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("20 of 57") << 20 << QJsonValue(57) << true;
    }
    void orderHistoryPaging()
    {
        QFETCH(int, firstPage);
        QFETCH(QJsonValue, total);
        Fixture f;
        bool failPage2 = true;
        // Captures by reference, so clearing failPage2 later changes the answer without
        // registering a new handler.
        f.service.on("GET", QStringLiteral("/membership/orders"), [&](const FakeService::Request &r) {
            const int page = r.query.queryItemValue(QStringLiteral("page")).toInt();
            if (page == 2 && failPage2)
                return Reply::raw("{}", 500);
            QJsonArray list;
            for (int i = 0; i < (page == 1 ? firstPage : 0); ++i)
                list.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                        {QStringLiteral("status"), QStringLiteral("completed")}});
            QJsonObject data{{QStringLiteral("list"), list}};
            if (!total.isUndefined())
                data.insert(QStringLiteral("total"), total);
            return Reply::envelope(data);
        });
        OrderHistoryCubit h(*f.repository);
        // Declared after the model, so it is destroyed before the model it watches.
        QAbstractItemModelTester tester(&h, QAbstractItemModelTester::FailureReportingMode::QtTest);
        await(h.loadFirstPage());
        QCOMPARE(h.rowCount(), firstPage);
        QTEST(h.hasMore(), "hasMore");
        // The header shows the reported total, such as 57 with 20 rows loaded, or the number of
        // loaded rows if there is none.
        QCOMPARE(h.headerCount(), total.isUndefined() ? firstPage : total.toInt());
        // Rows without a further page are finished; the rest goes on to the retry.
        if (!h.hasMore())
            return;
        await(h.loadMore());
        QCOMPARE(h.page(), 1); // the failed page is asked for again
        failPage2 = false;
        await(h.loadMore());
        QCOMPARE(h.page(), 2);
        QVERIFY(!h.hasMore()); // an empty page ends the loading
        // The first page, the failed second page and its retry. The empty answer ends the paging
        // even where the total said 57.
        QCOMPARE(f.service.countTo(QStringLiteral("/membership/orders")), 3);
    }
};

QTEST_GUILESS_MAIN(TstPremiumCheckout)
#include "tst_premium_checkout.moc"
