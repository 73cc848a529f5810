/*
 * Runs the settings, notification, device, linked-account, account-deletion, about, proxy and
 * account pages as real QML against a local fake HTTP service. init() refills the service, starts
 * the rig and registers cubits over this test's client; a test then adjusts the service state or a
 * flag, loads one page, and checks its items, toasts, the requests received and the router's
 * location. Sign-in state is faked by an account object that shares two flags with the test class,
 * and the router's hook reads one of them. Flags and service replies must therefore be set before
 * the page is loaded.
 */
#include "app/composition.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/api/identity_api.h"
#include "core/network/api/notification_api.h"
#include "core/network/api/session_api.h"
#include "core/network/http_client.h"
#include "core/router/app_router.h"
#include "core/utils/clock.h"
#include "fake_service.h"
#include "features/desktop/hot_key_service.h"
#include "features/desktop/hot_key_storage.h"
#include "features/notification/notification_cubit.h"
#include "features/notification/notification_repository.h"
#include "features/settings/delete_account_cubit.h"
#include "features/settings/devices/devices_cubit.h"
#include "features/settings/devices/session_repository.h"
#include "features/settings/identities/identity_repository.h"
#include "features/settings/identities/linked_accounts_cubit.h"
#include "features/settings/settings_cubit.h"
#include "platform/method_channel.h"
#include "screen_rig.h"
#include "shared/theme.h"
#include "shared/toast_center.h"
#include "test_util.h"

#include <QClipboard>
#include <QCoroQml>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be referenced from the program, or the linker may drop it
// and the pages' types would not be found by the engine.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

void installAccountHappyPath(FakeService &service);

using Reply = FakeService::Reply;

namespace {

using Screen::find;
using Screen::toastMessages;
using Screen::visibleTexts;

// The "+" in the address is there for the router check in settingsRowsAndSignOut(): it has to
// arrive in the location as %2B, because a bare "+" in a query can be read as a space.
AuthUser alice()
{
    AuthUser u;
    u.id = 7;
    u.email = QStringLiteral("al+ice@example.com");
    u.nickname = QStringLiteral("alice");
    return u;
}

using Screen::topRow;

// Every item called `name` under `root`, in the order the user sees them.
QList<QQuickItem *> allNamed(QQuickItem *root, const QString &name)
{
    // Depth first, parents before their children. Hidden items are collected too, so an index into
    // the result does not shift when one of them is invisible.
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        // The search goes on below a match as well, so a nested item of the same name is also
        // found.
        found << allNamed(child, name);
    }
    return found;
}

} // namespace

// One service and one client serve the whole run, while the object graph, the account and the page
// are built anew for each test. Members are destroyed in reverse order of declaration, so the rig
// goes before the client and the client before the service it talks to.
class TstSettingsScreens final : public QObject {
    Q_OBJECT
    FakeService m_service;
    // Created in initTestCase(), not here, because the base URL is asked for after the service has
    // started.
    std::unique_ptr<HttpClient> m_client;
    HotKeyStorage m_hotKeyStorage{nullptr};
    Screen::Rig m_rig{QStringLiteral("tst_settings_screens"), {900, 700}, Screen::Language::Fixed};
    // Set by clearTokens() and deleteAccount(), and read by the router's signedIn hook. This is
    // how a sign-out on a page becomes a move to /login.
    bool m_signedOut = false;
    // Read when getMe() runs, so a test that wants an unknown user clears it before loading its
    // page.
    bool m_userKnown = true;
    QTranslator m_translator;

    // Loads `page` (QML text of one page item) over an overlay host; returns the page.
    QQuickItem *load(const QByteArray &page) { return m_rig.load(page); }

