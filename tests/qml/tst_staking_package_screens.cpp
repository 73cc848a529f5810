/*
 * Drives the subscribe, renewal, package detail and receipt pages in QML and checks what they show
 * against figures worked out by hand. Each test starts on a fresh route, loads a page from a QML
 * snippet, takes the C++ object behind its "cubit" property, and then compares that object, the
 * named items on the page, the router and the requests the service counted. The registry reached
 * through di() is shared by page and test, so a language switch or a payment made on one side
 * shows on the other. Loading is asynchronous, so a test waits for ready(), canSubscribe() or
 * hasDetail() before it reads figures.
 */
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/router/app_router.h"
#include "core/utils/token_registry.h"
#include "fake_service.h"
#include "features/staking/package_detail_cubit.h"
#include "features/staking/package_detail_view.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/subscribe_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "screen_rig.h"
#include "shared/billing/confirm_billing_args.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be named in code, or the linker may drop it and the
// snippets below could not resolve their page types.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

using money::Decimal;

using Screen::find;
using Screen::shown;

namespace {

// The texts are joined with '|', so a contains() check matches only inside one text item and never
// across two neighbours.
QString visibleText(QQuickItem *root)
{
    return Screen::visibleTexts(root, {"QQuickText"}).join(u'|');
}

// The value shown by a named row (StakingInfoRow / StakingPriceRow).
QString rowValue(QQuickItem *page, const QString &row)
{
    // A missing row gives a text such as "<no rateRow>", so the comparison fails with the row's
    // name instead of crashing on null. Visibility is not checked here: a test that cares pairs
    // this with shown().
    QQuickItem *r = find(page, row);
    return r ? r->property("value").toString() : QStringLiteral("<no %1>").arg(row);
}

// A snapshot in the order ToastCenter lists them; call it again after each wait, since the
// returned list does not follow later toasts.
QStringList toastMessages()
{
    QStringList out;
    for (const QVariant &t : di().get<ToastCenter>().toasts())
        out << t.toMap().value(QStringLiteral("message")).toString();
    return out;
}

// Calls "clicked" by name, so no window or pointer position is needed, and whether the item is
// enabled is not looked at; tests check isEnabled() themselves. QVERIFY leaves only this helper:
// on a null item the failure is recorded and the calling test runs on.
void click(QQuickItem *item)
{
    QVERIFY(item);
    QMetaObject::invokeMethod(item, "clicked");
}

// The expected figures follow from these values: 1000 ORVA × 0.125 = 125 USDT to pay, and 1000 ×
// 0.12 = 120 ORVA a year. With 100 units remaining, the stock never limits a test that uses it.
const char *kStarter = R"({"id":"starter","name":"Starter","price":"1000","annual_rate":"0.12",)"
                       R"("daily_reward":"0.33","staking_days":30,"nodes":1,"remaining":100})";

// Only the tier id and the principal vary. The tier name stays "Starter" even for an id that
// matches no tier, which is why the "tier gone" row still expects "Starter//#P-2". Both values go
// in with one arg() call, so a percent sign inside one is not taken for a placeholder.
QByteArray packageJson(const QString &principal, const QString &tierId)
{
    return QStringLiteral(R"({"id":2,"package_no":"P-2","tier_id":"%1","tier_name":"Starter",)"
                          R"("status":"pending_renewal","principal":"%2","nodes":1,"daily_reward":"0.33",)"
                          R"("staking_days":30,"start_at":"2025-03-07T10:00:00Z","end_at":"2025-04-06T10:00:00Z"})")
        .arg(tierId, principal)
        .toUtf8();
}

// Makes a single-quoted JavaScript literal, in which the double quotes of the JSON need no escape.
// Backslashes are doubled first: the other way round, the backslash just added before a quote
// would be doubled too, and the quote would end the literal early. The JSON must be on one line,
// because such a literal cannot hold a raw line break.
QByteArray qmlString(const QByteArray &json)
{
    QByteArray s = json;
    s.replace('\\', "\\\\").replace('\'', "\\'");
    return '\'' + s + '\'';
}

} // namespace

// The subscribe, package detail and renewal pages over the real holders and the stand-in service
// (demo wallet: 1225.5 USDT and 15000.75 ORVA available; one ORVA is 0.125 USDT).
class TstStakingPackageScreens final : public QObject {
    Q_OBJECT
    FakeService m_service;
    // Declared after the service and therefore destroyed before it, since start() hands the rig
    // the service's address.
    Screen::Rig m_rig{QStringLiteral("tst_staking_package_screens"), {900, 1400}};

    // A second load in the same test closes the page before it, so pointers to the old page, its
    // items and its cubit are dead from then on and have to be fetched again.
    QQuickItem *load(const QByteArray &page) { return m_rig.load(page); }

    QQuickItem *rootItem() const { return m_rig.rootItem(); }

    // Gives null for a null page and also when the property holds another type. Tests use this
    // both to reach a cubit through its base class and to ask which kind of page they have.
    template <typename T> T *cubitOf(QQuickItem *page) { return page ? page->property("cubit").value<T *>() : nullptr; }

    // The path leaves out the query: after a push of "/staking/package?id=1" it reads
    // "/staking/package". Tests that care about the id compare location() instead.
    QString path() const { return di().get<AppRouter>().path(); }

private Q_SLOTS:
    // Runs once for the whole class. The QCoro types have to be registered before the first QML
    // page that handles a task is loaded, and the service then stays up for all tests, with init()
    // resetting what it holds.
    void initTestCase()
    {
        QCoro::Qml::registerTypes();
        QVERIFY(m_service.start());
    }

