/*
 * Opens staking pages in a window, works their buttons and fields, and checks the texts shown, the
 * router's stack and the requests that reached a local fake service. Before a test, init puts the
 * service's normal answers back and starts the rig; the test may then replace a route to make a
 * load fail or return special data. Some pages are loaded straight from QML text, others are built
 * by the router for its top entry. Replies and route changes arrive through the event loop, so
 * their effects are awaited with the QTRY macros. Router, toasts and language are shared state,
 * which init and cleanup set back.
 */
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/router/app_router.h"
#include "fake_service.h"
#include "features/staking/expired_packages_cubit.h"
#include "features/staking/historical_returns_cubit.h"
#include "features/staking/redemption_cubit.h"
#include "features/staking/renew_cubit.h"
#include "features/staking/transfer_cubit.h"
#include "screen_rig.h"
#include "shared/billing/confirm_billing_args.h"
#include "shared/theme.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

// Refers to the plugin of a statically linked QML module. Without this reference the linker may
// drop the plugin, and the pages named in the QML snippets below would not be found.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

using Reply = FakeService::Reply;

using Screen::find;
using Screen::shown;
using Screen::toastMessages;

namespace {

// Gathers the shown labels and input texts in one string. The bar between items lets a check span
// two neighbours, as in "Historical Returns| #SP000001", or pin a word to the start of an item, as
// in "|Confirm".
QString visibleText(QQuickItem *root)
{
    return Screen::visibleTexts(root, {"QQuickText", "QQuickTextInput"}).join(u'|');
}

// Emits the item's signal directly, with no mouse event, so neither position nor an item lying on
// top matters. A failed check here leaves just this helper: the test is marked as failed but runs
// on in its caller.
void click(QQuickItem *item, const char *signal = "clicked")
{
    QVERIFY(item);
    QVERIFY(QMetaObject::invokeMethod(item, signal));
}

// Sends a press and a release for each character to the window, which passes them to the item with
// active focus. The field must therefore have focus before this is called.
void type(QWindow *window, const char *keys)
{
    for (const char *k = keys; *k; ++k)
        QTest::keyClick(window, *k);
}

// Reads the id of the newest stack entry, which createPage needs to build that entry's page. The
// stack must not be empty, because constLast has no answer for an empty list.
int topEntry()
{
    return di().get<AppRouter>().stack().constLast().toMap().value(QStringLiteral("id")).toInt();
}

using Screen::topRow;

} // namespace

// The staking returns, expired packages, redemption and transfer pages over the real composition
// root and the stand-in service's staking.
class TstStakingReturnsScreens final : public QObject {
    Q_OBJECT
    FakeService m_service;
    // Declared after m_service, so it is destroyed first and the service outlives the windows and
    // clients that talk to it.
    Screen::Rig m_rig{QStringLiteral("tst_staking_returns")};

    QQuickItem *load(const QByteArray &page) { return m_rig.loadShown(page); }

    // Goes home first, so the location lies on a stack of two entries with home at the bottom. The
    // stack sizes checked later, 2 after a replacement and 1 after going home, count on this. Both
    // steps are awaited because the router may finish a change later.
    void routeTo(const QString &location)
    {
        di().get<AppRouter>().go(QStringLiteral("/home"));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/home"));
        di().get<AppRouter>().push(location);
        QTRY_COMPARE(di().get<AppRouter>().location(), location);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Makes QCoro's task type known to the QML engine, which has to happen before a page calls
        // a C++ method that returns a task.
        QCoro::Qml::registerTypes();
        QVERIFY(m_service.start());
    }

    // Runs before every test. Earlier requests are dropped so the exact counts start from zero,
    // and the normal routes replace those the previous test had overridden. The container is used
    // after m_rig.start and before m_rig.stop.
    void init()
    {
        m_service.clearRequests();
        installHappyPath(m_service);
        m_rig.start(&m_service);
        di().get<ToastCenter>().clear();
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        di().get<AppRouter>().resetForTesting();
        // Both hooks answer true at once, so no navigation waits for them or is turned away. The
        // coroutine lambda captures nothing, so its frame cannot refer to a lambda that is already
        // gone.
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
    }