    // A mouse click in the middle of `item`, in the window the page is shown in.
    void clickOn(QQuickItem *item)
    {
        // A failing check returns from this helper alone: the test is marked as failed, but its
        // caller carries on with the next line.
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible());
        // mouseClick() takes window coordinates, so the item's own centre is first mapped to the
        // scene. An item 80 by 40 at scene position (100, 200) is clicked at (140, 220).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_rig.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Switches the shown page to `language` and back: "ok" when `button` then reads its text as the
    // translations of `context` have it, else what went wrong.
    QString translatedTo(const QString &language, QQuickItem *button, const char *context)
    {
        // The English text doubles as the lookup key for the translation, so it has to be read
        // before the language changes.
        const QString english = button->property("text").toString();
        di().get<LanguageManager>().addEngine(m_rig.engine());
        di().get<LanguageManager>().setLanguage(language);
        // Looked up while the other language is in force; after the switch back the same call
        // would give the English text again.
        const QString expected = QCoreApplication::translate(context, qPrintable(english));
        const QString shown = button->property("text").toString();
        // Switched back before any of the returns below, so the page is in English again whatever
        // the outcome.
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        // An untranslated text comes back as its own key. Without this check, a button that never
        // follows the language would compare equal and pass.
        if (expected == english)
            return QStringLiteral("no %1 text for \"%2\"").arg(language, english);
        if (shown != expected)
            return QStringLiteral("shows \"%1\", not \"%2\"").arg(shown, expected);
        // The last condition covers the way back: the button must read its English text again
        // after the second switch.
        return button->property("text").toString() == english ? QStringLiteral("ok")
                                                              : QStringLiteral("stays translated");
    }

    // Needs an exact match of method and path. init() empties the service's record, so a hit comes
    // from the running test and not from an earlier one.
    bool requested(const QByteArray &method, const QString &path) const
    {
        for (const auto &r : m_service.requests())
            if (r.method == method && r.path == path)
                return true;
        return false;
    }

    // The signed-in account as these screens reach it: "who am I" answers from the flags above;
    // the deletion code and the deletion succeed and are recorded.
    class ScreenAccount final : public AccountSession, public SessionExit {
    public:
        // Holds a reference to the test object, whose private flags it may use because it is a
        // nested class.
        explicit ScreenAccount(TstSettingsScreens &test) : m_test(test) {}
        // One list for both kinds of call, in order: after a full deletion it holds the address
        // first and the code second.
        QStringList calls; // e-mails the deletion code went to, codes the deletion carried

        QCoro::Task<Result<AuthUser>> getMe() override
        {
            // With the flag cleared, the user fails to load the way it would without a connection,
            // which gives the pages their "no user" state.
            if (!m_test.m_userKnown)
                co_return fail(Failure::network());
            co_return alice();
        }
        QCoro::Task<std::optional<QString>> readAccessToken() override { co_return std::nullopt; }
        QCoro::Task<> tellServiceSignedOut(std::optional<QString>) override { co_return; }
        // Clearing the tokens is what counts as signing out here: from this point the router's
        // signedIn hook answers false.
        QCoro::Task<> clearTokens() override
        {
            m_test.m_signedOut = true;
            co_return;
        }
        QCoro::Task<Result<Unit>> sendDeletionCode(QString email) override
        {
            calls << email;
            co_return Unit{};
        }
        QCoro::Task<Result<Unit>> deleteAccount(QString code) override
        {
            calls << code;
            m_test.m_signedOut = true; // the tokens are gone with the account
            co_return Unit{};
        }
        // Does nothing, so when a test sees /login after a sign-out, the move did not come from
        // this call.
        void leaveForSignIn() override {}
        std::shared_ptr<void> holdQuit() override { return nullptr; }

