/*
 * Ends connections and sessions at awkward moments and checks what remains: the core process, the
 * system proxy record, the published states, the app-wide holders and the user's data on disk. The
 * connection tests drive a RoadRig directly, while the test of the whole session uses a SessionRig
 * and takes its objects from the global registry. Most tests are tables that cross a way of ending
 * with a moment or a prior state. Each test first confirms that the intended moment was reached,
 * then acts, then inspects. Environment variables steer the fake core, so they are set before it
 * starts and removed afterwards.
 */
#include "app/app_startup.h"
#include "connect_road_rig.h"
#include "core/storage/token_storage.h"
#include "core/utils/guarded_task.h"
#include "core/utils/session_expired_handler.h"
#include "features/auth/auth_repository.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/free_quota_service.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/notification/notification_cubit.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/profile/profile_cubit.h"
#include "features/settings/account_reset.h"
#include "features/settings/delete_account_cubit.h"
#include "features/settings/settings_cubit.h"
#include "features/staking/staking_cubit.h"
#include "features/trailmark/trailmark_cubit.h"
#include "features/wallet/wallet_cubit.h"
#include "platform/secure_store_memory.h"
#include "session_rig.h"
#include "test_util.h"
#include "tunlink/tunlink.h"

#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;
using ConnectRoad::SessionRig;

// Sign-out, session expiry and quit at several moments of a connection attempt, over the stand-in
// service and core: afterwards no core runs, the system proxy is cleared and the old attempt
// publishes nothing.
class TstConnectRoadSessionEnd final : public QObject {
    Q_OBJECT

    enum class Event { SignOut, SessionExpiry, Quit, QuitDuringSignOut };
    // In the order an attempt passes them: no core yet, the core up with the proxy still off, and
    // the proxy on while the core has yet to answer.
    enum class Moment { BeforeCoreStarts, WhileCoreStarts, AfterProxySet };
    enum class ProxyPath { Reset, Quit, CoreDeath, UpdateInstall };
    enum class Before { Disconnected, FailedAttempt, Connecting };
    enum class SessionEnd { SignOut, Expiry, Deletion };

    // Starts the session end the way the product does: the page's holder or the renewal starts it
    // and nobody waits for it.
    static void startSessionEnd(SessionEnd way, std::unique_ptr<QObject> &page)
    {
        // The caller's pointer takes over the page's holder, because nobody awaits the work and
        // the holder has to outlive it. Expiry has no page and leaves the pointer empty.
        switch (way) {
        case SessionEnd::SignOut: {
            auto settings = di().create<SettingsCubit>();
            settings->startLogout();
            page = std::move(settings);
            break;
        }
        case SessionEnd::Expiry:
            // The task is handed over and not awaited, so the handler's running() is the sign by
            // which its end is recognised.
            guardedTask(di().get<SessionExpiredHandler>().handle(), "Session expiry");
            break;
        case SessionEnd::Deletion: {
            auto deletion =
                std::make_unique<DeleteAccountCubit>(di().get<AccountSession>(), di().get<SessionExit>(),
                                                     di().get<AccountReset>(), QStringLiteral("demo@orva.test"));
            deletion->startConfirm(QStringLiteral("123456"));
            page = std::move(deletion);
            break;
        }
        }
    }

    // Must be given the same way as startSessionEnd(), since the casts rely on it. The expiry
    // branch does not touch the page, which is null there. It also reads as done before anything
    // has started, so it is meaningful only after the start.
    static bool sessionEndDone(SessionEnd way, QObject *page)
    {
        switch (way) {
        case SessionEnd::SignOut:
            return static_cast<SettingsCubit *>(page)->state().loggedOut;
        case SessionEnd::Expiry:
            return !di().get<SessionExpiredHandler>().running();
        case SessionEnd::Deletion:
            return static_cast<DeleteAccountCubit *>(page)->state().deleted;
        }
        return false;
    }

