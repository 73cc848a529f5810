#include "connect_road_rig.h"
#include "test_util.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;

// The connection road end to end: stand-in service, stand-in core, real controller and stores.
// Every step waits for an event (the attempt's end, a state, the core's journal, a stream's data),
// never for a clock: the attempt goes on when the core answers, however long a busy machine takes
// to start it, and a wait's limit only bounds a road that is broken.
class TstConnectRoad final : public QObject {
    Q_OBJECT

    enum class Ending { Cancel, Quit };
    enum class Moment { CoreRuns, CoreAsked };

    static constexpr int kPatience = 30000; // ms, for waits that end at an event

    // The attempt waits for the core's API as long as the core takes to answer.
    static void patient(RoadRig &rig)
    {
        rig.apiTimings.readyAttempts = 2000;
        rig.apiTimings.receiveLimit = 30s;
    }

private Q_SLOTS:
    void cleanup() { qunsetenv("FAKE_CORE_HANG"); }

    void toggleConnectsThenDisconnects()
    {
        RoadRig rig;
        patient(rig);
        QVERIFY(rig.setUp());

        await(rig.cubit->toggleAsync()); // the whole attempt, as the button runs it
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QCOMPARE(rig.statuses().first(), ConnectStatus::Connecting);
        QCOMPARE(rig.cubit->state().selectedNode->id, QStringLiteral("n1"));
        QVERIFY(rig.cubit->state().smartMode);

        // Configuration written, core started, proxy pointed at the mixed port.
        QVERIFY(QFile::exists(rig.folder() + QStringLiteral("/config.json")));
        QVERIFY(rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable, 1);
        QCOMPARE(rig.record().proxyServer, QStringLiteral("127.0.0.1:%1").arg(rig.mixedPort));

        // Service requests in order: quota, node list (smart choice), subscription, configuration.
        QCOMPARE(rig.servicePaths(),
                 (QStringList{QStringLiteral("/nodes/free-quota"), QStringLiteral("/nodes"),
                              QStringLiteral("/nodes/subscription"), QStringLiteral("/sub/config")}));
        // Core requests: the node selected in "proxy", the mode set, the connections dropped.
        QStringList calls;
        for (const QJsonObject &j : rig.coreJournal()) {
            const QString call = j.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                                 j.value(QStringLiteral("path")).toString();
            if (call != QLatin1String("GET /version"))
                calls << call + (j.value(QStringLiteral("body")).toString().isEmpty()
                                     ? QString()
                                     : QLatin1Char(' ') + j.value(QStringLiteral("body")).toString());
        }
        QVERIFY2(calls.mid(0, 3) == (QStringList{QStringLiteral("PUT /proxies/proxy {\"name\":\"n1\"}"),
                                                 QStringLiteral("PATCH /configs {\"mode\":\"rule\"}"),
                                                 QStringLiteral("DELETE /connections")}),
                 qPrintable(calls.join(QLatin1String(" | "))));
        QVERIFY(rig.nodeStorage->readConnectedAt().has_value());
        QCOMPARE(rig.nodeStorage->readConnectedAt()->toMSecsSinceEpoch(),
                 rig.cubit->state().connectedAt->toMSecsSinceEpoch());
        QCOMPARE(rig.analytics->lastEvent().name, QStringLiteral("vpn_connect_success"));

        // Traffic and the live log stream flow while connected.
        QTRY_VERIFY_WITH_TIMEOUT(rig.statsStore->latency().has_value(), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(rig.logStore->streaming(), kPatience);
        const int before = rig.logStore->count();
        QTRY_VERIFY_WITH_TIMEOUT(rig.logStore->count() > before, kPatience);

        rig.states.clear();
        await(rig.cubit->toggleAsync());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
        QCOMPARE(rig.statuses(), (QList<ConnectStatus>{ConnectStatus::Disconnecting, ConnectStatus::Disconnected}));
        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable, 0);
        QVERIFY(!rig.nodeStorage->readConnectedAt().has_value());
        QVERIFY(!rig.cubit->state().connectedAt.has_value());
        // The statistics reset at once.
        QCOMPARE(rig.statsStore->downRate(), 0.0);
        QVERIFY(!rig.statsStore->latency().has_value());
    }