    // Runs after a failed test too, so the next one does not inherit its route or language. The
    // order matters: home first, then a turn of the event loop for pending work and deferred
    // deletions, then the window, and the rig last, since the language manager is still needed in
    // between.
    void cleanup()
    {
        di().get<AppRouter>().go(QStringLiteral("/home"));
        QTest::qWait(20);
        m_rig.close();
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        QTest::qWait(10);
        m_rig.stop();
    }

    // Follows one page from its first load through two filters and three languages. The router
    // builds the page, so package id and number must come out of the location's query.
    void returnsListFiltersAndLanguage()
    {
        routeTo(QStringLiteral("/staking/history?packageId=1&packageNo=SP000001"));
        // An empty item gives the window something to hold the page, which the router then builds
        // inside it.
        QQuickItem *host = load("Item { anchors.fill: parent }");
        QQuickItem *page = di().get<AppRouter>().createPage(topEntry(), host);
        QVERIFY(page);
        // The page comes without anchors here, so it needs an explicit size. A Qt Quick view makes
        // rows for the area it covers, and with no size the wait for a row below could run out.
        page->setSize(host->size());
        auto *cubit = page->property("cubit").value<HistoricalReturnsCubit *>();
        QVERIFY(cubit);
        QTRY_VERIFY(shown(find(page, QStringLiteral("earningsRow"))));
        // One load for one opening. With a package the rows come from that package's own path; the
        // tests that open the page without one answer on /staking/earnings instead.
        QCOMPARE(m_service.countTo(QStringLiteral("/staking/packages/1/earnings")), 1);
        const QString text = visibleText(page);
        QVERIFY(text.contains(QStringLiteral("Historical Returns|") + QStringLiteral(" #SP000001")));
        QVERIFY(text.contains(QStringLiteral("Package No. #SP000001")));
        QVERIFY(text.contains(QStringLiteral("Daily reward"))); // the service's memo as it came
        QVERIFY(text.contains(QStringLiteral("+0.3287 ORVA")));
        QVERIFY(!shown(find(page, QStringLiteral("returnsEmpty"))));

        // The filter reports a press through its "tapped" signal. The count going from 1 to 2
        // shows that the filter asks the service again, and the query check shows that the period
        // is sent along.
        click(find(page, QStringLiteral("filterDays30")), "tapped");
        QTRY_COMPARE(m_service.countTo(QStringLiteral("/staking/packages/1/earnings")), 2);
        QVERIFY(m_service.requestsTo(QStringLiteral("/staking/packages/1/earnings"))
                    .constLast()
                    .query.hasQueryItem(QStringLiteral("start_time")));
        QTRY_VERIFY(find(page, QStringLiteral("filterDays30"))->property("selected").toBool());
        // Sets the range on the cubit, with no date picker involved. The label check then proves
        // that the page follows the cubit's state and not just its own controls.
        cubit->selectCustomRange(QDate(2026, 1, 5), QDate(2026, 1, 7));
        QTRY_COMPARE(find(page, QStringLiteral("filterCustom"))->property("label").toString(),
                     QStringLiteral("2026-01-05 - 2026-01-07"));
        QTRY_VERIFY(shown(find(page, QStringLiteral("returnsEmpty"))));
        QVERIFY(visibleText(page).contains(QStringLiteral("No earnings in this period")));

        // The language changes under a live page that is showing its empty state, so title, filter
        // and empty text must all be translated in place. The dates keep their year-month-day
        // form.
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Lịch sử lợi nhuận")));
        QVERIFY(visibleText(page).contains(QStringLiteral("Không có thu nhập trong khoảng thời gian này")));
        QVERIFY(visibleText(page).contains(QStringLiteral("Tất cả")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("历史收益")));
        QVERIFY(visibleText(page).contains(QStringLiteral("2026-01-05 - 2026-01-07")));
    }