    // true when the event's own steps went through.
    static QCoro::Task<bool> runEvent(Event event, RoadRig &rig)
    {
        // The rig is taken by reference and used after suspension points, so it must live until
        // the task has finished; the caller awaits it at once.
        switch (event) {
        case Event::SignOut: {
            AccountReset reset;
            // Only the connection's steps are added, so the account's other holders are not
            // needed. The holder is looked up when a step asks for it.
            AccountReset::addVpnSteps(reset, [&rig] { return rig.cubit.get(); });
            const QStringList failed = co_await reset.run();
            co_return failed.isEmpty();
        }
        case Event::SessionExpiry: {
            // Tokens are stored first so that there is a session to end; their absence afterwards
            // is this event's measure of success.
            auto storage = std::make_shared<TokenStorage>(std::make_shared<InMemorySecureStore>());
            if (!co_await storage->saveTokens(QStringLiteral("access"), QStringLiteral("refresh")))
                co_return false;
            SessionExpiredHooks hooks;
            hooks.disconnectVpn = [&rig] { return rig.cubit->disconnect(); };
            hooks.resetVpn = [&rig] { return rig.cubit->reset(); };
            // With no view up, the handler has to finish its work without a screen to turn to.
            hooks.viewIsUp = [] { return false; };
            // The handler is a local of this coroutine and stays alive across the await below, as
            // handle() needs it.
            SessionExpiredHandler handler([storage] { return storage; }, hooks);
            co_await handler.handle();
            co_return !co_await storage->hasToken();
        }
        case Event::Quit:
            co_await rig.cubit->disconnectForQuit();
            co_return true;
        case Event::QuitDuringSignOut: {
            // The window closes while sign-out runs: the quit must not find "disconnected" and
            // leave at once while the attempt still starts its core.
            auto signOut = rig.cubit->reset();
            // The sign-out task has already run to its first suspension when the quit begins, so
            // the two overlap.
            co_await rig.cubit->disconnectForQuit();
            // Awaited after the quit so that the sign-out does not go on using the rig once the
            // event counts as over.
            co_await std::move(signOut);
            co_return true;
        }
        }
        co_return false;
    }

private Q_SLOTS:
    // Runs after every row, including one that stopped at a failed check, so the delay does not
    // reach the next test's core.
    void cleanup() { qunsetenv("FAKE_CORE_ANSWER_DELAY_MS"); }