    void init()
    {
        // Clearing comes before installHappyPath(), which also puts back the replies an earlier
        // test replaced with on(). Both come before the rig starts, so whatever loads at the start
        // already meets the normal replies.
        m_service.state().clear();
        m_service.clearRequests();
        installHappyPath(m_service);
        m_rig.start(&m_service);
        di().get<ToastCenter>().clear();
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        di().get<AppRouter>().resetForTesting();
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
        // Leaves exactly one entry on the router's stack, which is why tests expect a size of 2
        // after a single push. Navigation finishes asynchronously, as one of the hooks is a
        // coroutine, so the next line waits for it.
        di().get<AppRouter>().go(QStringLiteral("/staking/subscribe"));
        QTRY_COMPARE(path(), QStringLiteral("/staking/subscribe"));
    }

    // Qt Test runs this after a failed test too, so a test that stopped while in Vietnamese does
    // not pass its language on. The page closes first, while the objects it uses still exist; the
    // rig stops last, because the two lines between still go through di().
    void cleanup()
    {
        m_rig.close();
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        di().get<AppRouter>().resetForTesting();
        m_rig.stop();
    }

    // Opening refreshes the wallet and loads the prices; the tier costs its ORVA price × 0.125 in
    // USDT; ORVA pays the ORVA price; the texts follow a language switch.
    void subscribeShowsBothPricesAndFollowsLanguage()
    {
        // The tier is passed as JSON text here and as a plain object in subscribeBlocks(), so
        // between them the tests cover both forms the route helper takes.
        QQuickItem *page = load("SubscribePackagePage { anchors.fill: parent; route: StakingRouteValues.subscribe(" +
                                qmlString(kStarter) + ") }");
        auto *cubit = cubitOf<SubscribeCubit>(page);
        QVERIFY(cubit);
        QVERIFY(!find(page, QStringLiteral("subscribeButton"))->isEnabled()); // nothing loaded yet
        QTRY_VERIFY(cubit->ready());
        QVERIFY(m_service.countTo(QStringLiteral("/wallet/balance")) >= 1);
        QVERIFY(m_service.countTo(QStringLiteral("/wallet/prices")) >= 1);

        QCOMPARE(cubit->selectedSymbol(), QStringLiteral("USDT"));
        QCOMPARE(rowValue(page, QStringLiteral("orvaToPayRow")), QStringLiteral("1000 ORVA"));
        QCOMPARE(rowValue(page, QStringLiteral("rateRow")), QStringLiteral("1 ORVA ≈ 0.125 USDT"));
        QCOMPARE(rowValue(page, QStringLiteral("tokenToPayRow")), QStringLiteral("125 USDT"));
        QCOMPARE(rowValue(page, QStringLiteral("apyRow")), QStringLiteral("12%"));
        // Price times annual rate, 1000 × 0.12. The daily reward would give 0.33 × 365 = 120.45
        // instead, so this also pins which field the row is worked out from.
        QCOMPARE(rowValue(page, QStringLiteral("yearRow")), QStringLiteral("120 ORVA"));
        QVERIFY(visibleText(page).contains(QStringLiteral("Staking Time (30 day)")));
        QVERIFY(visibleText(page).contains(QStringLiteral("Your Balance  1225.5 USDT")));
        QTRY_VERIFY(find(page, QStringLiteral("subscribeButton"))->isEnabled());
        QVERIFY(!shown(find(page, QStringLiteral("insufficientBox"))));

        // The picker offers the purchase-enabled tokens that have a price: ETH is not one.
        QStringList offered;
        for (const QVariant &o : cubit->tokenOptions())
            offered << o.toMap().value(QStringLiteral("symbol")).toString();
        QCOMPARE(offered, (QStringList{QStringLiteral("USDT"), QStringLiteral("ORVA")}));

        // Lower case on purpose: the symbol has to match whatever its case. Paying in ORVA needs
        // no conversion, so the rate and token rows go away, and two units cost 2 × 1000 = 2000
        // ORVA, well within the 15000.75 available.
        cubit->selectToken(QStringLiteral("orva"));
        cubit->increase();
        QCOMPARE(cubit->quantity(), 2);
        QCOMPARE(rowValue(page, QStringLiteral("orvaToPayRow")), QStringLiteral("2000 ORVA"));
        QVERIFY(!shown(find(page, QStringLiteral("rateRow"))));
        QVERIFY(!shown(find(page, QStringLiteral("tokenToPayRow"))));
        QVERIFY(find(page, QStringLiteral("subscribeButton"))->isEnabled());

        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Phương thức thanh toán")));
        QVERIFY(visibleText(page).contains(QStringLiteral("Thời gian staking (30 ngày)")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("支付方式")));
        QCOMPARE(find(page, QStringLiteral("subscribeButton"))->property("text").toString(), QStringLiteral("认购"));
    }