    private:
        TstSettingsScreens &m_test;
    };
    // Kept beside the registry's own references so that tests can read the recorded calls. init()
    // replaces it, which starts each test with an empty list.
    std::shared_ptr<ScreenAccount> m_account;

private Q_SLOTS:
    // Runs once, before the first test. A failure here keeps all the tests from running.
    void initTestCase()
    {
        // Has to come before a page is loaded, since QML can handle values of the coroutine task
        // type once it is registered.
        QCoro::Qml::registerTypes();
        // The English texts, so plurals read as the user sees them.
        QVERIFY(m_translator.load(QStringLiteral(":/i18n/app_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
        QVERIFY(m_service.start());
        m_client = std::make_unique<HttpClient>(QUrl(m_service.baseUrl()));
    }

    // Runs before each test. The service is emptied first and then filled with the normal account,
    // so a test's own changes are made on top of known data and do not leak into the next one.
    void init()
    {
        m_service.clearRequests();
        m_service.state().clear();
        installAccountHappyPath(m_service);
        m_signedOut = false;
        m_userKnown = true;
        // The product's graph, with the account holders over this test's client and sign-in calls.
        m_rig.start(&m_service);
        // The factories below capture this plain pointer. That holds because the client lives as
        // long as the test object, while cleanup() resets the registry after each test.
        HttpClient *client = m_client.get();
        // Registered as one shared instance: the tests fetch it with di().get() and watch the same
        // cubit that the page fills.
        di().registerLazy<NotificationCubit>([client] {
            return std::make_shared<NotificationCubit>(
                std::make_shared<NotificationRepository>(std::make_shared<NotificationApi>(*client)));
        });
        // A factory hands each asker an object of its own, so tests read this cubit from the
        // page's "cubit" property; asking the registry would give them another one.
        di().registerFactory<DevicesCubit>([client] {
            return std::make_unique<DevicesCubit>(
                std::make_shared<SessionRepository>(std::make_shared<SessionApi>(*client)),
                di().get<LanguageManager>());
        });
        di().registerFactory<LinkedAccountsCubit>([client] {
            return std::make_unique<LinkedAccountsCubit>(
                std::make_shared<IdentityRepository>(std::make_shared<IdentityApi>(*client)),
                di().get<LanguageManager>());
        });
        // The same object is registered under both interfaces, so a sign-out through SessionExit
        // and a user query through AccountSession act on the same flags and the same list.
        m_account = std::make_shared<ScreenAccount>(*this);
        di().registerReady<AccountSession>(m_account);
        di().registerReady<SessionExit>(m_account);
        di().registerReady<AccountReset>(std::make_shared<AccountReset>());
        // The account is passed twice because it fills both roles. The lambda looks up m_account
        // when it is called, so it uses the account made for the current test.
        di().registerFactory<SettingsCubit>(
            [this] { return std::make_unique<SettingsCubit>(*m_account, *m_account, AccountReset()); });
        // The shortcut row reads the app-wide shortcut service; no runner holds the channel here.
        di().registerReady<HotKeyService>(
            std::make_shared<HotKeyService>(di().get<MethodChannelHost>(), di().get<DesktopConnection>(),
                                            di().get<DesktopShell>(), m_hotKeyStorage, Clock::system()));
        // Gives each test a router without a location, which settingsWithoutUserRefusesEmailRows()
        // relies on when it expects an empty one.
        di().get<AppRouter>().resetForTesting();
        // Starts from the product's hooks and replaces two: consent counts as given, and being
        // signed in follows m_signedOut. The remaining hooks stay as the product sets them.
        AppRouter::Hooks hooks = routerHooks(di());
        hooks.consentGiven = [] { return true; };
        hooks.signedIn = [this]() -> QCoro::Task<bool> { co_return !m_signedOut; };
        di().get<AppRouter>().setHooks(std::move(hooks));
    }

    // Runs after each test, also a failed one. The page is closed first, while the cubits it is
    // bound to still exist; then the registry is emptied and the rig stopped.
    void cleanup()
    {
        m_rig.close();
        di().reset();
        m_rig.stop();
    }

    void settingsRowsAndSignOut()
    {
        QQuickItem *page = load("SettingsPage { anchors.fill: parent }");
        QVERIFY(page);
        auto *cubit = page->property("settingsCubit").value<SettingsCubit *>();
        QVERIFY(cubit);
        // The user arrives through a coroutine, so this waits. The delete row further down needs
        // the address to build its location.
        QTRY_VERIFY(cubit->hasUser());

        // Disconnected: the local proxy row shows no value and cannot be tapped.
        QQuickItem *proxyRow = find(page, QStringLiteral("localProxyRow"));
        QVERIFY(!proxyRow->property("tappable").toBool());
        QCOMPARE(proxyRow->property("valueText").toString(), QString());
        QCOMPARE(proxyRow->property("subtitle").toString(), QStringLiteral("Connect the VPN to see the details"));

        // The shortcut row shows the real combination and follows the registration's outcome.
        QQuickItem *shortcutRow = find(page, QStringLiteral("shortcutRow"));
        QCOMPARE(shortcutRow->property("valueText").toString(), QStringLiteral("Ctrl+Shift+Alt+V"));
        QCOMPARE(shortcutRow->property("subtitle").toString(), QStringLiteral("Another app is using this shortcut"));
        // Stands in for the runner and answers success to each call on the hot key channel. With
        // nobody answering, the row above reported the shortcut as taken; running init() again
        // registers it anew.
        di().get<MethodChannelHost>().setRunnerHandler(
            MethodChannel::hotKey, [](const QString &, const QVariant &) -> QCoro::Task<ChannelReply> {
                co_return ChannelReply::success(true);
            });
        await(di().get<HotKeyService>().init());
        QTRY_COMPARE(shortcutRow->property("subtitle").toString(),
                     QStringLiteral("Press it anywhere to connect or disconnect"));
        di().get<MethodChannelHost>().setRunnerHandler(MethodChannel::hotKey, {});

        // Five rows in the account group: four dividers.
        int dividers = 0;
        // The rows are the siblings of the password row. An item without a dividerAbove property
        // yields an invalid value, which reads as false and adds nothing. The first row has no
        // divider, so five rows give four.
        const auto rows = find(page, QStringLiteral("changePasswordRow"))->parentItem()->childItems();
        for (QQuickItem *row : rows)
            dividers += row->property("dividerAbove").toBool() ? 1 : 0;
        QCOMPARE(dividers, 4);

        // Emits the row's signal directly, which needs no shown window and no mouse position.
        QMetaObject::invokeMethod(find(page, QStringLiteral("devicesRow")), "tapped");
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/devices"));
        QMetaObject::invokeMethod(find(page, QStringLiteral("deleteAccountRow")), "tapped");
        // Compares the whole location, query included: "+" has become %2B and "@" has become %40,
        // so the address survives being parsed back.
        QTRY_COMPARE(di().get<AppRouter>().location(), QStringLiteral("/delete-account?email=al%2Bice%40example.com"));

        QMetaObject::invokeMethod(find(page, QStringLiteral("signOutRow")), "tapped");
        QTRY_VERIFY(m_signedOut);
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/login"));
    }

    void settingsWithoutUserRefusesEmailRows()
    {
        // Must come before load(), because the page may ask for the user as soon as it is created.
        m_userKnown = false;
        QQuickItem *page = load("SettingsPage { anchors.fill: parent }");
        auto *cubit = page->property("settingsCubit").value<SettingsCubit *>();
        QTRY_VERIFY(cubit->state().failure.has_value());
        QMetaObject::invokeMethod(find(page, QStringLiteral("changePasswordRow")), "tapped");
        QVERIFY(toastMessages().contains(QStringLiteral("Email not loaded yet, try again")));
        // The refusal must not navigate. The router was reset in init(), so an empty location
        // shows that no page was opened.
        QCOMPARE(di().get<AppRouter>().location(), QString());
    }

    void notificationsListEmptyAndOpen()
    {
        QQuickItem *page = load("NotificationPage { anchors.fill: parent }");
        auto &cubit = di().get<NotificationCubit>();
        // The first page holds 20 of the service's 24 notifications. Scrolling to the end below
        // brings the other 4, and hasMore() then turns false.
        QTRY_COMPARE(cubit.count(), 20);
        QTRY_COMPARE(cubit.unreadCount(), 0); // opening marks everything read
        QCOMPARE(m_service.countTo(QStringLiteral("/notifications/read-all")), 1);
        QVERIFY(find(page, QStringLiteral("notificationList"))->isVisible());
        QVERIFY(!find(page, QStringLiteral("emptyState"))->isVisible());
        // Scrolling to the end asks for the next page.
        auto *list = find(page, QStringLiteral("notificationList"));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_COMPARE(cubit.count(), 24);
        QVERIFY(!cubit.hasMore());

        // The withdrawal card opens to its detail rows when tapped.
        QQuickWindow &window = *m_rig.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem *row = nullptr;
        // A list view creates delegates near its visible part, so after the jump to the end the
        // first row may not exist. Scrolling back and searching repeatedly gives it time to be
        // created.
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY((row = find(page, QStringLiteral("notificationRow_1"))) != nullptr);
        QQuickItem *title = find(row, QStringLiteral("notificationTitle"));
        QVERIFY(title);
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint());
        QTRY_VERIFY(find(row, QStringLiteral("detailRows"))->isVisible());
        const QStringList texts = visibleTexts(row);
        // The row's texts are put into the failure message, so a wrong amount can be read from the
        // test log.
        QVERIFY2(texts.contains(QStringLiteral("-25 USDT")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Finish")));
    }

    // A further page is appended: the reader keeps their place in the notifications.
    void notificationsKeepPlaceWhenAPageArrives()
    {
        QQuickItem *page = load("NotificationPage { anchors.fill: parent }");
        QVERIFY(page);
        auto &cubit = di().get<NotificationCubit>();
        QTRY_COMPARE(cubit.count(), 20);
        QTRY_VERIFY(!cubit.isLoading());
        QVERIFY(cubit.hasMore());
        QQuickItem *list = find(page, QStringLiteral("notificationList"));
        // Waits until the rows are laid out and the list is at least 300 pixels longer than its
        // view, so there is real distance to scroll.
        QTRY_VERIFY(list->property("contentHeight").toReal() > list->height() + 300);
        // The lowest scroll position is originY + contentHeight - height, and this stops 20 pixels
        // short of it. With originY 0, a content height of 2000 and a view of 600 the end is 1400
        // and the place is 1380. originY is included because a list view may move its origin.
        const qreal place =
            list->property("contentHeight").toReal() + list->property("originY").toReal() - list->height() - 20;
        list->setProperty("contentY", place); // the last row comes into view: asks for page 2
        QTest::qWait(100);
        const int top = topRow(list);
        // At 0 the final comparison would prove nothing: a list that jumped back to its start
        // would pass as well.
        QVERIFY(top > 0);
        QTRY_VERIFY(cubit.count() > 20);
        // Leaves time for a late jump after the new rows are laid out, before the place is
        // compared.
        QTest::qWait(100);
        QCOMPARE(topRow(list), top);
    }

    void notificationsPullDownReloads()
    {
        QQuickItem *page = load("NotificationPage { anchors.fill: parent }");
        QVERIFY(page);
        QQuickWindow &window = *m_rig.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto &cubit = di().get<NotificationCubit>();
        QTRY_COMPARE(cubit.count(), 20);
        QTRY_VERIFY(!cubit.isLoading());
        // Counted once the first load is over, so the one extra request expected below can be put
        // down to the pull.
        const qsizetype before = m_service.countTo(QStringLiteral("/notifications"));

        // A pull of about a third of the page, as a mouse user drags it, asks for page 1 again.
        const auto pull = [&window](int distance) { Screen::pullDown(&window, QPoint(450, 200), distance); };
        QObject *indicator = find(page, QStringLiteral("pullIndicator"));
        pull(40);
        // Checked at once, without waiting: a short drag must not have started a reload by the
        // time the mouse is released.
        QVERIFY(!indicator->property("refreshing").toBool()); // a nudge is not a pull
        QVERIFY(!cubit.isLoading());
        pull(230);
        QVERIFY(indicator->property("refreshing").toBool());
        QTRY_COMPARE(m_service.countTo(QStringLiteral("/notifications")), before + 1);
        QTRY_VERIFY(!find(page, QStringLiteral("pullIndicator"))->isVisible());
    }

    void notificationsEmpty()
    {
        // Replaces the list that init() installed; done before load() so that the first request
        // already gets the empty one.
        m_service.state().insert(QStringLiteral("account.notifications"), QVariantList());
        QQuickItem *page = load("NotificationPage { anchors.fill: parent }");
        QQuickItem *empty = find(page, QStringLiteral("emptyState"));
        QTRY_VERIFY(empty->isVisible());
        QVERIFY(visibleTexts(page).contains(QStringLiteral("No notifications yet")));
        // At the middle of the page, bar included, in the page's dimmed whites.
        QCOMPARE(qRound(empty->mapToItem(page, QPointF(0, empty->height() / 2)).y()), qRound(page->height() / 2));
        // Compared as 8-bit RGBA, because QColor's own comparison also looks at how the colour is
        // stored and at its finer component values.
        QCOMPARE(find(page, QStringLiteral("emptyStateText"))->property("color").value<QColor>().rgba(),
                 Theme::white50().rgba());
    }

    void devicesSectionsAndRevokeOthers()
    {
        QQuickItem *page = load("DevicesPage { anchors.fill: parent }");
        auto *cubit = page->property("cubit").value<DevicesCubit *>();
        QVERIFY(cubit);
        QTRY_VERIFY(cubit->hasLoaded());
        QVERIFY(find(page, QStringLiteral("thisDeviceHeader"))->isVisible());
        QVERIFY(find(page, QStringLiteral("otherDevicesHeader"))->isVisible());
        QVERIFY(find(page, QStringLiteral("revokeOthersButton"))->isVisible());
        QVERIFY(visibleTexts(page).contains(QStringLiteral("iOS device")));

        // Called on the cubit directly, so this test covers the outcome and no confirmation. The
        // two other sessions are the "2 devices" in the toast.
        cubit->startRevokeOthers();
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("2 devices signed out")));
        QTRY_COMPARE(cubit->otherSessions().size(), 0);
        QVERIFY(!find(page, QStringLiteral("revokeOthersButton"))->isVisible());
        QVERIFY(!find(page, QStringLiteral("otherDevicesHeader"))->isVisible());
    }

    // Another device's own "Sign out" asks first; confirmed, that session alone ends. While it
    // ends, its button turns busy and the other cards' buttons wait.
    void devicesSignOutOneDevice()
    {
        // Shown in a window because this test uses real mouse clicks, unlike the tests that emit
        // signals on the items.
        QQuickItem *page = m_rig.loadShown("DevicesPage { anchors.fill: parent }");
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<DevicesCubit *>();
        QTRY_VERIFY(cubit->hasLoaded());
        // Three cards, this device first. Its hidden button is counted too, so index 1 is the iOS
        // device (session 102) and index 2 the work laptop (session 103).
        const QList<QQuickItem *> buttons = allNamed(page, QStringLiteral("signOutButton"));
        QCOMPARE(buttons.size(), 3);
        QVERIFY(!buttons[0]->isVisible()); // this device
        QVERIFY(buttons[1]->isEnabled() && buttons[2]->isEnabled());
        QCOMPARE(translatedTo(QStringLiteral("vi"), buttons[1], "DevicesPage"), QStringLiteral("ok"));

        clickOn(buttons[1]);
        // The dialog opens outside the page, so its texts and buttons are searched from the root
        // item.
        QQuickItem *root = m_rig.rootItem();
        QTRY_VERIFY(visibleTexts(root).contains(QStringLiteral("Sign out this device?")));
        // The device name stands inside a longer message, while contains() on a string list needs
        // a whole entry to match. Joining the texts turns it into a substring search.
        QVERIFY(visibleTexts(root).join(QLatin1Char('\n')).contains(QStringLiteral("iOS device will lose access")));
        clickOn(find(root, QStringLiteral("dialogAction1")));
        // A passing state, so it is checked before the toast. The button pointers are not used
        // after the next line, since the card of an ended session leaves the page.
        QTRY_VERIFY(buttons[1]->property("busy").toBool());
        QVERIFY(!buttons[2]->isEnabled());
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Device signed out")));
        QVERIFY(requested("DELETE", QStringLiteral("/auth/sessions/102")));
        // The other session must not have been touched: a "sign out others" sent by mistake would
        // also make the first card disappear.
        QVERIFY(!requested("DELETE", QStringLiteral("/auth/sessions/103")));
        QTRY_COMPARE(cubit->otherSessions().size(), 1);
        QVERIFY(visibleTexts(page).contains(QStringLiteral("Work laptop")));
        QVERIFY(!visibleTexts(page).contains(QStringLiteral("iOS device")));
    }

    void devicesFirstLoadFailureShowsErrorView()
    {
        // Overrides the normal reply for this path. A dropped connection is what turns into the
        // "Network error" text checked below.
        m_service.on("GET", QStringLiteral("/auth/sessions"), Reply::dropped());
        QQuickItem *page = load("DevicesPage { anchors.fill: parent }");
        QTRY_VERIFY(find(page, QStringLiteral("devicesError"))->isVisible());
        QVERIFY(visibleTexts(page).contains(QStringLiteral("Couldn't load your devices")));
        QVERIFY(!find(page, QStringLiteral("devicesList"))->isVisible());
        // The failure's text, made by the holder, follows a language switch at once.
        QVERIFY(visibleTexts(page).contains(QStringLiteral("Network error")));
        di().get<LanguageManager>().addEngine(m_rig.engine());
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        // The expected text is looked up while Vietnamese is active; the next check makes sure
        // that a translation exists, or the comparison would say nothing.
        const QString vi = QCoreApplication::translate("Failure", "Network error");
        QVERIFY(vi != QStringLiteral("Network error"));
        const QStringList texts = visibleTexts(page);
        // The texts were collected beforehand, so the language can go back to English before they
        // are judged and a mismatch does not leave it switched.
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        QVERIFY2(texts.contains(vi) && !texts.contains(QStringLiteral("Network error")), qPrintable(texts.join(" | ")));
    }

    void linkedAccountsUnlinkRule()
    {
        // One identity and no password: unlinking it would leave no way to sign in, so the button
        // is disabled and the hint explains it. The entry carries no link date either, which is
        // why "linkedOn" stays hidden.
        QJsonObject only{{QStringLiteral("identities"),
                          QJsonArray{QJsonObject{{QStringLiteral("provider"), QStringLiteral("google")}}}},
                         {QStringLiteral("has_password"), false}};
        m_service.state().insert(QStringLiteral("account.identities"), only.toVariantMap());
        QQuickItem *page = load("LinkedAccountsPage { anchors.fill: parent }");
        QTRY_VERIFY(find(page, QStringLiteral("unlinkButton")) != nullptr);
        QVERIFY(!find(page, QStringLiteral("unlinkButton"))->isEnabled());
        QVERIFY(find(page, QStringLiteral("unlinkHint"))->isVisible());
        QVERIFY(!find(page, QStringLiteral("linkedOn"))->isVisible());
    }

    // With a password to fall back on, "Unlink" asks first; confirmed, the identity goes.
    void linkedAccountsUnlink()
    {
        QQuickItem *page = m_rig.loadShown("LinkedAccountsPage { anchors.fill: parent }");
        QVERIFY(page);
        QQuickItem *button = nullptr;
        // The search is repeated on each try and its result kept. The null test comes first, so
        // isEnabled() is not called before the button exists.
        QTRY_VERIFY((button = find(page, QStringLiteral("unlinkButton"))) && button->isEnabled());
        QVERIFY(visibleTexts(page).contains(QStringLiteral("demo@gmail.com")));
        QCOMPARE(translatedTo(QStringLiteral("zh"), button, "LinkedAccountsPage"), QStringLiteral("ok"));

        clickOn(button);
        QQuickItem *root = m_rig.rootItem();
        QTRY_VERIFY(visibleTexts(root).contains(QStringLiteral("Unlink Google?")));
        clickOn(find(root, QStringLiteral("dialogAction1")));
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Google account unlinked")));
        QVERIFY(requested("DELETE", QStringLiteral("/auth/identities/google")));
        // Here the card itself must be gone, not merely hidden: find() has to return null.
        QTRY_VERIFY(!find(page, QStringLiteral("identityCard_google")));
    }

    void deleteAccountSteps()
    {
        // A reference, so it shows calls added later. It stays valid because m_account is not
        // replaced while the test runs.
        const QStringList &calls = m_account->calls;
        QQuickItem *page = load("DeleteAccountPage { anchors.fill: parent; email: \"a@b.co\" }");
        QVERIFY(find(page, QStringLiteral("confirmStep"))->isVisible());
        QVERIFY(visibleTexts(page).contains(QStringLiteral("a@b.co")));
        QMetaObject::invokeMethod(find(page, QStringLiteral("sendCodeButton")), "clicked");
        QTRY_VERIFY(find(page, QStringLiteral("otpStep"))->isVisible());
        // Comparing the whole list also proves that the code was requested once, not just that the
        // address was right.
        QCOMPARE(calls, QStringList{QStringLiteral("a@b.co")});

        QMetaObject::invokeMethod(find(page, QStringLiteral("deleteButton")), "clicked");
        QCOMPARE(find(page, QStringLiteral("codeField"))->property("errorText").toString(),
                 QStringLiteral("Enter the verification code"));
        // The empty code is refused on the page: the list still holds the one address, so no
        // deletion was attempted.
        QCOMPARE(calls.size(), 1);
        find(page, QStringLiteral("codeField"))->setProperty("text", QStringLiteral("123456"));
        QMetaObject::invokeMethod(find(page, QStringLiteral("deleteButton")), "clicked");
        QTRY_VERIFY(toastMessages().contains(QStringLiteral("Account deleted")));
        QCOMPARE(calls.last(), QStringLiteral("123456"));
        // deleteAccount() set the signed-out flag, and the router's signedIn hook now answers
        // false, as after a normal sign-out.
        QTRY_COMPARE(di().get<AppRouter>().path(), QStringLiteral("/login"));
    }

    void aboutShowsPlaceholdersThenValues()
    {
        QQuickItem *page = load("AboutPage { anchors.fill: parent }");
        QCOMPARE(find(page, QStringLiteral("heroName"))->property("text").toString(), QStringLiteral("ORVA"));
        // Read before the values are loaded: version and build number are both still a dash,
        // joined by "+".
        QCOMPARE(find(page, QStringLiteral("appVersionRow"))->property("valueText").toString(), QStringLiteral("—+—"));
        QTRY_VERIFY(page->property("loaded").toBool());
        // The system's name differs between machines, so the test asks for something other than
        // the placeholder and not for a fixed text.
        QVERIFY(find(page, QStringLiteral("osRow"))->property("valueText").toString() != QStringLiteral("—"));
        // A second tap while a check runs does nothing; without an update service it ends at once.
        QMetaObject::invokeMethod(find(page, QStringLiteral("appVersionRow")), "tapped");
        QTRY_VERIFY(!page->property("checking").toBool());
    }

    void proxyInfoDefaultsAndCopy()
    {
        QQuickItem *page = load("ProxyInfoPage { anchors.fill: parent }");
        const QStringList texts = visibleTexts(page);
        QVERIFY(texts.contains(QStringLiteral("127.0.0.1")));
        QVERIFY(texts.contains(QStringLiteral("2080")));
        QVERIFY(texts.contains(QStringLiteral("VPN disconnected — this proxy isn't listening right now")));
        find(page, QStringLiteral("copyAllButton"))
            ->metaObject()
            ->invokeMethod(find(page, QStringLiteral("copyAllButton")), "tapped");
        // The clipboard gets address and port joined by a colon, ready to paste as one value.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("127.0.0.1:2080"));
        QVERIFY(toastMessages().contains(QStringLiteral("Copied")));
        // Each row's own copy button copies just its value.
        for (const auto &[row, value] :
             {std::pair{"serverRow", QStringLiteral("127.0.0.1")}, std::pair{"portRow", QStringLiteral("2080")}}) {
            // The button is searched inside its row, because the rows use the same name for it and
            // a search from the page could return another row's. The row name is also the failure
            // message.
            QQuickItem *button = find(find(page, QString::fromLatin1(row)), QStringLiteral("copyButton"));
            QVERIFY2(button && button->isVisible(), row);
            QMetaObject::invokeMethod(button, "tapped");
            QCOMPARE(QGuiApplication::clipboard()->text(), value);
        }
    }

    void accountTabWithoutProfile()
    {
        QQuickItem *page = load("AccountTab { anchors.fill: parent }");
        // The tab shows the nickname in capitals, so "alice" becomes "ALICE". Waiting for it also
        // means that the user has arrived before the address is compared.
        QTRY_COMPARE(find(page, QStringLiteral("nickname"))->property("text").toString(), QStringLiteral("ALICE"));
        QCOMPARE(find(page, QStringLiteral("email"))->property("text").toString(),
                 QStringLiteral("al+ice@example.com"));
        QVERIFY(!find(page, QStringLiteral("memberBadge"))->isVisible());
        QCOMPARE(find(page, QStringLiteral("renewLabel"))->property("text").toString(), QStringLiteral("Upgrade"));
        const QStringList texts = visibleTexts(page);
        QVERIFY(texts.contains(QStringLiteral("2/3")));
        QVERIFY(texts.contains(QStringLiteral("—")));
        QVERIFY(!find(page, QStringLiteral("timeRemaining"))->isVisible());
    }

    void accountTabAnonymousWhenUserUnknown()
    {
        // With getMe() failing, the tab falls back to a fixed name and a dash in place of the
        // address.
        m_userKnown = false;
        QQuickItem *page = load("AccountTab { anchors.fill: parent }");
        QTRY_COMPARE(find(page, QStringLiteral("nickname"))->property("text").toString(), QStringLiteral("ANONYMOUS"));
        QCOMPARE(find(page, QStringLiteral("email"))->property("text").toString(), QStringLiteral("—"));
    }
};

// Supplies main() with the application object and runs the private slots as tests. The class is
// declared in a .cpp file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TstSettingsScreens)
#include "tst_settings_screens.moc"
