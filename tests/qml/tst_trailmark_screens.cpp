/*
 * Runs the Trailmark programme, store and history pages in the router's own window and checks what
 * they show while a fake service answers, refuses, delays or drops requests. init registers the
 * cubits and their repositories over a client owned by the test object. A test calls open, which
 * goes to a location and waits for the page and its load, then uses press for buttons or calls the
 * cubit directly. The pages and the test share one TrailmarkCubit from the container, so an action
 * started on either side shows up in the page and its toasts. cleanup closes the window before it
 * resets the router.
 */
#include "core/analytics/analytics_service.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/api/profile_api.h"
#include "core/network/api/trailmark_api.h"
#include "core/network/http_client.h"
#include "core/router/app_router.h"
#include "fake_service.h"
#include "features/profile/profile_cubit.h"
#include "features/profile/profile_repository.h"
#include "features/trailmark/trailmark_cubit.h"
#include "features/trailmark/trailmark_repository.h"
#include "screen_rig.h"
#include "shared/theme.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QCoroQml>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Keeps the statically linked QML module in the program, so the engine can find its pages.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

void installTrailmarkRoutes(FakeService &service);

using Reply = FakeService::Reply;

namespace {

using Screen::find;
using Screen::toastMessages;
using Screen::visibleTexts;

// A missing item gives a text such as "<no statValue>" and not a crash, so a failed comparison
// names the item that was not found.
QString text(QQuickItem *root, const QString &name)
{
    QQuickItem *item = find(root, name);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

} // namespace

class TstTrailmarkScreens final : public QObject {
    Q_OBJECT
    FakeService m_service;
    // Made once the service has an address and kept for all tests. The factories in init hold it
    // as a raw pointer, so it must outlive the objects they make.
    std::unique_ptr<HttpClient> m_client;
    Screen::Rig m_rig{QStringLiteral("tst_trailmark")};

    // Looked up at each call, because init registers a new factory for every test and a stored
    // reference could point to an earlier test's cubit.
    TrailmarkCubit &cubit() { return di().get<TrailmarkCubit>(); }

    // The page the router shows at the moment, which may be null while the window is still
    // building one. A navigation can replace it, so a pointer taken earlier need not be the
    // current page.
    QQuickItem *page() { return m_rig.routerPage(); }

    // Opens `location` in a fresh window and waits until the programme has loaded.
    QQuickItem *open(const QString &location)
    {
        // The window is loaded on the first call and reused by later ones in the same test. The
        // waits stand in lambdas because the QTRY macros leave with a plain return, which a
        // function returning a pointer does not allow. A wait that runs out marks the test as
        // failed but leaves just its lambda, so open still returns what page gives.
        di().get<AppRouter>().go(location);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(di().get<AppRouter>().location(), location, 2000); }();
        if (!m_rig.root())
            m_rig.loadRouter();
        // The window can show a placeholder before the real page is built, so an existing page is
        // not enough.
        [&] { QTRY_VERIFY(page() && page()->objectName() != QLatin1String("placeholderPage")); }();
        [&] { QTRY_VERIFY(!cubit().loading()); }();
        return page();
    }