    void sessionEndDuringAnAttemptLeavesNothingRunning_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<Moment>("moment");
        const QList<std::pair<const char *, Event>> events{{"sign-out", Event::SignOut},
                                                           {"session expiry", Event::SessionExpiry},
                                                           {"quit", Event::Quit},
                                                           {"quit during sign-out", Event::QuitDuringSignOut}};
        const QList<std::pair<const char *, Moment>> moments{{"before the core starts", Moment::BeforeCoreStarts},
                                                             {"while the core starts", Moment::WhileCoreStarts},
                                                             {"after the proxy is set", Moment::AfterProxySet}};
        // Four events at three moments give twelve rows, named for example "quit after the proxy
        // is set".
        for (const auto &[eventName, event] : events)
            for (const auto &[momentName, moment] : moments)
                QTest::addRow("%s %s", eventName, momentName) << event << moment;
    }

    void sessionEndDuringAnAttemptLeavesNothingRunning()
    {
        QFETCH(Event, event);
        QFETCH(Moment, moment);
        // The core answers late, so the attempt is still connecting after the proxy is set.
        qputenv("FAKE_CORE_ANSWER_DELAY_MS", "1500");
        RoadRig rig;
        QVERIFY(rig.setUp());
        TunlinkTimings slowStart = rig.tunlink->timings();
        slowStart.aliveCheck = 800ms; // a window in which the core runs and the proxy is not set yet
        // Must be in place before toggle(), since the attempt about to start has to use the longer
        // check.
        rig.tunlink->setTimings(slowStart);

        rig.cubit->toggle();
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connecting);
        switch (moment) {
        case Moment::BeforeCoreStarts:
            // No event loop turn lies between toggle() and this point, so the event hits the
            // attempt at its very beginning.
            QVERIFY(!rig.coreRunning());
            break;
        case Moment::WhileCoreStarts:
            QTRY_VERIFY_WITH_TIMEOUT(rig.coreRunning(), 10000);
            // Proves that the window was hit: the core is up and the proxy is still off. An absent
            // value counts as off.
            QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
            break;
        case Moment::AfterProxySet:
            QTRY_COMPARE_WITH_TIMEOUT(rig.record().proxyEnable.value_or(0), 1, 10000);
            break;
        }
        // Checked again after the waits, because an attempt that had already finished would make
        // this an ordinary disconnect.
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connecting);

        // From here the list holds only what is published once the event begins.
        rig.states.clear();
        QVERIFY(await(runEvent(event, rig)));

        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
        QVERIFY(!rig.nodeStorage->readConnectedAt());
        // Only the plain quit is silent. A quit during sign-out takes the other branch, because
        // the reset it overlaps with publishes the disconnected state.
        if (event == Event::Quit) {
            QVERIFY(rig.states.isEmpty()); // quitting publishes nothing
        } else {
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
            QVERIFY(!rig.cubit->state().selectedNode);
        }

        // Long enough for every step the old attempt had left: nothing of it comes back.
        const qsizetype published = rig.states.size();
        // 2500 ms is more than the 800 ms alive check and the 1500 ms answer delay together, which
        // come to 2300 ms.
        QTest::qWait(2500);
        QCOMPARE(rig.states.size(), published);
        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
    }

    // Another program's system proxy is not ours to clear, whatever ends the connection and
    // whatever state it was in (a failed attempt leaves the "error" state).
    void foreignProxySurvivesEveryPath_data()
    {
        QTest::addColumn<ProxyPath>("path");
        QTest::addColumn<Before>("before");
        const QList<std::pair<const char *, ProxyPath>> paths{
            {"session end reset", ProxyPath::Reset},
            {"quit (window, tray, developer menu)", ProxyPath::Quit},
            {"core-death reconciliation", ProxyPath::CoreDeath},
            {"update disconnect & install", ProxyPath::UpdateInstall}};
        const QList<std::pair<const char *, Before>> befores{{"disconnected", Before::Disconnected},
                                                             {"after a failed attempt", Before::FailedAttempt},
                                                             {"connecting", Before::Connecting}};
        // Four paths and three prior states make twelve pairs; leaving out one gives eleven rows.
        for (const auto &[pathName, path] : paths)
            for (const auto &[beforeName, before] : befores)
                if (path != ProxyPath::CoreDeath || before != Before::Connecting) // nothing to reconcile
                    QTest::addRow("%s, %s", pathName, beforeName) << path << before;
    }

    void foreignProxySurvivesEveryPath()
    {
        QFETCH(ProxyPath, path);
        QFETCH(Before, before);
        RoadRig rig;
        QVERIFY(rig.setUp());
        // Set through the proxy object directly and not by a connection, so it stands for a
        // setting that some other program made.
        QVERIFY(await(rig.proxy->set(QStringLiteral("10.0.0.1"), 3128, QStringLiteral("<local>"))));
        const LocalSystemProxy::Record foreign = rig.record();

        switch (before) {
        case Before::Disconnected:
            break;
        case Before::FailedAttempt:
            qputenv("FAKE_CORE_EXIT_AT_START", "1");
            await(rig.cubit->connect());
            // Removed before the check that may leave the test early, since cleanup() clears only
            // the answer delay.
            qunsetenv("FAKE_CORE_EXIT_AT_START");
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Error);
            break;
        case Before::Connecting:
            // Not waited for: the path below meets an attempt that has barely begun and must stop
            // it without losing the foreign setting.
            rig.cubit->toggle();
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Connecting);
            break;
        }

        switch (path) {
        case ProxyPath::Reset:
            await(rig.cubit->reset());
            break;
        case ProxyPath::Quit:
            await(rig.cubit->disconnectForQuit());
            break;
        case ProxyPath::CoreDeath:
            await(rig.cubit->syncFromSystemAsync());
            break;
        case ProxyPath::UpdateInstall:
            // What "Disconnect & Install" asks of the controller before the installer runs.
            if (rig.cubit->status() == ConnectStatus::Connected)
                await(rig.cubit->disconnect());
            else if (rig.cubit->status() == ConnectStatus::Connecting)
                await(rig.cubit->cancelConnect());
            // Disconnected and Error match neither branch, so in those rows nothing is asked of
            // the controller and the record must simply stay untouched.
            break;
        }
        QVERIFY(!rig.coreRunning());
        // The whole record is compared, so a changed address or bypass list fails the test just as
        // a cleared switch would.
        QCOMPARE(rig.record(), foreign);
    }

    // A session that ends three ways, with and without a quit while it ends: nothing of the user
    // stays, neither in the app-wide holders nor on disk, and the quit waits for the session end.
    void sessionEndLeavesNothingOfTheUser_data()
    {
        QTest::addColumn<SessionEnd>("way");
        QTest::addColumn<bool>("quitMeanwhile");
        const QList<std::pair<const char *, SessionEnd>> ways{
            {"sign-out", SessionEnd::SignOut}, {"expiry", SessionEnd::Expiry}, {"deletion", SessionEnd::Deletion}};
        // Each way of ending appears twice, alone and with a quit, which makes six rows.
        for (const auto &[name, way] : ways) {
            QTest::addRow("%s", name) << way << false;
            QTest::addRow("quit during %s", name) << way << true;
        }
    }

    void sessionEndLeavesNothingOfTheUser()
    {
        QFETCH(SessionEnd, way);
        QFETCH(bool, quitMeanwhile);
        SessionRig rig;
        QVERIFY(rig.setUp());
        // Only the deletion rows need this reply; it is registered for all of them to keep the
        // setup the same.
        rig.road.service.on("POST", QStringLiteral("/auth/delete-account"), FakeService::Reply::envelope());

        // The app-wide holders as a signed-out client has them.
        ProfileCubit &profile = di().get<ProfileCubit>();
        // These are references to the registry's shared objects. The session end has to bring
        // these same objects back to their first state; replacing them would not do.
        NotificationCubit &notifications = di().get<NotificationCubit>();
        FreeQuotaService &quota = di().get<FreeQuotaService>();
        TrailmarkCubit &trailmark = di().get<TrailmarkCubit>();
        WalletCubit &wallet = di().get<WalletCubit>();
        StakingCubit &staking = di().get<StakingCubit>();
        ConnectCubit &connect = di().get<ConnectCubit>();
        ClashLogStore &coreLogs = di().get<ClashLogStore>();
        AppLogCollector &appLogs = di().get<AppLogCollector>();
        PendingCheckoutStorage &checkout = di().get<PendingCheckoutStorage>();
        // Copies of the states taken before sign-in. They are the measure at the end, so they must
        // be read before anything is loaded.
        const ProfileState profileBefore = profile.state();
        const NotificationState notificationsBefore = notifications.state();
        const TrailmarkState trailmarkBefore = trailmark.state();
        const WalletState walletBefore = wallet.state();
        const StakingState stakingBefore = staking.state();
        const ConnectState connectBefore = connect.state();
        // The disk must start out empty of user data, otherwise the same check at the end could
        // fail for leftovers this test did not make.
        QCOMPARE(rig.userLeftovers(), QStringList());

        // Signed in, every area loaded, connected, with core logs on screen and on disk.
        QVERIFY(await(di().get<AuthRepository>().login(QStringLiteral("demo@orva.test"), QStringLiteral("Demo1234!"))));
        // Signed in with "Remember me" ticked, as the sign-in screen stores it.
        TokenStorage &tokens = di().get<TokenStorage>();
        QVERIFY(await(tokens.saveCredentials(QStringLiteral("demo@orva.test"), QStringLiteral("Demo1234!"))));
        await(profile.loadAsync());
        await(notifications.loadNotifications());
        await(quota.fetchOnce());
        await(trailmark.load());
        await(wallet.refresh());
        await(staking.load());
        checkout.save(PendingCheckout{QStringLiteral("T-1"), QStringLiteral("monthly"), QStringLiteral("Monthly"),
                                      QStringLiteral("4.99"), QStringLiteral("https://pay.example/T-1"),
                                      QDateTime::currentDateTimeUtc(), false, std::nullopt});
        await(connect.connect());
        QCOMPARE(connect.state().status, ConnectStatus::Connected);
        Q_EMIT rig.road.tunlink->processLogs()->line(
            QStringLiteral("INFO outbound/vless[n1]: connection to example.org"));
        // Log lines are written with a delay, so the flush makes sure that the file exists before
        // the leftovers are listed.
        await(di().get<LogStorageService>().flush());
        // Each area must now differ from its first state. Without this, an area that never loaded
        // would pass the comparison at the end without having been cleared.
        QVERIFY(profile.state() != profileBefore);
        QVERIFY(notifications.state() != notificationsBefore);
        QVERIFY(trailmark.state() != trailmarkBefore);
        QVERIFY(wallet.state() != walletBefore);
        QVERIFY(staking.state() != stakingBefore);
        QVERIFY(quota.remainingValue().isValid());
        QVERIFY(coreLogs.count() > 0);
        QVERIFY(appLogs.count() > 0);
        const QStringList signedIn = rig.userLeftovers();
        // The same proof for the disk: one item from each kind of storage has to be found now, so
        // that the empty list later means a removal.
        for (const QString &kept : {QStringLiteral("secure store: ") + TokenStorage::kAccessKey,
                                    QStringLiteral("preference: ") + PrefKeys::pendingCheckout,
                                    QStringLiteral("core configuration"), QStringLiteral("core log file")})
            QVERIFY2(signedIn.contains(kept), qPrintable(kept));

        // Declared outside the branches so that the page's holder lives through either wait and
        // the checks that follow.
        std::unique_ptr<QObject> page;
        startSessionEnd(way, page);
        if (quitMeanwhile) {
            // The window closes right away: the quit must wait for the session end under way.
            QVERIFY(await(AppStartup::finishBeforeQuit(di(), AppStartup::quitLimit)));
        } else {
            // Nobody holds the task of the session end, so its result is polled from the holder's
            // state or the handler.
            QTRY_VERIFY_WITH_TIMEOUT(sessionEndDone(way, page.get()), 15000);
        }

        QCOMPARE(rig.userLeftovers(), QStringList());
        // The session is gone, the remembered sign-in is not: it fills the sign-in screen next time.
        const auto remembered = await(tokens.readSavedCredentials());
        // There are two layers to check: the read has to give a result, and that result has to
        // contain an entry.
        QVERIFY(remembered && remembered->has_value());
        QCOMPARE((*remembered)->email, QStringLiteral("demo@orva.test"));
        QVERIFY(!rig.road.coreRunning());
        QCOMPARE(rig.road.record().proxyEnable.value_or(0), 0);
        QVERIFY(profile.state() == profileBefore);
        QVERIFY(notifications.state() == notificationsBefore);
        QVERIFY(trailmark.state() == trailmarkBefore);
        QVERIFY(wallet.state() == walletBefore);
        QVERIFY(staking.state() == stakingBefore);
        // The connection's state must match as a whole, so a node or an error left over from the
        // session would show here.
        QVERIFY(connect.state() == connectBefore);
        QVERIFY(!quota.remainingValue().isValid());
        QVERIFY(!checkout.read());
        QCOMPARE(coreLogs.count(), 0);
        // What the app log may hold now is the sign-out's own exchange, never the user's data.
        for (int row = 0; row < appLogs.count(); ++row) {
            // The rows are read through the model's role, as a view would read them, so the check
            // covers the text that could be displayed.
            const QString line = appLogs.data(appLogs.index(row), AppLogCollector::LineRole).toString();
            QVERIFY2(!line.contains(QStringLiteral("/profile")) && !line.contains(QStringLiteral("/wallet")),
                     qPrintable(line));
        }
    }

    void coreKilledWhileConnectedIsNoticed()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        // Traffic must be flowing before the kill, otherwise the zero rate at the end would prove
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(rig.statsStore->downRate() > 0, 5000);
        QCOMPARE(rig.record().proxyEnable, 1);

        // Nobody asks for a reconciliation: the end of the core alone must be noticed.
        rig.killCores();
        // The test makes no call between the kill and this wait, so the change can only come from
        // the connection's own watching of the core.
        QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Disconnected, 2500);
        // Compared without a fallback: the connection had switched the proxy on, so it must now be
        // recorded as off and not merely be absent.
        QCOMPARE(rig.record().proxyEnable, 0);
        QVERIFY(!rig.nodeStorage->readConnectedAt());
        QCOMPARE(rig.statsStore->downRate(), 0.0);
    }
};

QTEST_MAIN(TstConnectRoadSessionEnd)
#include "tst_connect_road_session_end.moc"