    // What blocks a purchase: too little balance (exact comparison), no units left, no price.
    void subscribeBlocks()
    {
        // "pro": 5000 ORVA = 625 USDT a unit, 3 left.
        QQuickItem *page =
            load("SubscribePackagePage { anchors.fill: parent; route: StakingRouteValues.subscribe({ id: 'pro', "
                 "name: 'Pro', price: 5000, annual_rate: 0.18, staking_days: 90, remaining: 3 }) }");
        // Waiting for canSubscribe() first shows that one unit is affordable, 625 of 1225.5 USDT,
        // so the block that follows comes from the quantity alone.
        auto *cubit = cubitOf<SubscribeCubit>(page);
        QTRY_VERIFY(cubit->canSubscribe());
        cubit->increase();
        // Two units cost 2 × 5000 × 0.125 = 1250 USDT against 1225.5 available. Being short by
        // only 24.5 is enough to block the purchase.
        QCOMPARE(rowValue(page, QStringLiteral("tokenToPayRow")), QStringLiteral("1250 USDT"));
        QVERIFY(cubit->insufficient());
        QVERIFY(shown(find(page, QStringLiteral("insufficientBox"))));
        QVERIFY(!find(page, QStringLiteral("subscribeButton"))->isEnabled());
        // Called twice with one unit left: the first call goes from 2 to 3, the second must change
        // nothing.
        cubit->increase();
        cubit->increase();
        QCOMPARE(cubit->quantity(), 3); // stops at what is left
        QVERIFY(!find(page, QStringLiteral("plusButton"))->property("active").toBool());

        // Sold out.
        page = load(
            "SubscribePackagePage { anchors.fill: parent; route: StakingRouteValues.subscribe({ id: 'elite', name: "
            "'Elite', price: '20000', remaining: 0 }) }");
        // The earlier cubit went with its page, so the variable is pointed at the new one before
        // anything is read.
        cubit = cubitOf<SubscribeCubit>(page);
        QTRY_VERIFY(cubit->ready());
        QCOMPARE(find(page, QStringLiteral("subscribeButton"))->property("text").toString(),
                 QStringLiteral("Sold Out"));
        // With nothing remaining the quantity can move neither way, so both step buttons are
        // inactive along with the main one.
        QVERIFY(!find(page, QStringLiteral("subscribeButton"))->isEnabled());
        QVERIFY(!find(page, QStringLiteral("plusButton"))->property("active").toBool());
        QVERIFY(!find(page, QStringLiteral("minusButton"))->property("active").toBool());

        // No price: only ORVA can pay, the rate reads "--".
        m_service.on("GET", QStringLiteral("/wallet/prices"),
                     FakeService::Reply::envelope(QJsonValue(), 5000, QStringLiteral("down"), 500));
        // The pages go before the registry that owns their singletons.
        m_rig.start(&m_service);
        // Loaded only after the restart: the registry used so far had already fetched a price, and
        // a page over it could still show 0.125.
        page = load("SubscribePackagePage { anchors.fill: parent; route: StakingRouteValues.subscribe(" +
                    qmlString(kStarter) + ") }");
        cubit = cubitOf<SubscribeCubit>(page);
        // The cubit becomes ready even though the prices failed. The gap is reported by
        // priceUnavailable() and blocks paying in USDT, not the page as a whole.
        QTRY_VERIFY(cubit->ready());
        QCOMPARE(rowValue(page, QStringLiteral("rateRow")), QStringLiteral("1 ORVA ≈ --"));
        QCOMPARE(rowValue(page, QStringLiteral("tokenToPayRow")), QStringLiteral("--"));
        QVERIFY(cubit->priceUnavailable());
        QVERIFY(!find(page, QStringLiteral("subscribeButton"))->isEnabled());
        // The price is already in ORVA, so 1000 can be compared with the 15000.75 available
        // without any rate, and the button comes on.
        cubit->selectToken(QStringLiteral("ORVA"));
        QVERIFY(find(page, QStringLiteral("subscribeButton"))->isEnabled());
    }

    // What the opening could not load is said, with a retry, instead of a silently disabled
    // button; the retry loads it and the button comes on.
    void failedLoadsOfferRetry_data()
    {
        // The columns are the QML to load, the request that fails, the object name of the message
        // that explains it, and the object name of the button that must stay off until the retry.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        const QByteArray subscribe =
            "SubscribePackagePage { anchors.fill: parent; route: StakingRouteValues.subscribe(" + qmlString(kStarter) +
            ") }";
        const QByteArray renew = "RenewPackagePage { anchors.fill: parent; route: StakingRouteValues.renew(" +
                                 qmlString(packageJson(QStringLiteral("1000"), QStringLiteral("starter"))) + ") }";
        QTest::newRow("subscribe, balance") << subscribe << "/wallet/balance"
                                            << "balanceFailedText"
                                            << "subscribeButton";
        QTest::newRow("renew, balance") << renew << "/wallet/balance"
                                        << "balanceFailedText"
                                        << "renewButton";
        QTest::newRow("renew, plans") << renew << "/staking/tiers"
                                      << "plansFailedText"
                                      << "renewButton";
    }