    // Emitting a signal works on a hidden or disabled item too. Both states are checked first, so
    // a press here stands for something the user could do.
    void press(QQuickItem *root, const QString &name, const char *signal = "clicked")
    {
        QQuickItem *item = find(root, name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY2(item->isEnabled() && item->isVisible(), qPrintable(name));
        QMetaObject::invokeMethod(item, signal);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoro::Qml::registerTypes();
        QVERIFY(m_service.start());
        m_client = std::make_unique<HttpClient>(QUrl(m_service.baseUrl()));
    }

    // Each test starts with no recorded requests and a service that has forgotten earlier
    // check-ins, claims and redemptions. Otherwise the balance of 120 points would depend on the
    // order of the tests.
    void init()
    {
        m_service.clearRequests();
        m_service.state().clear();
        installTrailmarkRoutes(m_service);
        m_service.on(
            "GET", QStringLiteral("/profile"),
            Reply::envelope(QJsonObject{
                {QStringLiteral("user"), QJsonObject{{QStringLiteral("email"), QStringLiteral("demo@orva.test")}}},
                {QStringLiteral("membership"),
                 QJsonObject{{QStringLiteral("is_premium"), true}, {QStringLiteral("days_left"), 12}}}}));
        // The whole client over the stand-in, with the programme's holders made over this test's client.
        m_rig.start(&m_service);
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        // The factories run later, after this function has returned, so they take the pointer by
        // value and not a reference to this local.
        HttpClient *client = m_client.get();
        di().registerLazy<AnalyticsService>([] { return std::make_shared<AnalyticsService>(); });
        di().registerLazy<ProfileApi>([client] { return std::make_shared<ProfileApi>(*client); });
        di().registerLazy<ProfileRepository>(
            [] { return std::make_shared<ProfileRepository>(di().get<ProfileApi>()); });
        di().registerLazy<ProfileCubit>([] {
            return std::make_shared<ProfileCubit>(di().get<ProfileRepository>(), nullptr,
                                                  [](bool) -> QCoro::Task<> { co_return; });
        });
        // The callback reloads the profile, which is how a redemption refreshes the membership
        // days. It holds the ProfileCubit by shared pointer, so that object lives as long as the
        // callback. It hands on the profile's own task and is no coroutine itself, so no frame
        // depends on the lambda's captures.
        di().registerLazy<TrailmarkCubit>([client] {
            auto profile = di().shared<ProfileCubit>();
            return std::make_shared<TrailmarkCubit>(
                std::make_shared<TrailmarkRepository>(std::make_shared<TrailmarkApi>(*client)),
                [profile]() -> QCoro::Task<> { return profile->loadAsync(); });
        });
        di().get<AppRouter>().resetForTesting();
        // Both hooks agree at once, so going to a location is decided without outside help.
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
    }

    // The window goes first, so no live page reacts to the router being emptied, and the rig stops
    // once nothing on screen uses its objects.
    void cleanup()
    {
        m_rig.close();
        di().get<AppRouter>().resetForTesting();
        m_rig.stop();
    }

    // Follows one user through the programme page: the figures, the check-in, the task claims, the
    // lock during an action and a second opening. The steps build on each other, so their order
    // matters, above all for the toast counts.
    void programmePage()
    {
        QQuickItem *p = open(QStringLiteral("/trailmark"));
        QCOMPARE(p->objectName(), QStringLiteral("trailmarkPage"));
        QCOMPARE(m_service.countTo(QStringLiteral("/trailmark/config")), 1);
        QVERIFY(find(p, QStringLiteral("content"))->isVisible());
        QCOMPARE(text(find(p, QStringLiteral("pointsStat")), QStringLiteral("statValue")), QStringLiteral("120"));
        // Opening the page does not load the profile, so the membership figure is a dash until the
        // test loads it. The service's 12 days left then appear as "12d".
        QCOMPARE(text(find(p, QStringLiteral("membershipStat")), QStringLiteral("statValue")), QStringLiteral("—"));
        await(di().get<ProfileCubit>().loadAsync());
        QCOMPARE(text(find(p, QStringLiteral("membershipStat")), QStringLiteral("statValue")), QStringLiteral("12d"));

        // The list holds whole texts, so each expected entry must match an item in full. The
        // cycle's figures agree with each other: seven days at 10 points plus 50 for completion
        // make 120.
        const QStringList texts = visibleTexts(p);
        for (const char *expected :
             {"Trailmark Program", "Points", "Days earned", "Daily Check-in", "Day 2 / 7",
              "+10 Points daily · +50 Points on completion", "Up to 120 Points per 7-day cycle",
              "Stay connected 30 min today to unlock check-in", "Redemption Store", "Tasks",
              "Stay connected for 30 minutes", "+20 Points", "+1 Membership days", "Repeatable", "One-time"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(find(p, QStringLiteral("storeEntry"))->isVisible());

        // Check in: the configured amount, the button done for the day, the note gone.
        press(p, QStringLiteral("checkinButton"));
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Checked in · +10 Points")));
        QCOMPARE(text(p, QStringLiteral("checkinButton")), QStringLiteral("Checked in today"));
        QVERIFY(!find(p, QStringLiteral("checkinButton"))->isEnabled());
        QVERIFY(!find(p, QStringLiteral("minutesNote"))->isVisible());

        // The same refusal twice is two toasts.
        di().get<ToastCenter>().clear();
        // The button is disabled by now, so the cubit is called directly to get a refusal. Two
        // equal messages in a row must both be shown; state that merely holds the last message
        // would not change the second time.
        cubit().startCheckIn();
        QTRY_COMPARE(toastMessages().count(QStringLiteral("You've already checked in today")), 1);
        cubit().startCheckIn();
        QTRY_COMPARE(toastMessages().count(QStringLiteral("You've already checked in today")), 2);

        // A once-task becomes "Claimed"; the repeatable one keeps its button.
        QQuickItem *once = find(p, QStringLiteral("taskTile_1"));
        press(once, QStringLiteral("claimButton"));
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Reward claimed")));
        QTRY_VERIFY(find(once, QStringLiteral("claimedLabel"))->isVisible());
        QVERIFY(!find(once, QStringLiteral("claimButton"))->isVisible());
        // This id is text with a slash in it, unlike the numbers of the other tasks, and its claim
        // must still be accepted. The toast from the first claim is still listed, so the count
        // goes to 2.
        QQuickItem *repeat = find(p, QStringLiteral("taskTile_weekly/share"));
        press(repeat, QStringLiteral("claimButton"));
        QTRY_COMPARE(toastMessages().count(QStringLiteral("Reward claimed")), 2);
        QVERIFY(find(repeat, QStringLiteral("claimButton"))->isVisible());
        // The button is enabled although the condition is not met: the refusal comes with the
        // claim and is shown as a toast.
        press(find(p, QStringLiteral("taskTile_4")), QStringLiteral("claimButton"));
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("You haven't met this task's condition yet")));

        // While an action runs every button waits.
        m_service.on("POST", QStringLiteral("/trailmark/redeem"), Reply::envelope(QJsonObject()).after(300));
        cubit().startRedeem(QStringLiteral("7"));
        QVERIFY(!find(p, QStringLiteral("checkinButton"))->isEnabled());
        QVERIFY(!find(find(p, QStringLiteral("taskTile_4")), QStringLiteral("claimButton"))->isEnabled());
        QTRY_VERIFY(!cubit().submitting());
        QVERIFY(find(find(p, QStringLiteral("taskTile_4")), QStringLiteral("claimButton"))->isEnabled());

        // Opening the route again builds a new page: one load, and no old toast comes back.
        di().get<ToastCenter>().clear();
        open(QStringLiteral("/trailmark"));
        QCOMPARE(m_service.countTo(QStringLiteral("/trailmark/config")), 2);
        // Gives a late toast time to appear. Without the wait, an empty list would say little, as
        // a message replayed by the new page might come just afterwards.
        QTest::qWait(50);
        QCOMPARE(toastMessages(), QStringList());
    }

    // Goes from the programme page into the store and spends points there. With 120 points the
    // product at 100 is within reach, while the one that lacks 280 costs 400 and cannot be
    // redeemed.
    void storeRedeemsAndTheProgrammeToasts()
    {
        QQuickItem *p = open(QStringLiteral("/trailmark"));
        press(p, QStringLiteral("storeEntry"), "tapped");
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/trailmark/store"));
        // The path changes before the new page need be there, so the page's name is awaited before
        // its pointer is kept.
        QTRY_VERIFY(page() && page()->objectName() == QLatin1String("pointsStorePage"));
        QQuickItem *store = page();
        QTRY_VERIFY(!cubit().loading());
        QCOMPARE(text(store, QStringLiteral("balanceValue")), QStringLiteral("120"));

        QQuickItem *cheap = find(store, QStringLiteral("productTile_7"));
        QQuickItem *dear = find(store, QStringLiteral("productTile_30"));
        QCOMPARE(text(cheap, QStringLiteral("productTitle")), QStringLiteral("7-day membership"));
        QCOMPARE(text(cheap, QStringLiteral("productPrice")), QStringLiteral("100 Points"));
        QVERIFY(!find(cheap, QStringLiteral("shortfallLine"))->isVisible());
        QVERIFY(find(cheap, QStringLiteral("redeemButton"))->isEnabled());
        QCOMPARE(text(dear, QStringLiteral("shortfallLine")), QStringLiteral("280 more Points needed"));
        QVERIFY(!find(dear, QStringLiteral("redeemButton"))->isEnabled());

        // The count is taken before the redemption, so the check below asks for exactly one more
        // load, however many came before.
        const int profileLoads = m_service.countTo(QStringLiteral("/profile"));
        press(cheap, QStringLiteral("redeemButton"));
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Redeemed successfully")));
        QTRY_VERIFY(!cubit().submitting());
        QCOMPARE(m_service.countTo(QStringLiteral("/profile")), profileLoads + 1);
        // 120 less 100 leaves 20, so the same product is now out of reach and its button must turn
        // off without the page being opened again.
        QCOMPARE(text(store, QStringLiteral("balanceValue")), QStringLiteral("20"));
        QVERIFY(!find(cheap, QStringLiteral("redeemButton"))->isEnabled());

        // press insists on an enabled button, so this product looks redeemable to the client. That
        // it is sold out is learned from the service's reply.
        press(find(store, QStringLiteral("productTile_p-90")), QStringLiteral("redeemButton"));
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Out of stock")));

        di().get<AppRouter>().pop();
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/trailmark"));
    }

    // Further ledger rows are appended where the reader is: the list keeps its place.
    void ledgerKeepsPlaceWhenRowsArrive()
    {
        // The handler reads this variable at each request, so raising it to 30 makes the next
        // answer longer with no new route.
        int entries = 20;
        m_service.on("GET", QStringLiteral("/trailmark/ledger"), [&entries](const FakeService::Request &) {
            QJsonArray list;
            // Rows run from the newest down, one day or 86,400,000 ms apart. The cast to qint64 is
            // needed from row 25 on: 25 days are 2,160,000,000 ms, more than a 32-bit int can
            // hold.
            for (int i = 0; i < entries; ++i)
                list.append(QJsonObject{{QStringLiteral("id"), 500 - i},
                                        {QStringLiteral("kind"), QStringLiteral("daily_checkin")},
                                        {QStringLiteral("points_change"), 10},
                                        {QStringLiteral("created_at"), 1'800'000'000'000 - qint64(i) * 86'400'000}});
            return Reply::envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("total"), entries}});
        });
        QQuickItem *p = open(QStringLiteral("/trailmark/history"));
        QQuickItem *list = find(p, QStringLiteral("ledgerList"));
        QTRY_VERIFY(list && list->property("count").toInt() == 20);
        // The longer answer starts with the same 20 rows and adds 10 at the end, as the handler
        // ignores paging. The load is started through the cubit, so the list must hold its
        // position while its data is refreshed from outside.
        Screen::keepsPlaceWhenAPageArrives(
            list, [list] { return list->property("count").toInt(); }, 30,
            [&] {
                entries = 30;
                cubit().startLoadLedger();
            });
    }

    void historyInThreeLanguages()
    {
        QQuickItem *p = open(QStringLiteral("/trailmark/history"));
        QCOMPARE(p->objectName(), QStringLiteral("rewardHistoryPage"));
        // The list may not exist on the first tries, and the check for null keeps the wait from
        // using a missing item.
        QTRY_VERIFY(find(p, QStringLiteral("ledgerList")) && find(p, QStringLiteral("ledgerList"))->isVisible());
        QTRY_VERIFY(find(p, QStringLiteral("ledgerTile_1")));
        QQuickItem *gift = find(p, QStringLiteral("ledgerTile_1"));
        QCOMPARE(text(gift, QStringLiteral("ledgerTitle")), QStringLiteral("Task reward: Welcome gift"));
        QCOMPARE(text(gift, QStringLiteral("pointsChange")), QStringLiteral("+110 Points"));
        QCOMPARE(text(gift, QStringLiteral("ledgerBalance")), QStringLiteral("Balance 110 Points"));
        QCOMPARE(text(find(p, QStringLiteral("ledgerTile_2")), QStringLiteral("ledgerTitle")),
                 QStringLiteral("Daily check-in reward"));

        // The texts are compared with no wait, and through the tile found before the switch. A
        // language change must therefore take effect at once and in the existing tiles; rebuilding
        // them would leave this pointer dangling. "Points" stays as it is in all three languages.
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QCOMPARE(text(gift, QStringLiteral("ledgerTitle")), QStringLiteral("Thưởng nhiệm vụ: Quà chào mừng"));
        QCOMPARE(text(gift, QStringLiteral("ledgerBalance")), QStringLiteral("Số dư 110 Points"));
        QCOMPARE(text(gift, QStringLiteral("pointsChange")), QStringLiteral("+110 Points"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        // The title joins two translations: the words for a task reward from the client and the
        // task's own name for that language.
        QCOMPARE(text(gift, QStringLiteral("ledgerTitle")), QStringLiteral("任务奖励：欢迎礼"));
        QVERIFY(visibleTexts(p).contains(QStringLiteral("奖励记录")));
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        QVERIFY(visibleTexts(p).contains(QStringLiteral("Reward History")));
    }

    // The failure shows in its own view and the retry reaches the empty state, not a blank list.
    // The service's second answer has a list but no total, which must be enough.
    void historyErrorAndRetry()
    {
        m_service.on("GET", QStringLiteral("/trailmark/ledger"), Reply::dropped());
        QQuickItem *p = open(QStringLiteral("/trailmark/history"));
        QTRY_VERIFY(find(p, QStringLiteral("errorView"))->isVisible());
        QVERIFY(visibleTexts(p).contains(QStringLiteral("Something went wrong")));
        m_service.on("GET", QStringLiteral("/trailmark/ledger"),
                     Reply::envelope(QJsonObject{{QStringLiteral("list"), QJsonArray()}}));
        press(find(p, QStringLiteral("errorView")), QStringLiteral("retryButton"));
        QTRY_VERIFY(find(p, QStringLiteral("emptyText"))->isVisible());
        QCOMPARE(text(p, QStringLiteral("emptyText")), QStringLiteral("No records yet"));
        QCOMPARE(find(p, QStringLiteral("emptyText"))->property("font").value<QFont>().pixelSize(),
                 Theme::textSize(Theme::Body));
    }

    // A load that fails never shows zeros as the user's figures: the last good ones stay, and
    // without any a failure with "Retry" is shown.
    void failedLoadShowsNoZeros()
    {
        // The first load succeeds, so the cubit has figures to fall back on when both requests
        // fail afterwards.
        QQuickItem *p = open(QStringLiteral("/trailmark"));
        QCOMPARE(text(find(p, QStringLiteral("pointsStat")), QStringLiteral("statValue")), QStringLiteral("120"));
        m_service.on("GET", QStringLiteral("/trailmark/me"), Reply::dropped());
        m_service.on("GET", QStringLiteral("/trailmark/config"), Reply::dropped());
        // Leaves the route, so opening it again builds a new page and starts a new load. The cubit
        // outlives the page, which is why the balance and "Day 2 / 7" survive.
        di().get<AppRouter>().go(QStringLiteral("/home"));
        p = open(QStringLiteral("/trailmark"));
        QVERIFY(find(p, QStringLiteral("content"))->isVisible());
        QVERIFY(!find(p, QStringLiteral("errorView"))->isVisible());
        QCOMPARE(text(find(p, QStringLiteral("pointsStat")), QStringLiteral("statValue")), QStringLiteral("120"));
        QCOMPARE(text(p, QStringLiteral("dayCounter")), QStringLiteral("Day 2 / 7"));

        // A new session that never had a standing: the failure, with a retry that recovers.
        cubit().reset();
        di().get<AppRouter>().go(QStringLiteral("/home"));
        p = open(QStringLiteral("/trailmark"));
        QVERIFY(find(p, QStringLiteral("errorView"))->isVisible());
        QVERIFY(!find(p, QStringLiteral("content"))->isVisible());
        // Puts working answers back before the retry, which must then recover on the same page
        // without another opening.
        installTrailmarkRoutes(m_service);
        press(find(p, QStringLiteral("errorView")), QStringLiteral("retryButton"));
        QTRY_VERIFY(find(p, QStringLiteral("content"))->isVisible());
        QCOMPARE(text(find(p, QStringLiteral("pointsStat")), QStringLiteral("statValue")), QStringLiteral("120"));
    }

    void programmeLoadFailure()
    {
        m_service.on("GET", QStringLiteral("/trailmark/config"),
                     Reply::envelope({}, 5000, QStringLiteral("down"), 500));
        QQuickItem *p = open(QStringLiteral("/trailmark"));
        QVERIFY(find(p, QStringLiteral("errorView"))->isVisible());
        QVERIFY(!find(p, QStringLiteral("content"))->isVisible());
        // An empty configuration is still a success. The missing numbers count as 0, so the lines
        // for the maximum reward and the minutes are hidden, and the counter reads "Day 2 / 0":
        // the day comes from the user's standing, the cycle's length from the configuration.
        m_service.on("GET", QStringLiteral("/trailmark/config"), Reply::envelope(QJsonObject()));
        press(find(p, QStringLiteral("errorView")), QStringLiteral("retryButton"));
        QTRY_VERIFY(find(p, QStringLiteral("content"))->isVisible());
        QVERIFY(find(p, QStringLiteral("storeEntry"))->isVisible()); // no flag: the store is offered
        QVERIFY(!find(p, QStringLiteral("maxRewardLine"))->isVisible());
        QVERIFY(!find(p, QStringLiteral("minutesNote"))->isVisible());
        QCOMPARE(text(p, QStringLiteral("dayCounter")), QStringLiteral("Day 2 / 0"));
    }

    // Switches the language on an open page and reads the texts again after each switch, since the
    // list is a copy. The programme's name and the word "Points" stay in English inside translated
    // sentences.
    void programmeLanguages()
    {
        QQuickItem *p = open(QStringLiteral("/trailmark"));
        QQuickItem *once = find(p, QStringLiteral("taskTile_1"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        QStringList texts = visibleTexts(p);
        QVERIFY(texts.contains(QStringLiteral("Trailmark Program")));
        QVERIFY(texts.contains(QStringLiteral("Points")));
        QVERIFY2(texts.contains(QStringLiteral("Điểm danh hằng ngày")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("+10 Points mỗi ngày · +50 Points khi hoàn thành")));
        QCOMPARE(text(once, QStringLiteral("taskName")), QStringLiteral("Kết nối 30 phút"));
        di().get<LanguageManager>().setLanguage(QStringLiteral("zh"));
        texts = visibleTexts(p);
        QVERIFY(texts.contains(QStringLiteral("每日签到")));
        QCOMPARE(text(once, QStringLiteral("taskName")), QStringLiteral("连接 30 分钟"));
        // A task without translations keeps its own name in every language.
        QCOMPARE(text(find(p, QStringLiteral("taskTile_4")), QStringLiteral("taskName")),
                 QStringLiteral("Invite a friend"));
        // The message is made after the switch to Chinese, so a toast has to use the language in
        // force when it appears.
        cubit().startCheckIn();
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("已签到 · +10 Points")));
    }
};

// Supplies the main function for this test program; the generated meta-object code for the class
// follows it.
QTEST_MAIN(TstTrailmarkScreens)
#include "tst_trailmark_screens.moc"
