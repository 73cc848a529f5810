/*
 * Loads the subscription, checkout, order history and billing pages from short QML texts and
 * drives them against a scripted HTTP service. Before each test the service is reset, the whole
 * client is started and the premium entries of the registry are registered again over this class's
 * own HTTP client, so a page has to be loaded after that. A test first scripts replies or stores a
 * pending order, then loads the page, finds items by object name and acts on them. Replies arrive
 * through the event loop, which is why results are mostly polled. Afterwards the router goes home
 * before the page and the client are taken down.
 */
#include "app/composition.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/api/premium_api.h"
#include "core/network/http_client.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/connect/connect_cubit.h"
#include "features/premium/checkout_cubit.h"
#include "features/premium/checkout_screen_tracker.h"
#include "features/premium/order_history_cubit.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_repository.h"
#include "features/premium/token_format_source.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "screen_rig.h"
#include "shared/billing/confirm_billing_args.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

// The pages are known here by name in QML text alone, so this reference keeps a statically linked
// module in the test program.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

using Screen::find;
using Screen::shown;
using Screen::toastMessages;

// `count` completed orders ORV1, ORV2 ... of 9.9 for 30 days, named by `plan` (%1: the row number);
// `paid` adds the token and network they were paid with.
QVariantList completedOrders(int count, const QString &plan = QStringLiteral("1 Month"), bool paid = false)
{
    // For example, a count of 2 with "Plan %1" gives ORV1 "Plan 1" and ORV2 "Plan 2"; a count of 0
    // gives an empty list, which stands for a user without orders.
    QVariantList out;
    for (int i = 0; i < count; ++i) {
        // The plan name goes through arg() when it has a %1; on a text without a marker arg()
        // would print a warning and change nothing.
        QVariantMap row{{QStringLiteral("id"), i + 1},
                        {QStringLiteral("order_no"), QStringLiteral("ORV%1").arg(i + 1)},
                        {QStringLiteral("plan_name"), plan.contains(QLatin1String("%1")) ? plan.arg(i + 1) : plan},
                        {QStringLiteral("amount"), 9.9},
                        {QStringLiteral("status"), QStringLiteral("completed")},
                        {QStringLiteral("duration_days"), 30}};
        // Without these keys a row is an order whose means of payment is unknown, so tests that
        // look for the token or network must ask for them.
        if (paid) {
            row.insert(QStringLiteral("token"), QStringLiteral("USDT"));
            row.insert(QStringLiteral("network"), QStringLiteral("tron"));
        }
        out << row;
    }
    return out;
}

QString allText(QQuickItem *root)
{
    // Each item's text goes on its own line, so a search for a phrase does not match the end of
    // one item joined to the start of the next.
    return Screen::visibleTexts(root, {"QQuickText", "QQuickTextEdit"}).join(QLatin1Char('\n'));
}

// Emits the item's clicked signal directly, so it needs neither a shown window nor a place on
// screen. It also skips hit testing and the enabled state, so tests about those use a real mouse
// click or read the property.
void click(QQuickItem *item)
{
    // QVERIFY leaves this helper, not the test that called it: a missing item marks the test as
    // failed, and the caller runs on.
    QVERIFY(item);
    QMetaObject::invokeMethod(item, "clicked");
}

using Screen::topRow;

} // namespace

class TstPremiumScreens final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the rig goes before the client and the client
    // before the service it talks to.
    FakeService m_service;
    // Made once the service has started and kept for the whole run; the registry's factories hold
    // a plain pointer to it.
    std::unique_ptr<HttpClient> m_client;
    Screen::Rig m_rig{QStringLiteral("tst_premium"), {900, 760}};
    // Addresses the app asked to open, in order. They are recorded here and no browser is started.
    QStringList m_launched;

    QQuickItem *load(const QByteArray &page) { return m_rig.load(page); }

    // Looked up at each call, because init() registers a new storage for every test and a kept
    // reference would point to an earlier one.
    PendingCheckoutStorage &storage() { return di().get<PendingCheckoutStorage>(); }