    // A further page is appended: the reader keeps their place in the returns list.
    void returnsKeepPlaceWhenAPageArrives()
    {
        // Serves 30 rows in slices. With a size of 20, page 1 gives rows 0 to 19 with ids 1000 to
        // 981, and page 2 stops at 30, giving rows 20 to 29 with ids 980 to 971. A missing
        // parameter converts to 0, which max raises to 1, so the start is never negative.
        m_service.on("GET", QStringLiteral("/staking/earnings"), [](const FakeService::Request &r) {
            const int page = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
            const int size = std::max(1, r.query.queryItemValue(QStringLiteral("page_size")).toInt());
            QJsonArray list;
            for (int i = (page - 1) * size; i < std::min(30, page * size); ++i)
                list.append(QJsonObject{{QStringLiteral("id"), 1000 - i},
                                        {QStringLiteral("package_id"), 1},
                                        {QStringLiteral("package_no"), QStringLiteral("SP000001")},
                                        {QStringLiteral("amount"), QStringLiteral("0.5")},
                                        {QStringLiteral("type"), QStringLiteral("daily")},
                                        {QStringLiteral("memo"), QStringLiteral("Daily reward")},
                                        {QStringLiteral("created_at"), QStringLiteral("2026-01-05T08:00:00Z")}});
            return Reply::envelope(QJsonObject{{QStringLiteral("list"), list},
                                               {QStringLiteral("total"), 30},
                                               {QStringLiteral("page"), page},
                                               {QStringLiteral("page_size"), size}});
        });
        QQuickItem *page = load("HistoricalReturnsPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<HistoricalReturnsCubit *>();
        QVERIFY(cubit);
        QQuickItem *list = find(page, QStringLiteral("returnsList"));
        // The first page must be in before the place is tested: 20 rows now, 30 once the second
        // page has been appended.
        QTRY_COMPARE(list->property("count").toInt(), 20);
        Screen::keepsPlaceWhenAPageArrives(
            list, [list] { return list->property("count").toInt(); }, 30);
    }

    // The failure is told inside the page, with no toast on top of it. With no package given, the
    // title's package part stays hidden as well.
    void returnsFailureOffersRetry()
    {
        m_service.on("GET", QStringLiteral("/staking/earnings"), Reply::envelope({}, 5003, QStringLiteral("x")));
        QQuickItem *page = load("HistoricalReturnsPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("returnsError"))));
        QVERIFY(!shown(find(page, QStringLiteral("returnsTitlePackage"))));
        QVERIFY(toastMessages().isEmpty());
        // The good routes must be back before the retry is pressed, since its request goes to
        // whatever is installed at that moment.
        installHappyPath(m_service);
        click(find(page, QStringLiteral("returnsRetry")));
        QTRY_VERIFY(shown(find(page, QStringLiteral("earningsRow"))));
        QVERIFY(!shown(find(page, QStringLiteral("returnsError"))));
        QVERIFY(shown(find(page, QStringLiteral("returnsList"))));
    }

    // The page is loaded beside the router and not by it, so it stays alive while the location
    // moves on. That lets the test press a second button on the same page after the pop.
    void expiredPackagesRowsAndNavigation()
    {
        routeTo(QStringLiteral("/staking/expired"));
        QQuickItem *page = load("ExpiredPackagesPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("expiredRow"))));
        const QString text = visibleText(page);
        QVERIFY(text.contains(QStringLiteral("Starter")));
        QVERIFY(text.contains(QStringLiteral("#SP000002")));
        QVERIFY(text.contains(QStringLiteral("Pending renewal")));
        QVERIFY(!shown(find(page, QStringLiteral("autoRenewBadge"))));
        QVERIFY(find(page, QStringLiteral("renewalCountdown"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("Auto-redeem in")));

        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("待续期")));
        QVERIFY(visibleText(page).contains(QStringLiteral("续期套餐")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));

        click(find(page, QStringLiteral("historyLink")));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/history"));
        // The whole location is compared, not just the path, because the history page learns its
        // package from this query.
        QCOMPARE(di().get<AppRouter>().location(), QStringLiteral("/staking/history?packageId=2&packageNo=SP000002"));
        di().get<AppRouter>().pop();
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/expired"));

        click(find(page, QStringLiteral("renewButton")));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/renew"));
    }

    // The package goes from the list to the renew page as its exact record: through a QML number
    // the principal would arrive as 12345678.12345679 and the id would lose digits.
    void expiredRowRenewsTheExactPackage()
    {
        // The body is raw text so both numbers go out digit for digit. The id is 2^53 + 1, the
        // first whole number a double cannot hold: it would round to 9007199254740992. The
        // principal has 17 digits, more than a double is sure to keep.
        m_service.on("GET", QStringLiteral("/staking/packages"),
                     Reply::raw(R"({"code":0,"message":"ok","data":{"list":[{"id":9007199254740993,)"
                                R"("package_no":"SP-BIG","tier_id":"starter","tier_name":"Starter",)"
                                R"("status":"pending_renewal","principal":"12345678.123456789"}]}})",
                                200, "application/json"));
        routeTo(QStringLiteral("/staking/expired"));
        QQuickItem *page = load("ExpiredPackagesPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("expiredRow"))));
        click(find(page, QStringLiteral("renewButton")));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/renew"));
        // The test owns this page and deletes it as the function ends, while the window and the
        // container are still there.
        std::unique_ptr<QQuickItem> renew(di().get<AppRouter>().createPage(topEntry(), page->parentItem()));
        QVERIFY(renew);
        auto *cubit = renew->property("cubit").value<RenewCubit *>();
        QVERIFY(cubit && cubit->hasPackage());
        // Both values are compared exactly, the principal as a parsed decimal, so a detour through
        // a floating number would show up here.
        QCOMPARE(cubit->oldPrincipal(), money::Decimal::parse(u"12345678.123456789").value());
        QCOMPARE(cubit->packageId(), Q_INT64_C(9007199254740993));
    }

    // A mouse click on a row's button reaches it through everything the list page lays over the
    // list, and renews that package.
    void expiredRowRenewsOnAMouseClick()
    {
        routeTo(QStringLiteral("/staking/expired"));
        QQuickItem *page = load("ExpiredPackagesPage { anchors.fill: parent }");
        // Real mouse events need a window that is on screen, which the signals sent by the other
        // tests do not.
        QVERIFY(QTest::qWaitForWindowExposed(m_rig.window()));
        QQuickItem *renew = nullptr;
        // The macro evaluates its expression again on each try, so the assignment looks the button
        // up anew. When the wait ends, renew points at the button that was found visible.
        QTRY_VERIFY(shown(renew = find(page, QStringLiteral("renewButton"))));
        QTest::qWait(50); // the list has settled
        // The centre of the button is turned into scene coordinates, which are the window's own.
        // The event then takes the normal route through the window, and an item on top that
        // accepted it would keep the button from being pressed.
        QTest::mouseClick(m_rig.window(), Qt::LeftButton, {},
                          renew->mapToScene(QPointF(renew->width() / 2, renew->height() / 2)).toPoint());
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/renew"));
    }

    // Walks from a dropped connection to an empty answer with the page's retry. The two states use
    // different items, so an empty list is not mistaken for a failure.
    void expiredPackagesFailureAndEmpty()
    {
        m_service.on("GET", QStringLiteral("/staking/packages"), Reply::dropped());
        QQuickItem *page = load("ExpiredPackagesPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("expiredError"))));
        QVERIFY(visibleText(page).contains(QStringLiteral("Something went wrong. Please try again.")));
        m_service.on("GET", QStringLiteral("/staking/packages"),
                     Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray()}}));
        click(find(page, QStringLiteral("expiredRetry")));
        QTRY_VERIFY(shown(find(page, QStringLiteral("expiredEmpty"))));
        QVERIFY(visibleText(page).contains(QStringLiteral("No expired packages")));
        // In the body type of the failure line above, not a larger one.
        QCOMPARE(find(page, QStringLiteral("expiredEmptyText"))->property("font").value<QFont>().pixelSize(),
                 Theme::textSize(Theme::Body));
    }

    // Without the package's detail there is nothing to redeem: the button is shown but stays
    // disabled, and no redeem request leaves the client.
    void redemptionConfirmWaitsForTheDetail()
    {
        m_service.onPrefix("GET", QStringLiteral("/staking/packages/"), [](const FakeService::Request &) {
            return Reply::envelope({}, 5003, QStringLiteral("package not found"));
        });
        QQuickItem *page = load("PledgeRedemptionPage { anchors.fill: parent; packageId: '1' }");
        // The toast marks the moment the failed reply has been handled. Checked earlier, the
        // button might be disabled just because the load was still running.
        QTRY_COMPARE(toastMessages().size(), 1);
        QQuickItem *confirm = find(page, QStringLiteral("confirmRedeemButton"));
        QVERIFY(shown(confirm));
        QVERIFY(!confirm->isEnabled());
        QVERIFY(visibleText(page).contains(QStringLiteral("Package")));
        QCOMPARE(m_service.countTo(QStringLiteral("/staking/packages/1/redeem")), 0);
    }

    // Takes a redemption from its location to the success page and home. The figures belong
    // together: 1000 is the refund figure, 2.5 is taken off, and 997.5 is what the user gets.
    void redemptionToSuccessAndHome()
    {
        routeTo(QStringLiteral("/staking/redeem?id=1"));
        QQuickItem *host = load("Item { anchors.fill: parent }");
        QQuickItem *page = di().get<AppRouter>().createPage(topEntry(), host);
        QVERIFY(page);
        page->setSize(host->size());
        QQuickItem *confirm = find(page, QStringLiteral("confirmRedeemButton"));
        QTRY_VERIFY(confirm->isEnabled());
        // Looks for the row first and then for the value inside it, because the name "infoValue"
        // is shared by several rows.
        QCOMPARE(
            find(find(page, QStringLiteral("actualRow")), QStringLiteral("infoValue"))->property("text").toString(),
            QStringLiteral("997.5 ORVA"));
        QVERIFY(visibleText(page).contains(QStringLiteral("Confirm")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("Số tiền chuộc thực tế")));
        QVERIFY(visibleText(page).contains(QStringLiteral("|Confirm"))); // the same in every language
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));