    void trafficFlowsWhileConnected()
    {
        RoadRig rig;
        patient(rig);
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QTRY_VERIFY_WITH_TIMEOUT(rig.statsStore->downRate() > 0 && rig.statsStore->upRate() > 0, kPatience);
        await(rig.cubit->disconnect());
        QCOMPARE(rig.statsStore->upRate(), 0.0);
    }

    void coreKilledWhileConnectedIsReconciled()
    {
        RoadRig rig;
        patient(rig);
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QCOMPARE(rig.record().proxyEnable, 1);

        rig.killCores();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.coreRunning(), kPatience);
        await(rig.cubit->syncFromSystemAsync());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
        QVERIFY(!rig.cubit->state().errorMessage);
        QVERIFY(!rig.nodeStorage->readConnectedAt().has_value());
        // Not left pointing at a dead core: the user keeps internet.
        QCOMPARE(rig.record().proxyEnable, 0);
    }

    // A cancel (the button pressed again) or a quit while the attempt is under way: with the core
    // running, inside the attempt's start, and with the proxy set while the attempt waits for the
    // core's API.
    void endingAnAttemptHalfWayLeavesNothingBehind_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<Moment>("moment");
        QTest::newRow("cancel once the core runs") << Ending::Cancel << Moment::CoreRuns;
        QTest::newRow("cancel while the core is asked") << Ending::Cancel << Moment::CoreAsked;
        QTest::newRow("quit once the core runs") << Ending::Quit << Moment::CoreRuns;
        QTest::newRow("quit while the core is asked") << Ending::Quit << Moment::CoreAsked;
    }

    void endingAnAttemptHalfWayLeavesNothingBehind()
    {
        QFETCH(Ending, ending);
        QFETCH(Moment, moment);
        // The core runs and never answers whether it is ready, so the attempt cannot finish on its
        // own: it is still connecting whenever the test gets to act.
        qputenv("FAKE_CORE_HANG", "/version");
        RoadRig rig;
        patient(rig);
        QVERIFY(rig.setUp());

        QCoro::Task<> attempt = rig.cubit->toggleAsync();
        if (moment == Moment::CoreRuns) {
            QTRY_VERIFY_WITH_TIMEOUT(rig.coreRunning(), kPatience);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(rig.coreAsked(QStringLiteral("GET"), QStringLiteral("/version")), kPatience);
            QCOMPARE(rig.record().proxyEnable, 1);
        }
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connecting);

        rig.states.clear();
        if (ending == Ending::Cancel)
            await(rig.cubit->toggleAsync());
        else
            await(rig.cubit->disconnectForQuit());
        const QList<ConnectStatus> published = rig.statuses();
        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
        QVERIFY(!rig.nodeStorage->readConnectedAt());
        if (ending == Ending::Cancel) {
            QCOMPARE(published, (QList<ConnectStatus>{ConnectStatus::Disconnecting, ConnectStatus::Disconnected}));
            QVERIFY(!rig.cubit->state().connectedAt);
        } else {
            QVERIFY(published.isEmpty()); // quitting publishes nothing
        }

        // The old attempt ends (the core it waited for is gone) and publishes nothing after that.
        await(std::move(attempt));
        QCOMPARE(rig.statuses(), published);
        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
        if (ending == Ending::Cancel) {
            // Nothing is left to stop: a quit now finds the core queue idle.
            const QStringList before = rig.core->actions();
            await(rig.cubit->disconnectForQuit());
            QCOMPARE(rig.core->actions(), before);
        }
    }
};

QTEST_MAIN(TstConnectRoad)
#include "tst_connect_road.moc"