private Q_SLOTS:
    void initTestCase()
    {
        // QML has to know QCoro's types before a page calls a method that returns a task.
        QCoro::Qml::registerTypes();
        // The service must be running before the client is made, since the client is built with
        // the base URL of the started service.
        QVERIFY(m_service.start());
        m_client = std::make_unique<HttpClient>(QUrl(m_service.baseUrl()));
    }

    void init()
    {
        // The service lives through the whole run, so state and recorded requests of the previous
        // test are dropped first and the standard replies are installed after that.
        m_service.state().clear();
        m_service.clearRequests();
        installHappyPath(m_service);
        m_launched.clear();
        // The whole client over the stand-in (the page background follows the real connection),
        // with the premium holders made over this test's client.
        m_rig.start(&m_service);
        // Registered after the rig has started, so these entries take the place of the client's
        // own. Each factory runs when its type is first asked for, which is why nothing may be
        // fetched that depends on them before they are all in place.
        di().registerLazy<UrlOpener>([this] {
            return std::make_shared<UrlOpener>([this](const QUrl &u) {
                m_launched << u.toString();
                // Reports the address as opened, so checkout goes on as if the payment page were
                // on screen.
                return true;
            });
        });
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        // The factory copies this pointer; it stays valid because the client lives as long as the
        // test object.
        HttpClient *client = m_client.get();
        // Every test writes to its own preferences file, named by the time in milliseconds, so a
        // pending or put-off order does not leak into the next test. The waits in cleanup() keep
        // two names apart.
        const QString prefsPath = m_dir.filePath(QStringLiteral("p%1.ini").arg(QDateTime::currentMSecsSinceEpoch()));
        di().registerLazy<PremiumApi>([client] { return std::make_shared<HttpPremiumApi>(*client); });
        // The API is looked up when the repository is made, not when it is registered, so the
        // order of these two registrations does not matter.
        di().registerLazy<PremiumRepository>(
            [] { return std::make_shared<PremiumRepository>(di().shared<PremiumApi>()); });
        di().registerLazy<PendingCheckoutStorage>([prefsPath] {
            return std::make_shared<PendingCheckoutStorage>(std::make_shared<Preferences>(prefsPath), Clock::system());
        });
        di().registerLazy<CheckoutScreenTracker>([] { return std::make_shared<CheckoutScreenTracker>(nullptr); });
        di().registerLazy<TokenFormatSource>([] { return std::make_shared<UnknownTokens>(); });
        // Both hooks answer true at once, the second through a coroutine that never suspends, so
        // navigation does not wait for them.
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
        // Gives the router a known starting point; checkout pages pushed by the tests go on top of
        // this route.
        di().get<AppRouter>().go(QStringLiteral("/subscription"));
    }

    void cleanup()
    {
        // Pushes made from the page end while its engine is still alive.
        di().get<AppRouter>().go(QStringLiteral("/home"));
        // Runs the event loop so that coroutines waiting on a push can finish. The second wait
        // does the same for work left over from closing the page, before the client itself stops.
        QTest::qWait(20);
        m_rig.close();
        QTest::qWait(10);
        m_rig.stop();
    }

    void subscriptionShowsPlansAndStartsCheckout()
    {
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QVERIFY(page);
        // The purchase bar is the sign that the plans have arrived; the texts after it can then be
        // checked without waiting.
        QTRY_VERIFY(shown(find(page, QStringLiteral("purchaseBar"))));
        QVERIFY(allText(page).contains(QStringLiteral("9.99")));
        QVERIFY(allText(page).contains(QStringLiteral("Unlimited high-speed bandwidth")));
        QCOMPARE(find(page, QStringLiteral("barValue"))->property("text").toString(), QStringLiteral("9.99 USDT"));
        QCOMPARE(find(page, QStringLiteral("billingDetail"))->property("text").toString(),
                 QStringLiteral("9.99 USDT / month"));
        QVERIFY(find(page, QStringLiteral("subscribeButton"))->isEnabled());
        QVERIFY(!shown(find(page, QStringLiteral("pendingBanner"))));

        // Subscribe → confirmation sheet → "Create Order" pushes the pending page with the plan.
        click(find(page, QStringLiteral("subscribeButton")));
        // The sheet is not a child of the page, so it has to be looked for from the root of the
        // whole scene.
        QQuickItem *host = m_rig.rootItem();
        QTRY_VERIFY(find(host, QStringLiteral("createOrderButton")));
        click(find(host, QStringLiteral("createOrderButton")));
        // The route is as far as this goes: the checkout page itself is loaded by the tests
        // further down.
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/checkout-pending"));

        // Language switch while shown.
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        // The same page object is read again, so this shows that texts already on screen follow
        // the language without a reload.
        QTRY_VERIFY(allText(page).contains(QStringLiteral("Băng thông tốc độ cao không giới hạn")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        QTRY_VERIFY(allText(page).contains(QStringLiteral("无限高速带宽")));
    }

    // A real click on a plan cell picks that plan; the cells share the row evenly, and the benefit
    // tiles share theirs two by two at the tallest tile's height.
    void planCellsPickAPlanAndBenefitsLineUp()
    {
        // A real mouse click has to travel through a window, so the page is loaded into a shown
        // one.
        QQuickItem *page = m_rig.loadShown("SubscriptionPage { anchors.fill: parent }");
        QVERIFY(page);
        QTRY_VERIFY(shown(find(page, QStringLiteral("purchaseBar"))));
        QQuickItem *control = find(page, QStringLiteral("planControl"));
        QQuickItem *cells[3] = {};
        // The assignment inside the check runs again at each try, so the cell is both waited for
        // and stored. The outer parentheses keep it one expression.
        for (int i = 0; i < 3; ++i)
            QTRY_VERIFY((cells[i] = find(control, QStringLiteral("planCell%1").arg(i))));
        // 12 px go to the control's sides and two gaps of 6 px lie between the three cells: a
        // control 324 px wide leaves 300, or 100 for each cell.
        for (QQuickItem *cell : cells)
            QCOMPARE(cell->width(), (control->width() - 12 - 2 * 6) / 3);
        QVERIFY(cells[0]->property("selected").toBool());

        const QPointF centre = cells[1]->mapToScene(QPointF(cells[1]->width() / 2, cells[1]->height() / 2));
        QTest::mouseClick(m_rig.window(), Qt::LeftButton, {}, centre.toPoint());
        // The price in the bar comes from the chosen plan, so the new amount shows that the click
        // reached past the cell's own highlight.
        QTRY_COMPARE(find(page, QStringLiteral("barValue"))->property("text").toString(), QStringLiteral("24.99 USDT"));
        QVERIFY(cells[1]->property("selected").toBool());
        QVERIFY(!cells[0]->property("selected").toBool());

        QQuickItem *grid = find(page, QStringLiteral("benefitsGrid"));
        QVERIFY(grid);
        QList<QQuickItem *> tiles;
        // Goes by name because a grid may hold children that are not tiles, and those would spoil
        // the count and the sizes.
        for (QQuickItem *child : grid->childItems())
            if (child->objectName() == QLatin1String("benefitTile"))
                tiles << child;
        QCOMPARE(tiles.size(), 4);
        for (QQuickItem *tile : tiles) {
            // One gap of 12 px lies between the two columns: a grid 412 px wide gives tiles of
            // 200.
            QCOMPARE(tile->width(), (grid->width() - 12) / 2);
            QCOMPARE(tile->height(), tiles.first()->height());
            QVERIFY(tile->height() >= 96);
        }
    }

    void pendingOrderAsksBeforeANewOne()
    {
        // Stored before the page is loaded, so the page finds an open order from the start.
        storage().save(PendingCheckout{QStringLiteral("ORV-OLD"), QStringLiteral("monthly"), QStringLiteral("1 Month"),
                                       QStringLiteral("9.99"), QStringLiteral("https://pay.example/1"),
                                       QDateTime::currentDateTimeUtc(), false, std::nullopt});
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("pendingBanner"))));
        click(find(page, QStringLiteral("subscribeButton")));
        QQuickItem *host = m_rig.rootItem();
        QTRY_VERIFY(allText(host).contains(QStringLiteral("Order still pending")));
        // The question comes instead of the confirmation sheet, so there must be no way yet to
        // create a second order.
        QVERIFY(!find(host, QStringLiteral("createOrderButton")));
    }

    // At the window's size, with the pending banner making the list longest: no row of the list is
    // ever under the purchase bar, and scrolled to the end its last row sits above the bar.
    void subscriptionListEndsAboveThePurchaseBar()
    {
        storage().save(PendingCheckout{QStringLiteral("ORV-OLD"), QStringLiteral("monthly"), QStringLiteral("1 Month"),
                                       QStringLiteral("9.99"), QStringLiteral("https://pay.example/1"),
                                       QDateTime::currentDateTimeUtc(), false, std::nullopt});
        QQuickItem *page = m_rig.load("SubscriptionPage { anchors.fill: parent }", {900, 700});
        QVERIFY(page);
        QQuickItem *bar = find(page, QStringLiteral("purchaseBar"));
        QTRY_VERIFY(shown(bar));
        QTRY_VERIFY(shown(find(page, QStringLiteral("pendingBanner"))));
        QQuickItem *list = find(page, QStringLiteral("subscriptionList"));
        QVERIFY(list);
        // Everything below is compared in the page's coordinates, since the bar, the list and the
        // rows each have their own.
        const qreal barTop = bar->mapToItem(page, QPointF(0, 0)).y();
        QVERIFY2(list->mapToItem(page, QPointF(0, list->height())).y() <= barTop,
                 "the list runs under the purchase bar");

        // Read anew at each call, because the height grows while rows are being laid out.
        const auto contentHeight = [list] { return list->property("contentHeight").toReal(); };
        QTRY_VERIFY(contentHeight() > list->height()); // at 900x700 the list scrolls
        // The furthest scroll position is the content's height less the visible height: 1000 px of
        // content in a list of 600 gives 400.
        list->setProperty("contentY", contentHeight() - list->height());
        QQuickItem *tile = find(page, QStringLiteral("cryptoTile"));
        QQuickItem *last = find(page, QStringLiteral("legalFooter"));
        for (QQuickItem *row : {tile, last}) {
            // The message is guarded too, so a row that was not found is reported as missing and
            // not read through a null pointer.
            QVERIFY2(shown(row), qPrintable(row ? row->objectName() : QStringLiteral("missing")));
            const qreal bottom = row->mapToItem(page, QPointF(0, row->height())).y();
            QVERIFY2(bottom <= barTop, qPrintable(row->objectName()));
            // A row scrolled out above the list would also end above the bar, so its bottom must
            // lie below the list's top as well.
            QVERIFY(bottom > list->mapToItem(page, QPointF(0, 0)).y());
        }
    }

    // The confirmation sheet hides the page under it: its fill is opaque, covers the whole sheet and
    // lies under the sheet's content.
    void confirmSheetHidesThePageBehind()
    {
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("subscribeButton"))));
        click(find(page, QStringLiteral("subscribeButton")));
        auto *host = m_rig.rootItem();
        QTRY_VERIFY(find(host, QStringLiteral("confirmSubscriptionSheet")));
        QQuickItem *sheet = find(host, QStringLiteral("confirmSubscriptionSheet"));
        QQuickItem *fill = find(sheet, QStringLiteral("sheetFill"));
        QVERIFY(fill && fill->isVisible());
        // Opacity and the colour's alpha are separate, and either one below its full value would
        // let the page show through.
        QCOMPARE(fill->opacity(), 1.0);
        QCOMPARE(fill->property("color").value<QColor>().alpha(), 255);
        QCOMPARE(fill->size(), sheet->size());
        // Children of equal z are painted in order, so the first child lies under the rest.
        // value(0) gives null for a sheet without children, which fails the comparison without
        // reading past the list.
        QCOMPARE(sheet->childItems().value(0), fill);
    }

    void failedPlanLoadIsShownAsFailure()
    {
        // The two requests go wrong in different ways: the plans' connection is dropped, while the
        // methods answer properly with an empty list. Each has its own notice on the page, and
        // both replies must be set before the page loads and asks.
        m_service.on("GET", QStringLiteral("/membership/plans"), FakeService::Reply::dropped());
        m_service.on("GET", QStringLiteral("/payment/methods"), FakeService::Reply::envelope(QJsonArray{}));
        QQuickItem *page = load("SubscriptionPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("plansError"))));
        QVERIFY(shown(find(page, QStringLiteral("paymentUnavailable"))));
        // With no plans loaded there is no price to show, so the bar must stay away.
        QVERIFY(!shown(find(page, QStringLiteral("purchaseBar"))));
    }

    // Checkout over the stand-in: waiting body, language switch, paid → success page.
    void pendingPageFollowsTheOrder()
    {
        QQuickItem *page = load("CheckoutPendingPage { anchors.fill: parent; route: PremiumRouteValues.checkout("
                                "\"monthly\", \"1 Month\") }");
        QVERIFY(page);
        QTRY_VERIFY(shown(find(page, QStringLiteral("waitingBody"))));
        QCOMPARE(find(page, QStringLiteral("amountText"))->property("text").toString(), QStringLiteral("9.99 USDT"));
        QCOMPARE(find(page, QStringLiteral("statusLine"))->property("text").toString(),
                 QStringLiteral("Waiting for your payment"));
        // One order opens the payment page once; a second address here would mean that the page
        // had launched it again.
        QCOMPARE(m_launched.size(), 1);
        // The tracker counts checkout pages that are showing. It has to be one here for the poll
        // further down to reach this page.
        QCOMPARE(di().get<CheckoutScreenTracker>().showingCount(), 1);
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_COMPARE(find(page, QStringLiteral("statusLine"))->property("text").toString(),
                     QStringLiteral("Đang chờ bạn thanh toán"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));

        // The order number is made during checkout, so it is read from the page's own cubit and
        // then used to mark that very order as paid.
        auto *cubit = page->property("cubit").value<CheckoutCubit *>();
        QVERIFY(cubit);
        setFakeGatewayStatus(m_service, cubit->outTradeNo(), QStringLiteral("paid"));
        // Asks for the status at once; otherwise the test would have to sit through the page's own
        // polling interval.
        di().get<CheckoutScreenTracker>().pollNowIfShowing();
        QTRY_VERIFY(shown(find(page, QStringLiteral("subscriptionSuccessPage"))));
        QVERIFY(allText(page).contains(QStringLiteral("You're Premium!")));
        QVERIFY(allText(page).contains(QStringLiteral("9.99 USDT")));
        // A paid order is no longer pending, so its stored record must be gone or the subscription
        // page would go on offering it.
        QVERIFY(!storage().read());
        // Taking the page away must also sign it off at the tracker, which brings the count back
        // to 0.
        m_rig.dropPage();
        QCOMPARE(di().get<CheckoutScreenTracker>().showingCount(), 0);
    }

    void pendingPageClosesWithResult_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        // A refusal with 4002 must come back to the opener as PlansStale and one with 4007 as
        // CryptoUnavailable, so that the opener can tell the two apart.
        QTest::newRow("stale plan") << 4002 << int(CheckoutExitResult::PlansStale);
        QTest::newRow("crypto refused") << 4007 << int(CheckoutExitResult::CryptoUnavailable);
    }
    void pendingPageClosesWithResult()
    {
        QFETCH(int, code);
        QFETCH(int, result);
        m_service.state().insert(QStringLiteral("premium.refuseCode"), code);
        QVariant popped;
        bool done = false;
        // The coroutine runs at once up to the push and waits there, so the route is on the stack
        // before the page loads. The pointers are parameters because they are copied into the
        // coroutine's frame; captures would die with the temporary lambda while the push is still
        // waiting.
        [](QVariant *out, bool *flag) -> QCoro::Task<> {
            *out = co_await di().get<AppRouter>().pushAsync(QStringLiteral("/checkout-pending"));
            *flag = true;
        }(&popped, &done);
        // The router's push does not build the page in this test; it is loaded by hand, and its
        // closing ends the push made above.
        QQuickItem *page = load("CheckoutPendingPage { anchors.fill: parent; route: PremiumRouteValues.checkout("
                                "\"monthly\", \"1 Month\") }");
        QVERIFY(page);
        QTRY_VERIFY(done);
        QCOMPARE(popped.toInt(), result);
    }

    void resumedErrorStaysAndOffersClose()
    {
        // Given an order instead of a route, the page resumes that order. The service does not
        // know this number, so the attempt ends in the error body.
        QQuickItem *page = load("CheckoutPendingPage { anchors.fill: parent; order: \"NO-SUCH\" }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("terminalBody"))));
        QCOMPARE(find(page, QStringLiteral("terminalTitle"))->property("text").toString(),
                 QStringLiteral("Something went wrong. Please try again."));
        // Unlike a refused new order, a failed resume does not close by itself: the user reads the
        // message and leaves with the button.
        QVERIFY(shown(find(page, QStringLiteral("closeButton"))));
    }

    // The bodies' own ways out close the page with no result: "Later" while waiting (the order is
    // put off for this run), "Close" after a resumed order failed.
    void pendingPageWaysOut_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("button");
        QTest::newRow("later") << QByteArray("route: PremiumRouteValues.checkout(\"monthly\", \"1 Month\")")
                               << QStringLiteral("waitingBody") << QStringLiteral("laterButton");
        QTest::newRow("close") << QByteArray("order: \"NO-SUCH\"") << QStringLiteral("terminalBody")
                               << QStringLiteral("closeButton");
    }
    void pendingPageWaysOut()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, body);
        QFETCH(QString, button);
        // Starts as a valid value, so finding it invalid at the end proves that the push ended and
        // returned nothing.
        QVariant popped = 1;
        bool done = false;
        [](QVariant *out, bool *flag) -> QCoro::Task<> {
            *out = co_await di().get<AppRouter>().pushAsync(QStringLiteral("/checkout-pending"));
            *flag = true;
        }(&popped, &done);
        QQuickItem *item = load("CheckoutPendingPage { anchors.fill: parent; " + page + " }");
        QVERIFY(item);
        QTRY_VERIFY(shown(find(item, body)));
        // Fetched before the button is pressed, because the order number is still needed after the
        // page has asked to close.
        auto *cubit = item->property("cubit").value<CheckoutCubit *>();
        QVERIFY(cubit);
        click(find(item, button));
        QTRY_VERIFY(done);
        QVERIFY(!popped.isValid());
        // "Later" must put off exactly the order on screen. "Close" on a failed one must leave no
        // such mark.
        if (button == QLatin1String("laterButton")) {
            QVERIFY(!cubit->outTradeNo().isEmpty());
            QCOMPARE(storage().dismissedOutTradeNo(), std::optional<QString>(cubit->outTradeNo()));
        } else {
            QVERIFY(!storage().dismissedOutTradeNo());
        }
    }

    void orderHistoryRows()
    {
        QVariantList history;
        // The first row covers a gift: amount 0 reads "Free", one day takes the singular, and
        // markup in the order number must show as typed. The second has an empty order number, so
        // its id stands in as "#2".
        history << QVariantMap{{QStringLiteral("id"), 1},
                               {QStringLiteral("order_no"), QStringLiteral("<b>ORV1</b>")},
                               {QStringLiteral("plan_id"), QStringLiteral("admin_grant")},
                               {QStringLiteral("plan_name"), QStringLiteral("Gift")},
                               {QStringLiteral("amount"), 0},
                               {QStringLiteral("status"), QStringLiteral("processing")},
                               {QStringLiteral("duration_days"), 1}}
                << QVariantMap{{QStringLiteral("id"), 2},
                               {QStringLiteral("order_no"), QString()},
                               {QStringLiteral("plan_name"), QStringLiteral("1 Month")},
                               {QStringLiteral("amount"), 9.9},
                               {QStringLiteral("token"), QStringLiteral("USDT")},
                               {QStringLiteral("network"), QStringLiteral("tron")},
                               {QStringLiteral("status"), QStringLiteral("pending")},
                               {QStringLiteral("duration_days"), 30}};
        m_service.state().insert(QStringLiteral("premium.history"), history);
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("ordersList"))));
        QTRY_VERIFY(allText(page).contains(QStringLiteral("2 orders")));
        const QString text = allText(page);
        QVERIFY(text.contains(QStringLiteral("Free")));
        QVERIFY(text.contains(QStringLiteral("Admin Grant")));
        QVERIFY(text.contains(QStringLiteral("processing")));
        QVERIFY(text.contains(QStringLiteral("<b>ORV1</b>"))); // plain text, not markup
        QVERIFY(text.contains(QStringLiteral("9.9 USDT")));
        QVERIFY(text.contains(QStringLiteral("USDT · tron")));
        QVERIFY(text.contains(QStringLiteral("#2")));
        QVERIFY(text.contains(QStringLiteral("1 day")));
        QVERIFY(text.contains(QStringLiteral("30 days")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        // A status known to the app is translated. The wait covers the switch, and on failure the
        // message prints all texts on the page.
        QTRY_VERIFY2(allText(page).contains(QStringLiteral("待处理")), qPrintable(allText(page)));
        QVERIFY(allText(page).contains(QStringLiteral("免费")));
    }

    // Tapping an order opens its details sheet (the card's row number reaches the handler).
    void orderCardOpensDetails()
    {
        // The two plans have different names, so the text of the sheet tells which card was
        // opened.
        const QVariantList history = completedOrders(2, QStringLiteral("Plan %1"), true);
        m_service.state().insert(QStringLiteral("premium.history"), history);
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        QTRY_VERIFY(shown(find(page, QStringLiteral("orderCard"))));
        auto *root = m_rig.rootItem();
        QVERIFY(!find(root, QStringLiteral("orderDetailsSheet")));
        QList<QQuickItem *> cards;
        // A lambda has no name for itself inside its own body, so it is handed to itself as an
        // argument in order to walk the tree.
        const auto collect = [&](const auto &self, QQuickItem *item) -> void {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == QLatin1String("orderCard"))
                    cards << child;
                self(self, child);
            }
        };
        collect(collect, page);
        QCOMPARE(cards.size(), 2);
        // Child order need not be the order on screen, so the cards are sorted from top to bottom;
        // index 1 is then the second row, "Plan 2".
        std::sort(cards.begin(), cards.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QMetaObject::invokeMethod(cards.at(1), "tapped");
        QTRY_VERIFY(shown(find(root, QStringLiteral("orderDetailsSheet"))));
        const QString sheet = allText(find(root, QStringLiteral("orderDetailsSheet")));
        QVERIFY2(sheet.contains(QStringLiteral("Order Details")), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("Plan 2")), qPrintable(sheet));
        // The order carries the network as "tron", and the sheet shows it by its token standard.
        QVERIFY(sheet.contains(QStringLiteral("TRC20")));
    }

    // A finger's tap on a card reaches it through everything the list page lays over the list.
    void orderCardOpensDetailsOnAMouseTap()
    {
        m_service.state().insert(QStringLiteral("premium.history"),
                                 completedOrders(2, QStringLiteral("Plan %1"), true));
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        QQuickWindow &window = *m_rig.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem *card = nullptr;
        // The card is looked up again at each try, as it does not exist until the orders have
        // arrived.
        QTRY_VERIFY(shown(card = find(page, QStringLiteral("orderCard"))));
        QTest::qWait(50); // the list has settled
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint());
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY(shown(sheet = find(m_rig.rootItem(), QStringLiteral("orderDetailsSheet"))));
        QVERIFY(allText(sheet).contains(QStringLiteral("Order Details")));
    }

    // A further page is appended: the reader keeps their place in the list.
    void orderHistoryKeepsPlaceWhenAPageArrives()
    {
        const QVariantList history = completedOrders(30);
        m_service.state().insert(QStringLiteral("premium.history"), history);
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        QQuickItem *list = find(page, QStringLiteral("ordersList"));
        QTRY_VERIFY(shown(list));
        // The service holds 30 orders but the first load brings 20, so there is one more page of
        // 10 to append.
        QTRY_COMPARE(list->property("count").toInt(), 20);
        // The helper is given a way to read the row count and the total to expect, 30, once the
        // further page has come.
        Screen::keepsPlaceWhenAPageArrives(
            list, [list] { return list->property("count").toInt(); }, 30);
    }

    // Text that comes from the service is shown as plain text in the rows every money page shares.
    void serverTextIsPlain_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("staking info row")
            << QByteArray("StakingInfoRow { label: \"<b>USDT</b> to Pay\"; value: \"<i>1</i>\" }");
        QTest::newRow("billing row") << QByteArray("BillingRow { label: \"<b>Plan</b>\"; value: \"<i>Gold</i>\" }");
        QTest::newRow("order info row") << QByteArray(
            "OrderInfoRow { label: \"<b>Plan</b>\"; value: \"<i>Gold</i>\" }");
        QTest::newRow("kit text") << QByteArray("AppText { text: \"<b>USDT</b> to Pay\" }");
    }
    void serverTextIsPlain()
    {
        QFETCH(QByteArray, row);
        QQuickItem *page = load("Column { width: 400; " + row + " }");
        QVERIFY(page);
        QList<QQuickItem *> texts;
        const auto collect = [&](const auto &self, QQuickItem *item) -> void {
            // inherits() also accepts types derived from the basic text item, so the kit's own
            // text types are collected too.
            if (item->inherits("QQuickText"))
                texts << item;
            for (QQuickItem *child : item->childItems())
                self(self, child);
        };
        collect(collect, page);
        // With no text found the loop would check nothing and the test would pass, so an empty
        // list has to fail here.
        QVERIFY(!texts.isEmpty());
        for (QQuickItem *t : texts) {
            QVERIFY2(t->property("textFormat").toInt() == 0 /* Text.PlainText */,
                     qPrintable(t->property("text").toString()));
        }
    }

    // Order history can be pulled to refresh also when empty; the pull counts from where the
    // list rests (below its header), and the indicator stays until the load has ended.
    void orderHistoryPullToRefresh_data()
    {
        QTest::addColumn<int>("orders");
        QTest::newRow("empty") << 0;
        QTest::newRow("with orders") << 3;
    }
    void orderHistoryPullToRefresh()
    {
        QFETCH(int, orders);
        const QVariantList history = completedOrders(orders);
        m_service.state().insert(QStringLiteral("premium.history"), history);
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<OrderHistoryCubit *>();
        // The page's first load must be over before requests are counted, or it could be taken for
        // the one caused by the pull.
        QTRY_VERIFY(!cubit->loading());
        QTRY_VERIFY(shown(find(page, orders ? QStringLiteral("orderCard") : QStringLiteral("ordersEmpty"))));
        QQuickWindow &window = *m_rig.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The finger goes down at (450, 300), half way across the 900 px wide window and well
        // inside the list's area.
        const auto pull = [&window](int distance) { Screen::pullDown(&window, QPoint(450, 300), distance); };
        QObject *indicator = find(page, QStringLiteral("ordersPull"));
        QVERIFY(indicator);
        const qsizetype before = m_service.countTo(QStringLiteral("/membership/orders"));
        pull(40);
        // Leaves time for a request sent by mistake to reach the service before the count is
        // compared.
        QTest::qWait(100);
        QVERIFY(!indicator->property("refreshing").toBool()); // a nudge is not a pull
        QCOMPARE(m_service.countTo(QStringLiteral("/membership/orders")), before);
        // The 300 ms delay keeps the refresh running long enough to see the indicator during the
        // load and then see it go.
        m_service.on("GET", QStringLiteral("/membership/orders"),
                     FakeService::Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray()}}).after(300));
        pull(230);
        QVERIFY(indicator->property("refreshing").toBool());
        // Exactly one more request: a pull that loaded twice would go past this count.
        QTRY_COMPARE(m_service.countTo(QStringLiteral("/membership/orders")), before + 1);
        QVERIFY(indicator->property("refreshing").toBool()); // still loading
        QTRY_VERIFY(!indicator->property("refreshing").toBool());
        m_rig.dropPage();
    }

    // The premium pages sit on the page background, whose glows follow the VPN state.
    void premiumPagesHaveTheBackground_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("subscription") << QByteArray("SubscriptionPage { anchors.fill: parent }");
        QTest::newRow("order history") << QByteArray("OrderHistoryPage { anchors.fill: parent }");
        QTest::newRow("pending") << QByteArray("CheckoutPendingPage { anchors.fill: parent; order: \"ORVX\" }");
        QTest::newRow("success") << QByteArray(
            "SubscriptionSuccessPage { anchors.fill: parent; planName: \"1 Month\" }");
    }
    void premiumPagesHaveTheBackground()
    {
        QFETCH(QByteArray, page);
        QQuickItem *p = load(page);
        QVERIFY(p);
        QQuickItem *glow = find(p, QStringLiteral("firstGlow"));
        QVERIFY(glow);
        QVERIFY(shown(glow));
        // The colour while not connected is kept for comparison, so the test does not depend on
        // particular shades.
        const QColor off = glow->property("tint").value<QColor>();
        // The state is copied and its status alone is changed, which leaves the other fields as
        // the client set them. No connection is made.
        ConnectState connected = di().get<ConnectCubit>().state();
        connected.status = ConnectStatus::Connected;
        di().get<ConnectCubit>().setStateForTesting(connected);
        QTRY_VERIFY(glow->property("tint").value<QColor>() != off);
    }

    void orderHistoryFailureAndRetry()
    {
        m_service.on("GET", QStringLiteral("/membership/orders"), FakeService::Reply::dropped());
        QQuickItem *page = load("OrderHistoryPage { anchors.fill: parent }");
        // Both the failure and the empty state stand at the middle of the page, bar included.
        const auto centreY = [page](const QString &name) {
            QQuickItem *item = find(page, name);
            return item->mapToItem(page, QPointF(0, item->height() / 2)).y();
        };
        QTRY_VERIFY(shown(find(page, QStringLiteral("ordersError"))));
        QCOMPARE(find(page, QStringLiteral("ordersErrorText"))->property("text").toString(),
                 QStringLiteral("Network error"));
        // Both sides are rounded to whole pixels, since centring an item of odd height can leave
        // half a pixel.
        QCOMPARE(qRound(centreY(QStringLiteral("ordersError"))), qRound(page->height() / 2));
        // Puts a working orders reply back in place of the dropped one. No history was stored in
        // this test, so the retry ends in the empty state.
        installHappyPath(m_service);
        click(find(page, QStringLiteral("retryButton")));
        QTRY_VERIFY(shown(find(page, QStringLiteral("ordersEmpty"))));
        QCOMPARE(qRound(centreY(QStringLiteral("ordersEmpty"))), qRound(page->height() / 2));
    }

    void confirmBillingShowsFailureAndHoldsWhileSubmitting()
    {
        // The payment hangs until release is set, which holds the page in its submitting state for
        // as long as the checks need. The sleeps of 10 ms are awaited, so the event loop keeps
        // running meanwhile.
        bool release = false;
        bool fail = true;
        // The payment refers to local variables and the page gets a plain pointer to args, so the
        // page must be gone before this function returns.
        ConfirmBillingArgs args(QStringLiteral("Gold"), QStringLiteral("100 ORVA"), QStringLiteral("250 ORVA"),
                                QStringLiteral("150 ORVA"), [&]() -> QCoro::Task<void> {
                                    while (!release)
                                        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
                                    if (fail)
                                        throw std::runtime_error("Exception: <b>Not enough ORVA</b> (Exception: x)");
                                });
        m_rig.close();
        QQuickItem *page = load("ConfirmBillingPage { anchors.fill: parent }");
        QVERIFY(page);
        // The arguments are a C++ object and cannot be written in the QML text, so they are set
        // once the page exists.
        page->setProperty("route", QVariant::fromValue(&args));
        QVERIFY(allText(page).contains(QStringLiteral("100 ORVA")));
        click(find(page, QStringLiteral("confirmPayButton")));
        QTRY_VERIFY(args.submitting());
        // A QML function without declared types returns a QVariant, so the result has to be
        // received as one.
        QVariant mayLeave;
        QMetaObject::invokeMethod(page, "mayLeave", Q_RETURN_ARG(QVariant, mayLeave));
        QCOMPARE(mayLeave, QVariant(false));
        QVERIFY(!find(page, QStringLiteral("cancelButton"))->isEnabled());
        // Lets the payment go on to its error. Submitting must end on failure too, or the page
        // could never be left.
        release = true;
        QTRY_VERIFY(!args.submitting());
        // The service's message as sent: nothing cut from it, and no markup read into it.
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Exception: <b>Not enough ORVA</b> (Exception: x)")));
        QMetaObject::invokeMethod(page, "mayLeave", Q_RETURN_ARG(QVariant, mayLeave));
        QCOMPARE(mayLeave, QVariant(true));
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QTRY_VERIFY(allText(page).contains(QStringLiteral("Xác nhận thanh toán")));
        // Drops the page while args is still alive, as the page holds a pointer to it.
        m_rig.dropPage();
    }
    // Pictures of the premium pages in the three languages, for a person to look at (under a
    // display server; skipped unless ORVA_PREMIUM_SHOTS names a folder).
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("ORVA_PREMIUM_SHOTS");
        if (dir.isEmpty())
            QSKIP("ORVA_PREMIUM_SHOTS not set");
        const QVariantList history = completedOrders(3, QStringLiteral("1 Month"), true);
        const QList<QPair<QString, QByteArray>> pages = {
            {QStringLiteral("subscription"), "SubscriptionPage { anchors.fill: parent }"},
            {QStringLiteral("orders"), "OrderHistoryPage { anchors.fill: parent }"},
            {QStringLiteral("orders_empty"), "OrderHistoryPage { anchors.fill: parent }"},
            {QStringLiteral("pending"), "CheckoutPendingPage { anchors.fill: parent; order: \"ORVX\" }"},
            {QStringLiteral("success"),
             "SubscriptionSuccessPage { anchors.fill: parent; planName: \"1 Month\"; amountUsdt: \"<b>9.99</b>\" }"},
        };
        // Three languages times five pages gives fifteen pictures, plus one of the details sheet
        // in each language.
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("zh_CN")}) {
            for (const auto &[name, qml] : pages) {
                // Set before each load, because the "orders" and "orders_empty" pictures come from
                // the same page and differ in the stored history alone.
                m_service.state().insert(QStringLiteral("premium.history"),
                                         name == u"orders_empty" ? QVariantList() : history);
                di().get<LanguageManager>().setLanguage(lang);
                QQuickItem *page = load(qml);
                QVERIFY(page);
                QQuickWindow &window = *m_rig.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                // Gives the replies and opening animations time to finish, so the picture shows
                // the page at rest.
                QTest::qWait(1500);
                // The name joins page and language, as in orders_vi.png, so a later run into the
                // same folder overwrites the earlier pictures.
                window.grabWindow().save(dir + u'/' + name + u'_' + lang + QStringLiteral(".png"));
                if (name == u"orders") {
                    QMetaObject::invokeMethod(find(page, QStringLiteral("orderCard")), "tapped");
                    QTest::qWait(900);
                    window.grabWindow().save(dir + QStringLiteral("/details_") + lang + QStringLiteral(".png"));
                }
                // Closes the window after each picture, so the next page starts in a fresh one,
                // without a details sheet left open.
                m_rig.close();
            }
        }
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
    }
};

// Creates the application object that windows and QML items need, then runs the slots with init()
// and cleanup() around each data row.
QTEST_MAIN(TstPremiumScreens)
#include "tst_premium_screens.moc"