    void failedLoadsOfferRetry()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, failing);
        QFETCH(QString, message);
        QFETCH(QString, button);
        // Has to be set before the page loads, because opening the page is what sends the request.
        m_service.on("GET", failing, FakeService::Reply::envelope(QJsonValue(), 5000, QStringLiteral("down"), 500));
        QQuickItem *p = load(page);
        // The shared base type lets the same test body serve both the subscribe and the renewal
        // page.
        auto *cubit = cubitOf<StakingPaymentCubit>(p);
        QVERIFY(cubit);
        QTRY_VERIFY(shown(find(p, QStringLiteral("loadFailedBox"))));
        QVERIFY(shown(find(p, message)));
        QVERIFY(!find(p, button)->isEnabled());
        // Without the plans the new period's price is unknown: nothing claims it is free.
        if (failing == QLatin1String("/staking/tiers"))
            QVERIFY(!shown(find(p, QStringLiteral("freeRenewalNote"))));
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(p).contains(QStringLiteral("Thử lại")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));

        // The normal reply goes back in before the click, so the retry can succeed. The count is
        // also taken before it, so the later comparison proves that the retry itself asked the
        // service again.
        installHappyPath(m_service);
        const int before = m_service.countTo(failing);
        click(find(p, QStringLiteral("loadRetryButton")));
        QTRY_VERIFY(find(p, button)->isEnabled());
        QVERIFY(m_service.countTo(failing) > before);
        QVERIFY(!shown(find(p, QStringLiteral("loadFailedBox"))));
        QVERIFY(cubit->ready());
    }

    // A tier list that loaded empty is an answer: the package keeps its price and renews free.
    // Without a name anywhere the plan is called "Plan" in the user's language.
    void renewWithoutAnyTierIsFree()
    {
        m_service.on("GET", QStringLiteral("/staking/tiers"),
                     FakeService::Reply::envelope(QJsonObject{{QStringLiteral("tiers"), QJsonArray()}}));
        QQuickItem *page =
            load("RenewPackagePage { anchors.fill: parent; route: StakingRouteValues.renew(" +
                 qmlString(R"({"id":2,"package_no":"P-2","tier_id":"starter","principal":"1000"})") + ") }");
        auto *cubit = cubitOf<RenewCubit>(page);
        QTRY_VERIFY(cubit->ready());
        QVERIFY(shown(find(page, QStringLiteral("freeRenewalNote"))));
        QVERIFY(!shown(find(page, QStringLiteral("loadFailedBox"))));
        QVERIFY(find(page, QStringLiteral("renewButton"))->isEnabled());

        QQuickItem *previous = find(page, QStringLiteral("previousPeriod"));
        QCOMPARE(previous->property("planName").toString(), QStringLiteral("Plan"));
        // The row joins the plan name and the package number with "//#", so the fallback name
        // shows up here as well as in the period box.
        QCOMPARE(rowValue(page, QStringLiteral("renewFromRow")), QStringLiteral("Plan//#P-2"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_COMPARE(previous->property("planName").toString(), QStringLiteral("Gói"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_COMPARE(find(page, QStringLiteral("newPeriod"))->property("planName").toString(), QStringLiteral("套餐"));
    }

    // Subscribe → confirm billing → paid: the receipt takes the confirmation's place; a refused
    // payment stays on the confirmation with the user's sentence.
    void subscribePaysAndShowsTheReceipt()
    {
        QQuickItem *page = load("SubscribePackagePage { anchors.fill: parent; route: StakingRouteValues.subscribe(" +
                                qmlString(kStarter) + ") }");
        auto *cubit = cubitOf<SubscribeCubit>(page);
        QTRY_VERIFY(cubit->canSubscribe());
        // Read only after canSubscribe(), when the wallet has loaded; taken earlier, it might not
        // be the 1225.5 that the check after the payment subtracts 125 from.
        const Decimal before = di().get<WalletCubit>().available(QStringLiteral("USDT"));

        cubit->startSubscribe();
        QTRY_COMPARE(path(), QStringLiteral("/staking/confirm-billing"));
        QVERIFY(cubit->busy());
        // The record for the confirmation is a child of the cubit, and that is how the test gets
        // at it. Its texts are ready for display: 30 days reads "1 month", and the balance
        // afterwards is 1225.5 − 125 = 1100.5.
        auto *args = cubit->findChild<ConfirmBillingArgs *>();
        QVERIFY(args);
        QCOMPARE(args->planLabel(), QStringLiteral("Starter / 1 month"));
        QCOMPARE(args->amountText(), QStringLiteral("125 USDT"));
        QCOMPARE(args->balanceText(), QStringLiteral("1225.5 USDT"));
        QCOMPARE(args->afterText(), QStringLiteral("1100.5 USDT"));
        cubit->startSubscribe(); // a second tap while the confirmation is open does nothing
        // Gives a wrongly opened second confirmation time to arrive. The expected 2 entries are
        // the subscribe page and one confirmation.
        QTest::qWait(50);
        QCOMPARE(di().get<AppRouter>().stack().size(), 2);

        // Refused by the service first.
        m_service.on("POST", QStringLiteral("/staking/purchase"),
                     FakeService::Reply::envelope(QJsonValue(), 3002, QStringLiteral("balance too low")));
        // The spy has to exist before confirm() runs, or the signal would be missed. Its first
        // argument is the sentence for the user, and the check after it makes sure the refusal is
        // not also left behind in StakingCubit's state.
        QSignalSpy failed(args, &ConfirmBillingArgs::failed);
        await(args->confirm());
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
        QVERIFY(!di().get<StakingCubit>().state().error.has_value());
        QCOMPARE(path(), QStringLiteral("/staking/confirm-billing"));

        // The same record is confirmed again: a refusal does not use it up, so the user can retry
        // without going back.
        installHappyPath(m_service);
        await(args->confirm());
        QTRY_COMPARE(path(), QStringLiteral("/staking/subscribe-success"));
        QTRY_VERIFY(!cubit->busy());
        QCOMPARE(di().get<AppRouter>().stack().size(), 2); // the subscribe page stays below
        QCOMPARE(di().get<WalletCubit>().available(QStringLiteral("USDT")), before - Decimal(125));
        // Until the parent is cleared below, the record has two owners, the cubit and this
        // pointer, and would be deleted twice once the page closes and takes its cubit along.
        std::unique_ptr<SubscribeSuccessInfo> info(cubit->findChild<SubscribeSuccessInfo *>());
        QVERIFY(info);
        info->setParent(nullptr); // outlives the subscribe page this test closes

        QQuickItem *success = load("SubscribeSuccessPage { anchors.fill: parent }");
        // Set after loading because a C++ pointer cannot be written into the QML text; the page
        // therefore has to fill itself in when the route arrives late.
        success->setProperty("route", QVariant::fromValue(info.get()));
        // The headline is the plan's price in ORVA with a minus sign, while the 125 USDT really
        // paid stands in its own row.
        QCOMPARE(find(success, QStringLiteral("headlineAmount"))->property("text").toString(), QStringLiteral("-1000"));
        QCOMPARE(rowValue(success, QStringLiteral("rateRow")), QStringLiteral("1 ORVA ≈ 0.125 USDT"));
        QCOMPARE(rowValue(success, QStringLiteral("paidRow")), QStringLiteral("125 USDT"));
        QCOMPARE(rowValue(success, QStringLiteral("planRow")), QStringLiteral("Starter"));
        QCOMPARE(rowValue(success, QStringLiteral("apyRow")), QStringLiteral("12%"));
        QCOMPARE(rowValue(success, QStringLiteral("methodRow")), QStringLiteral("USDT"));
        QVERIFY(rowValue(success, QStringLiteral("packageNoRow")).startsWith(u'#'));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_VERIFY(visibleText(success).contains(QStringLiteral("购买成功")));

        // Back from the receipt lands on home, never on the subscribe page.
        QVariant allowed;
        // The QML function returns a QVariant, so the return argument has to be one too, or the
        // call would not match. The page answers false, refusing the normal way back, and sends
        // the router to home itself.
        QMetaObject::invokeMethod(success, "mayLeave", Q_RETURN_ARG(QVariant, allowed));
        QVERIFY(!allowed.toBool());
        QTRY_COMPARE(path(), QStringLiteral("/home"));
        m_rig.dropPage(); // the page goes before the record
    }

    // Pages built by the router read the query and the attached record it hands them.
    void pagesReadTheirRouteArguments()
    {
        // An empty parent for the pages that the router builds, as this test loads none of its
        // own.
        QQuickItem *host = load("Item { anchors.fill: parent }");
        di().get<AppRouter>().push(QStringLiteral("/staking/package?id=1"));
        QTRY_COMPARE(path(), QStringLiteral("/staking/package"));
        // Each stack entry is a map, and its "id" is what createPage() takes to find the route and
        // the attached record. It is the entry's number, not the package's.
        const int detailEntry = di().get<AppRouter>().stack().last().toMap().value(QStringLiteral("id")).toInt();
        QQuickItem *detail = di().get<AppRouter>().createPage(detailEntry, host);
        auto *view = cubitOf<PackageDetailView>(detail);
        QVERIFY(view);
        QCOMPARE(view->packageId(), 1);
        QTRY_VERIFY(view->hasDetail());

        // A local object, pushed as a plain pointer, so it has to outlive the page that shows it.
        ConfirmBillingArgs args(QStringLiteral("Starter / 1 month"), QStringLiteral("125 USDT"),
                                QStringLiteral("1225.5 USDT"), QStringLiteral("1100.5 USDT"), {});
        di().get<AppRouter>().push(QStringLiteral("/staking/confirm-billing"), QVariant::fromValue<QObject *>(&args));
        QTRY_COMPARE(path(), QStringLiteral("/staking/confirm-billing"));
        const int billingEntry = di().get<AppRouter>().stack().last().toMap().value(QStringLiteral("id")).toInt();
        QQuickItem *billing = di().get<AppRouter>().createPage(billingEntry, host);
        QCOMPARE(rowValue(billing, QStringLiteral("planRow")), QStringLiteral("Starter / 1 month"));
        QCOMPARE(rowValue(billing, QStringLiteral("afterRow")), QStringLiteral("1100.5 USDT"));
        // Deleted by hand before the function ends, because the billing page still reads the local
        // record above.
        delete billing;
        delete detail;
    }

    // Package ids above 32 bits (and above a double's whole numbers) reach the service whole from
    // every page the router opens with one; cut to 32 bits, 4294967297 would be package 1.
    void pagesKeepEveryDigitOfThePackageId_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("request");
        QTest::newRow("detail above 32 bits") << "/staking/package?id=4294967297"
                                              << "/staking/packages/4294967297";
        // This is 2^53 + 1, the first whole number a double cannot hold. Passed through a
        // JavaScript number it would become 9007199254740992 and ask for a different package.
        QTest::newRow("detail above 53 bits") << "/staking/package?id=9007199254740993"
                                              << "/staking/packages/9007199254740993";
        QTest::newRow("redemption") << "/staking/redeem?id=4294967297"
                                    << "/staking/packages/4294967297";
        // The returns page takes its id under another query key than the pages above and asks for
        // the earnings below the package.
        QTest::newRow("returns") << "/staking/history?packageId=4294967297"
                                 << "/staking/packages/4294967297/earnings";
    }

    void pagesKeepEveryDigitOfThePackageId()
    {
        QFETCH(QString, location);
        QFETCH(QString, request);
        QQuickItem *host = load("Item { anchors.fill: parent }");
        di().get<AppRouter>().push(location);
        // The whole location is compared, not just the path, so digits lost in the router already
        // fail here rather than in the request.
        QTRY_COMPARE(di().get<AppRouter>().location(), location);
        const int entry = di().get<AppRouter>().stack().last().toMap().value(QStringLiteral("id")).toInt();
        std::unique_ptr<QQuickItem> page(di().get<AppRouter>().createPage(entry, host));
        QVERIFY(page);
        // Exactly one request: opening a page must not fetch twice. The zero count after it
        // catches an id cut to its low 32 bits, which for 4294967297 leaves 1.
        QTRY_COMPARE(m_service.countTo(request), 1);
        QCOMPARE(m_service.countTo(QStringLiteral("/staking/packages/1")), 0);
        // Only pages whose cubit is a PackageDetailView go in here; for the others the request
        // counts above are the whole check. The id is the text after the first '=', compared as
        // text so that no number type on the test's side can hide a lost digit.
        if (auto *view = cubitOf<PackageDetailView>(page.get())) {
            const QString id = location.section(u'=', 1);
            QCOMPARE(QString::number(view->packageId()), id);
            QCOMPARE(view->redeemLocation(), QStringLiteral("/staking/redeem?id=") + id);
        }
    }

    // The sign is that of the new price minus the old principal. From 500 to 1000 the user owes
    // 500 ORVA, or 62.5 USDT; from 1500 to 1000 gets 500 ORVA back. A package whose tier no longer
    // exists keeps its own price, so 800 gives a difference of 0 and not 200.
    void renewComparesPeriods_data()
    {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("tierId");
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("lastRow");
        QTest::addColumn<QString>("lastValue");
        // The starter tier now costs 1000 ORVA.
        QTest::newRow("pays the difference") << "500"
                                             << "starter" << 1 << "tokenTotalRow"
                                             << "62.5 USDT";
        QTest::newRow("refund") << "1500"
                                << "starter" << -1 << "refundRow"
                                << "500 ORVA";
        QTest::newRow("same price") << "1000"
                                    << "starter" << 0 << "priceDifferenceRow"
                                    << "0 ORVA";
        QTest::newRow("tier gone") << "800"
                                   << "gone" << 0 << "priceDifferenceRow"
                                   << "0 ORVA";
    }

    void renewComparesPeriods()
    {
        QFETCH(QString, principal);
        QFETCH(QString, tierId);
        QFETCH(int, sign);
        QFETCH(QString, lastRow);
        QFETCH(QString, lastValue);
        QQuickItem *page = load("RenewPackagePage { anchors.fill: parent; route: StakingRouteValues.renew(" +
                                qmlString(packageJson(principal, tierId)) + ") }");
        auto *cubit = cubitOf<RenewCubit>(page);
        QVERIFY(cubit);
        // Checked right after loading, before the event loop has had a chance to deliver the
        // balance and the tiers.
        QVERIFY(!find(page, QStringLiteral("renewButton"))->isEnabled());
        QTRY_VERIFY(cubit->ready()); // balance and tiers
        QVERIFY(m_service.countTo(QStringLiteral("/staking/tiers")) >= 1);
        QCOMPARE(cubit->diffSign(), sign);
        QCOMPARE(rowValue(page, lastRow), lastValue);
        // The three outcomes exclude each other: payment choices only when something is owed, the
        // free note only at zero, and neither of them for a refund.
        QCOMPARE(shown(find(page, QStringLiteral("paymentSection"))), sign > 0);
        QCOMPARE(shown(find(page, QStringLiteral("freeRenewalNote"))), sign == 0);
        QCOMPARE(rowValue(page, QStringLiteral("renewFromRow")), QStringLiteral("Starter//#P-2"));
        QTRY_VERIFY(find(page, QStringLiteral("renewButton"))->isEnabled());
        if (sign > 0) {
            QCOMPARE(rowValue(page, QStringLiteral("rateRow")), QStringLiteral("1 ORVA ≈ 0.125 USDT"));
            // In ORVA the difference is paid as it stands, 1000 − 500 = 500, so the rate row has
            // nothing left to explain and disappears.
            cubit->selectToken(QStringLiteral("ORVA"));
            QCOMPARE(rowValue(page, QStringLiteral("amountToPayRow")), QStringLiteral("500 ORVA"));
            QCOMPARE(rowValue(page, QStringLiteral("orvaTotalRow")), QStringLiteral("500 ORVA"));
            QVERIFY(!shown(find(page, QStringLiteral("rateRow"))));
        }
    }

    // "Renew Package" asks in a dialog first; Cancel frees the button; the second confirmation
    // carries the refund, and the receipt replaces it.
    void renewConfirmsTwiceAndShowsTheRefund()
    {
        QQuickItem *page = load("RenewPackagePage { anchors.fill: parent; route: StakingRouteValues.renew(" +
                                qmlString(packageJson(QStringLiteral("1500"), QStringLiteral("starter"))) + ") }");
        auto *cubit = cubitOf<RenewCubit>(page);
        QTRY_VERIFY(cubit->canRenew());
        QVERIFY(visibleText(page).contains(QStringLiteral("Staking Time (30 day)")));

        // Both calls run without the event loop between them, so the guard must already hold when
        // the first one returns; a flag set later would let a second dialog open.
        QMetaObject::invokeMethod(page, "renew");
        QMetaObject::invokeMethod(page, "renew"); // a quick second tap opens nothing more
        QCOMPARE(rootItem()->findChildren<QQuickItem *>(QStringLiteral("appDialogLayer")).size(), 1);
        QVERIFY(cubit->busy());
        QVERIFY(visibleText(rootItem()).contains(QStringLiteral("Confirm Renewal")));
        click(find(rootItem(), QStringLiteral("dialogAction0"))); // Cancel
        QTRY_VERIFY(!cubit->busy());
        // Cancelling pushes nothing, so the router is still where init() left it.
        QCOMPARE(path(), QStringLiteral("/staking/subscribe"));

        {
            // A real press on the button, in a window the size of the client's.
            QQuickWindow window;
            window.resize(900, 700);
            // The root takes the window's size so that the page is laid out within it; a button
            // placed for a taller area could lie outside the window, where the press would miss
            // it.
            rootItem()->setSize(QSizeF(900, 700));
            rootItem()->setParentItem(window.contentItem());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QQuickItem *button = find(page, QStringLiteral("renewButton"));
            // The simulated press takes window coordinates. The root sits at the window's origin,
            // so the scene position of the button's centre can be used directly.
            const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
            QTRY_VERIFY(cubit->busy()); // the confirmation is open
            // Taken out of the window before the window is destroyed at the end of this block,
            // since the page and its open dialog are still used below.
            rootItem()->setParentItem(nullptr);
        }
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Gia hạn gói")));
        click(find(rootItem(), QStringLiteral("dialogAction1"))); // Renew Package
        QTRY_COMPARE(path(), QStringLiteral("/staking/confirm-billing"));
        // The renewal cubit becomes free while the confirmation is open, whereas the subscribe
        // test finds its cubit busy at the same point.
        QTRY_VERIFY(!cubit->busy());
        auto *args = cubit->findChild<ConfirmBillingArgs *>();
        // A refund carries a plus sign: 1500 − 1000 = 500 ORVA. Nothing is taken from the chosen
        // token, so its balance afterwards equals the one before.
        QCOMPARE(args->amountText(), QStringLiteral("+500 ORVA"));
        QCOMPARE(args->afterText(), args->balanceText());

        // The stand-in renews package 2 (pending renewal) at the starter price.
        await(args->confirm());
        QTRY_COMPARE(path(), QStringLiteral("/staking/renew-success"));
        // Same ownership as for the subscribe receipt: the cubit is the parent until it is
        // cleared, and only then does this pointer own the record alone.
        std::unique_ptr<RenewSuccessInfo> info(cubit->findChild<RenewSuccessInfo *>());
        QVERIFY(info);
        info->setParent(nullptr); // outlives the renew page this test closes
        QQuickItem *success = load("RenewSuccessPage { anchors.fill: parent }");
        success->setProperty("route", QVariant::fromValue(info.get()));
        // Compared with the record and not with a fixed value, because the receipt follows the
        // service's reply and not the 1500 in this page's JSON.
        QVERIFY(success->property("refund").toBool() == info->property("isRefund").toBool());
        QCOMPARE(rowValue(success, QStringLiteral("renewFromRow")), QStringLiteral("Starter//#P-2"));
        QCOMPARE(rowValue(success, QStringLiteral("methodRow")), QStringLiteral("USDT"));
        QVERIFY(visibleText(success).contains(QStringLiteral("Gia hạn thành công")));
        m_rig.dropPage(); // the page goes before the record
    }

    // The reply decides what the receipt says. A negative price_diff of -200 becomes a refund of
    // "+200"; otherwise the headline is amount_paid with a minus sign. A rate in the reply, 0.5,
    // wins over the 0.125 known before the payment, which serves only when the reply has none. An
    // empty reply reads as 0 paid, and paying in ORVA or getting a refund shows no rate.
    void renewReceipt_data()
    {
        // Qt Test stores a plain string literal as a QString, so the replies in this column have
        // to be wrapped in QByteArray to match its type.
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("amountOrRefund");
        QTest::addColumn<QString>("rate");
        QTest::newRow("refund") << QByteArray(R"({"price_diff":"-200","new_package_no":"N1"})") << "usdt"
                                << "+200"
                                << "+200 ORVA"
                                << "";
        QTest::newRow("paid in usdt") << QByteArray(
                                             R"({"price_diff":"100","amount_paid":"12.5","exchange_rate":"0.5"})")
                                      << "usdt"
                                      << "-12.5"
                                      << "12.5 USDT"
                                      << "1 ORVA ≈ 0.5 USDT";
        QTest::newRow("paid in orva") << QByteArray(R"({"price_diff":"100","amount_paid":"100"})") << "ORVA"
                                      << "-100"
                                      << "100 ORVA"
                                      << "";
        QTest::newRow("no difference given") << QByteArray(R"({})") << "USDT"
                                             << "0"
                                             << "0 USDT"
                                             << "1 ORVA ≈ 0.125 USDT";
    }

    void renewReceipt()
    {
        QFETCH(QByteArray, response);
        QFETCH(QString, method);
        QFETCH(QString, headline);
        QFETCH(QString, amountOrRefund);
        QFETCH(QString, rate);
        // The record is built straight from a parsed reply, so no purchase or renewal has to run
        // first. Of the dependencies only the token registry is filled in, which is enough for the
        // texts compared here.
        StakingPaymentDeps deps;
        deps.tokens = &di().get<TokenRegistry>();
        StakingPaymentCubit format(deps);
        RenewSuccessInfo info(format, {Decimal(12), Decimal::parse(u"0.125"), method, QStringLiteral("Starter//#P-2"),
                                       StakingRenewResponse::fromJson(WJsonIn::parse(response.toStdString()))});
        QQuickItem *page = load("RenewSuccessPage { anchors.fill: parent }");
        page->setProperty("route", QVariant::fromValue(&info));
        // The plus sign in the expected headline already tells a refund from a payment, so no
        // extra column is needed. A "0" counts as a payment and expects the amount row.
        const bool refund = headline.startsWith(u'+');
        QCOMPARE(find(page, QStringLiteral("headlineAmount"))->property("text").toString(), headline);
        QCOMPARE(rowValue(page, refund ? QStringLiteral("refundRow") : QStringLiteral("amountRow")), amountOrRefund);
        QCOMPARE(shown(find(page, QStringLiteral("amountRow"))), !refund);
        QCOMPARE(shown(find(page, QStringLiteral("rateRow"))), !rate.isEmpty());
        if (!rate.isEmpty())
            QCOMPARE(rowValue(page, QStringLiteral("rateRow")), rate);
        // Some rows give the method in lower case; the receipt has to show the symbol in capitals
        // either way.
        QCOMPARE(rowValue(page, QStringLiteral("methodRow")), method.toUpper());
        QCOMPARE(rowValue(page, QStringLiteral("apyRow")), QStringLiteral("12%"));
        // None of the replies carries a start date, so the row must fall back to a dash and not
        // show an invalid date.
        QCOMPARE(rowValue(page, QStringLiteral("startRow")), QStringLiteral("—"));
        page->setProperty("route", QVariant::fromValue<RenewSuccessInfo *>(nullptr)); // the record goes before the page
    }

    // The live detail of package 1: title, status, figures, the ORVA value, the links to the
    // returns and (after the warning) to redemption.
    void packageDetailShowsTheLivePackage()
    {
        // The id is passed as text, the form that also keeps ids above 2^53 whole on their way
        // through QML.
        QQuickItem *page = load("PackageDetailPage { anchors.fill: parent; packageId: '1' }");
        auto *view = cubitOf<PackageDetailView>(page);
        QVERIFY(view);
        QTRY_VERIFY(view->hasDetail());
        QVERIFY(view->title().startsWith(QStringLiteral("Starter #")));
        QCOMPARE(find(page, QStringLiteral("statusChip"))->property("text").toString(), QStringLiteral("Active"));
        QVERIFY(!shown(find(page, QStringLiteral("renewalCountdown"))));
        QTRY_COMPARE(find(page, QStringLiteral("orvaPriceText"))->property("text").toString(),
                     QStringLiteral("1 ORVA ≈ 0.125 USDT"));
        // The time left depends on the clock, so only its shape is checked: two digits, a colon,
        // two digits.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$"))
                    .match(rowValue(page, QStringLiteral("countdownRow")))
                    .hasMatch());
        const QUrl history(view->historyLocation());
        QCOMPARE(history.path(), QStringLiteral("/staking/history"));
        QCOMPARE(QUrlQuery(history).queryItemValue(QStringLiteral("packageId")), QStringLiteral("1"));

        di().get<LanguageManager>().setLanguage(QStringLiteral("zh_CN"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("实时质押状态")));
        QCOMPARE(find(page, QStringLiteral("statusChip"))->property("text").toString(), QStringLiteral("进行中"));

        // As with the renewal, two calls in a row must open one dialog. The button stays off while
        // the warning is up and comes back once redemption has been opened, so the user can return
        // and start again.
        QMetaObject::invokeMethod(page, "redeem");
        QMetaObject::invokeMethod(page, "redeem");
        QCOMPARE(rootItem()->findChildren<QQuickItem *>(QStringLiteral("appDialogLayer")).size(), 1);
        QVERIFY(!find(page, QStringLiteral("redeemButton"))->isEnabled());
        click(find(rootItem(), QStringLiteral("dialogAction1"))); // "Confirm"
        QTRY_COMPARE(di().get<AppRouter>().location(), QStringLiteral("/staking/redeem?id=1"));
        QTRY_VERIFY(find(page, QStringLiteral("redeemButton"))->isEnabled());
    }

    // A package waiting for renewal shows its chip in amber words and the auto-redeem countdown; a
    // package that does not exist leaves the empty page and says why once.
    void packageDetailPendingAndMissing()
    {
        QQuickItem *page = load("PackageDetailPage { anchors.fill: parent; packageId: '2' }");
        auto *view = cubitOf<PackageDetailView>(page);
        QTRY_VERIFY(view->hasDetail());
        QCOMPARE(find(page, QStringLiteral("statusChip"))->property("text").toString(),
                 QStringLiteral("Pending renewal"));
        QVERIFY(shown(find(page, QStringLiteral("renewalCountdown"))));
        QVERIFY(find(page, QStringLiteral("renewalCountdownText"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("Auto-redeem in")));

        page = load("PackageDetailPage { anchors.fill: parent; packageId: '999' }");
        view = cubitOf<PackageDetailView>(page);
        // init() emptied the toast list and the package loaded just before added nothing, so the
        // single message belongs to the missing package.
        QTRY_COMPARE(toastMessages().size(), 1);
        QVERIFY(!view->hasDetail());
        // Once told, the error is gone from the state, so nothing is left there that could be
        // announced a second time.
        QVERIFY(!view->cubit().state().error.has_value());
        QVERIFY(shown(find(page, QStringLiteral("detailContent"))));
        QCOMPARE(find(page, QStringLiteral("orvaPriceText"))->property("text").toString(),
                 QStringLiteral("1 ORVA ≈ -- USDT"));
        QCOMPARE(find(page, QStringLiteral("changeText"))->property("text").toString(), QStringLiteral("+0.00%"));
        // A repeated message would arrive a little later, so the count is taken again after a
        // pause; the wait above would already have been satisfied by the first toast.
        QTest::qWait(100);
        QCOMPARE(toastMessages().size(), 1);
    }
};

// Supplies main() with an application object. The moc output is included below because a Q_OBJECT
// class defined in a .cpp file needs its meta-object code compiled in the same file, after the
// class.
QTEST_MAIN(TstStakingPackageScreens)
#include "tst_staking_package_screens.moc"
