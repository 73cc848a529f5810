#include "connect_road_rig.h"
#include "test_util.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;

// The connection road end to end: stand-in service, stand-in core, real controller and stores.
class TstConnectRoad final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toggleConnectsThenDisconnects()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());

        rig.cubit->toggle();
        QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Connected, 15000);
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
        QTRY_VERIFY_WITH_TIMEOUT(rig.statsStore->latency().has_value(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.logStore->streaming(), 5000);
        const int before = rig.logStore->count();
        QTRY_VERIFY_WITH_TIMEOUT(rig.logStore->count() > before, 5000);

        rig.states.clear();
        rig.cubit->toggle();
        QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Disconnected, 10000);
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
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QTRY_VERIFY_WITH_TIMEOUT(rig.statsStore->downRate() > 0 && rig.statsStore->upRate() > 0, 8000);
        await(rig.cubit->disconnect());
        QCOMPARE(rig.statsStore->upRate(), 0.0);
    }

    void coreKilledWhileConnectedIsReconciled()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QCOMPARE(rig.record().proxyEnable, 1);

        rig.killCores();
        QTRY_VERIFY(!rig.coreRunning());
        await(rig.cubit->syncFromSystemAsync());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
        QVERIFY(!rig.cubit->state().errorMessage);
        QVERIFY(!rig.nodeStorage->readConnectedAt().has_value());
        // Not left pointing at a dead core: the user keeps internet.
        QCOMPARE(rig.record().proxyEnable, 0);
    }

    void cancelHalfWayStopsTheCore()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        rig.cubit->toggle();
        // The core is up but the attempt has not finished its start yet.
        QTRY_VERIFY_WITH_TIMEOUT(rig.coreRunning(), 10000);
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connecting);
        rig.cubit->toggle();
        QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Disconnected, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.coreRunning(), 5000);
        QTRY_COMPARE(rig.record().proxyEnable.value_or(0), 0);
        // Nothing but the cancel's own states after it: the stale attempt published nothing.
        const QList<ConnectStatus> s = rig.statuses();
        QCOMPARE(s.mid(s.indexOf(ConnectStatus::Disconnecting)),
                 (QList<ConnectStatus>{ConnectStatus::Disconnecting, ConnectStatus::Disconnected}));
        QVERIFY(!rig.cubit->state().connectedAt);
        // The core queue is idle: quitting now has nothing left to stop.
        QTest::qWait(300);
        QVERIFY(!rig.coreRunning());
    }

    void quitDuringAConnectionLeavesNothingBehind()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        rig.cubit->toggle();
        QTRY_VERIFY_WITH_TIMEOUT(rig.coreRunning(), 10000);
        await(rig.cubit->disconnectForQuit());
        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
        QTest::qWait(200);
        QVERIFY(rig.cubit->state().status != ConnectStatus::Connected);
    }
};

QTEST_MAIN(TstConnectRoad)
#include "tst_connect_road.moc"