        click(confirm);
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/redeem-success"));
        // Home and the success page are left. Had the success page been pushed on top, the stack
        // would hold 3 entries and going back would reopen a finished redemption.
        QCOMPARE(di().get<AppRouter>().stack().size(), 2); // the redemption page was replaced
        QQuickItem *success = di().get<AppRouter>().createPage(topEntry(), page->parentItem());
        QVERIFY(success);
        QCOMPARE(success->objectName(), QStringLiteral("redemptionSuccessPage"));
        QTRY_COMPARE(find(success, QStringLiteral("refundFigure"))->property("text").toString(),
                     QStringLiteral("1000"));
        const QString text = visibleText(success);
        QVERIFY(text.contains(QStringLiteral("-2.5 ORVA")));
        QVERIFY(text.contains(QStringLiteral("Starter")));
        QVERIFY(text.contains(QStringLiteral("#SP000001")));
        QVERIFY(text.contains(QStringLiteral("Redemption Successful")));
        // Back leads home.
        QVariant allowed;
        // The QML function returns its answer as a QVariant. It says no to the ordinary step back
        // and starts the way home itself, which is why the path is awaited after the refusal.
        QVERIFY(QMetaObject::invokeMethod(success, "mayLeave", Q_RETURN_ARG(QVariant, allowed)));
        QVERIFY(!allowed.toBool());
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/home"));
        QCOMPARE(di().get<AppRouter>().stack().size(), 1);
    }

    // Runs the transfer form without a price: the connection for prices is dropped, so the price
    // line keeps its dashes and the estimate stays hidden, yet the transfer must still work.
    void transferInputPriceAndSuccess()
    {
        m_service.on("GET", QStringLiteral("/wallet/prices"), Reply::dropped());
        routeTo(QStringLiteral("/staking/transfer"));
        QQuickItem *page = load("TransferPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<TransferCubit *>();
        QVERIFY(cubit);
        QQuickItem *confirm = find(page, QStringLiteral("confirmTransferButton"));
        QVERIFY(!confirm->isEnabled());
        QTRY_COMPARE(find(page, QStringLiteral("balanceLine"))->property("text").toString(),
                     QStringLiteral("Staking balance: 12.36"));
        QCOMPARE(find(page, QStringLiteral("priceLine"))->property("text").toString(), QStringLiteral("1 ORVA ≈ --"));
        QVERIFY(!shown(find(page, QStringLiteral("estimateLine"))));

        QQuickItem *field = find(page, QStringLiteral("amountField"));
        field->forceActiveFocus();
        // A comma is taken as the decimal separator and shown as a dot. The amount 0.005 is below
        // the minimum, so the hint turns red and the button stays disabled.
        type(m_rig.window(), "0,005");
        QCOMPARE(field->property("text").toString(), QStringLiteral("0.005"));
        QTRY_COMPARE(find(page, QStringLiteral("minimumHint"))->property("color").value<QColor>(),
                     QColor(0xEF, 0x44, 0x44));
        QVERIFY(!confirm->isEnabled());
        // Clears the shown text and the field's "accepted" value together, so the next keys start
        // from an empty field and not from the earlier amount.
        field->setProperty("text", QString());
        field->setProperty("accepted", QString());
        type(m_rig.window(), "20,5,");
        QCOMPARE(field->property("text").toString(), QStringLiteral("20.5")); // the second separator is refused
        // 20.5 is above the balance of 12.36, but the button is enabled all the same. The balance
        // is checked on the press, which gives a toast and sends no transfer.
        QVERIFY(confirm->isEnabled());
        click(confirm);
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Insufficient balance")));
        QCOMPARE(m_service.countTo(QStringLiteral("/staking/earnings/transfer")), 0);

        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        QTRY_VERIFY(visibleText(page).contains(QStringLiteral("确认划转")));
        QVERIFY(visibleText(page).contains(QStringLiteral("1 ORVA ≈ --")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));

        // The button fills in the full balance of 12.36, which must itself count as a valid
        // amount: the limit is inclusive.
        click(find(page, QStringLiteral("maxButton")));
        QCOMPARE(field->property("text").toString(), QStringLiteral("12.36"));
        click(confirm);
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/transfer-success"));
        QCOMPARE(di().get<AppRouter>().stack().size(), 2);
        QQuickItem *success = di().get<AppRouter>().createPage(topEntry(), page->parentItem());
        QVERIFY(success);
        QCOMPARE(success->objectName(), QStringLiteral("transferSuccessPage"));
        QTRY_COMPARE(find(success, QStringLiteral("amountFigure"))->property("text").toString(),
                     QStringLiteral("-12.36"));
        QVERIFY(visibleText(success).contains(QStringLiteral("12.36 ORVA")));
        // Its rows are as tall as their values in every language, a CJK label's taller line included.
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        QTRY_VERIFY(visibleText(success).contains(QStringLiteral("划转成功")));
        // A row's height must follow its value's natural height plus 20. The check is made in
        // Chinese, where a label's line can be taller than the value beside it.
        for (const QString &row : {QStringLiteral("amountRow"), QStringLiteral("timeRow")}) {
            QQuickItem *r = find(success, row);
            QCOMPARE(r->height(), find(r, QStringLiteral("infoValue"))->implicitHeight() + 20);
        }
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        click(find(success, QStringLiteral("doneButton")));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/home"));
    }

    // A page built by the router keeps the values it was handed (an initial value of its own
    // would replace them when the page completes).
    void confirmBillingGetsItsObjectThroughTheRouter()
    {
        routeTo(QStringLiteral("/home"));
        // The object lives on this function's stack, and the route carries just a pointer to it.
        // The page must therefore be gone before the function returns.
        ConfirmBillingArgs args(QStringLiteral("Starter x1"), QStringLiteral("1000 ORVA"), QStringLiteral("15000 ORVA"),
                                QStringLiteral("14000 ORVA"), []() -> QCoro::Task<void> { co_return; });
        di().get<AppRouter>().push(QStringLiteral("/staking/confirm-billing"), QVariant::fromValue<QObject *>(&args));
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/staking/confirm-billing"));
        QQuickItem *host = load("Item { anchors.fill: parent }");
        QQuickItem *page = di().get<AppRouter>().createPage(topEntry(), host);
        QVERIFY(page);
        QCOMPARE(page->property("args").value<QObject *>(), &args);
        QVERIFY(visibleText(page).contains(QStringLiteral("Starter x1")));
        // Removes the page while args still exists, then empties the route's entry by going home.
        // Waiting for a stack of 1 makes sure the entry is gone before args is destroyed.
        delete page;
        di().get<AppRouter>().go(QStringLiteral("/home"));
        QTRY_COMPARE(di().get<AppRouter>().stack().size(), 1);
    }

    void transferShowsPriceAndEstimate()
    {
        QQuickItem *page = load("TransferPage { anchors.fill: parent }");
        // The estimate needs a price, so its appearance shows that the price has arrived. The line
        // is checked by its start and end, and for the absence of dashes, so the test does not
        // depend on the rate itself.
        QTRY_VERIFY(shown(find(page, QStringLiteral("estimateLine"))));
        const QString price = find(page, QStringLiteral("priceLine"))->property("text").toString();
        QVERIFY2(price.startsWith(QStringLiteral("1 ORVA ≈ ")) && price.endsWith(QStringLiteral(" USDT")),
                 qPrintable(price));
        QVERIFY(!price.contains(QStringLiteral("--")));
    }
};

// Makes the program's main function with a GUI application and runs the slots above. The class is
// declared in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TstStakingReturnsScreens)
#include "tst_staking_returns_screens.moc"
