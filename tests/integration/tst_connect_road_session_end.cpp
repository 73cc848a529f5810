#include "connect_road_rig.h"
#include "core/storage/token_storage.h"
#include "core/utils/session_expired_handler.h"
#include "features/settings/account_reset.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"
#include "tunlink/tunlink.h"

#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;

// Sign-out, session expiry and quit at several moments of a connection attempt, over the stand-in
// service and core: afterwards no core runs, the system proxy is cleared and the old attempt
// publishes nothing.
class TstConnectRoadSessionEnd final : public QObject {
    Q_OBJECT

    enum class Event { SignOut, SessionExpiry, Quit, QuitDuringSignOut };
    enum class Moment { BeforeCoreStarts, WhileCoreStarts, AfterProxySet };

    // true when the event's own steps went through.
    static QCoro::Task<bool> runEvent(Event event, RoadRig &rig)
    {
        switch (event) {
        case Event::SignOut: {
            AccountReset reset;
            AccountReset::addVpnSteps(reset, [&rig] { return rig.cubit.get(); });
            const QStringList failed = co_await reset.run();
            co_return failed.isEmpty();
        }
        case Event::SessionExpiry: {
            auto storage = std::make_shared<TokenStorage>(std::make_shared<InMemorySecureStore>());
            if (!co_await storage->saveTokens(QStringLiteral("access"), QStringLiteral("refresh")))
                co_return false;
            SessionExpiredHooks hooks;
            hooks.disconnectVpn = [&rig] { return rig.cubit->disconnect(); };
            hooks.resetVpn = [&rig] { return rig.cubit->reset(); };
            hooks.viewIsUp = [] { return false; };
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
            co_await rig.cubit->disconnectForQuit();
            co_await std::move(signOut);
            co_return true;
        }
        }
        co_return false;
    }

private Q_SLOTS:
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
        rig.tunlink->setTimings(slowStart);

        rig.cubit->toggle();
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connecting);
        switch (moment) {
        case Moment::BeforeCoreStarts:
            QVERIFY(!rig.coreRunning());
            break;
        case Moment::WhileCoreStarts:
            QTRY_VERIFY_WITH_TIMEOUT(rig.coreRunning(), 10000);
            QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
            break;
        case Moment::AfterProxySet:
            QTRY_COMPARE_WITH_TIMEOUT(rig.record().proxyEnable.value_or(0), 1, 10000);
            break;
        }
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connecting);

        rig.states.clear();
        QVERIFY(await(runEvent(event, rig)));

        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
        QVERIFY(!rig.nodeStorage->readConnectedAt());
        if (event == Event::Quit) {
            QVERIFY(rig.states.isEmpty()); // quitting publishes nothing
        } else {
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
            QVERIFY(!rig.cubit->state().selectedNode);
        }

        // Long enough for every step the old attempt had left: nothing of it comes back.
        const qsizetype published = rig.states.size();
        QTest::qWait(2500);
        QCOMPARE(rig.states.size(), published);
        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
    }

    void coreKilledWhileConnectedIsNoticed()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QTRY_VERIFY_WITH_TIMEOUT(rig.statsStore->downRate() > 0, 5000);
        QCOMPARE(rig.record().proxyEnable, 1);

        // Nobody asks for a reconciliation: the end of the core alone must be noticed.
        rig.killCores();
        QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Disconnected, 2500);
        QCOMPARE(rig.record().proxyEnable, 0);
        QVERIFY(!rig.nodeStorage->readConnectedAt());
        QCOMPARE(rig.statsStore->downRate(), 0.0);
    }
};

QTEST_MAIN(TstConnectRoadSessionEnd)
#include "tst_connect_road_session_end.moc"
