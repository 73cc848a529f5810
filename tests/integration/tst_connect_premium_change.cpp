/*
 * Calls onPremiumChanged() with the rig's connection, node store and configuration loader placed
 * in the global registry, and compares caches, published statuses, configuration requests and core
 * process before and after. The registry must be filled after the rig is set up and before the
 * call, since the function receives only the registry and the flag. Each row ends disconnected.
 */
#include "app/composition.h"
#include "connect_road_rig.h"
#include "core/di/registry.h"
#include "test_util.h"

#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;

// What a change of the premium flag does to a running connection: its caches go in any case, and
// becoming premium while connected reconnects with a fresh configuration.
class TestConnectPremiumChange final : public QObject {
    Q_OBJECT

    // The rig's objects stand in the registry for the duration of one test; the rig owns them.
    static void registerRig(RoadRig &rig)
    {
        di().reset();
        // The deleter does nothing, so the registry never frees what the rig owns. That matters in
        // cleanup(), which runs after the test function has returned and its rig is already
        // destroyed.
        const auto borrowed = [](auto *p) {
            return std::shared_ptr<std::remove_pointer_t<decltype(p)>>(p, [](auto *) {});
        };
        di().registerReady<ConnectCubit>(borrowed(rig.cubit.get()));
        di().registerReady<NodeStorage>(borrowed(rig.nodeStorage.get()));
        di().registerReady<VpnConfigLoader>(borrowed(rig.configLoader.get()));
    }

private Q_SLOTS:
    void cleanup() { di().reset(); }

    void premiumChange_data()
    {
        QTest::addColumn<bool>("becomesPremium");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("reconnects");
        QTest::newRow("becomes premium while connected") << true << true << true;
        QTest::newRow("loses premium while connected") << false << true << false;
        QTest::newRow("becomes premium while disconnected") << true << false << false;
    }
    void premiumChange()
    {
        QFETCH(bool, becomesPremium);
        QFETCH(bool, connected);
        QFETCH(bool, reconnects);
        RoadRig rig;
        QVERIFY(rig.setUp());
        registerRig(rig);
        if (connected) {
            rig.cubit->toggle();
            QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Connected, 15000);
        }
        // An empty list still counts as a stored cache, which makes its later absence a real
        // removal.
        rig.nodeStorage->saveNodeCache({}, {});
        QVERIFY(rig.nodeStorage->readNodeCache().has_value());
        // Connecting has already fetched a configuration, so only the difference from this count
        // matters.
        const int configsBefore = rig.service.countTo(QStringLiteral("/sub/config"));
        const qint64 pidBefore = connected ? rig.core->runningCorePids().value(0) : 0;
        rig.states.clear();

        rig.premium = becomesPremium;
        await(onPremiumChanged(di(), becomesPremium));
        QVERIFY(!rig.nodeStorage->readNodeCache().has_value());

        if (reconnects) {
            // Down and up again, with the configuration fetched anew and a new core.
            QTRY_VERIFY_WITH_TIMEOUT(rig.statuses().contains(ConnectStatus::Disconnecting), 10000);
            // The wait for Disconnecting has to come first: the old connection is still Connected,
            // and this wait alone could succeed at once.
            QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Connected, 15000);
            QCOMPARE(rig.statuses().first(), ConnectStatus::Disconnecting);
            QCOMPARE(rig.statuses().last(), ConnectStatus::Connected);
            QCOMPARE(rig.service.countTo(QStringLiteral("/sub/config")), configsBefore + 1);
            QVERIFY(rig.coreRunning());
            QVERIFY(rig.core->runningCorePids().value(0) != pidBefore);
        } else {
            // No event marks a reconnect that does not happen, so a fixed wait gives a wrong one
            // time to show.
            QTest::qWait(300);
            QVERIFY(rig.statuses().isEmpty());
            QCOMPARE(rig.cubit->state().status, connected ? ConnectStatus::Connected : ConnectStatus::Disconnected);
            QCOMPARE(rig.service.countTo(QStringLiteral("/sub/config")), configsBefore);
        }
        if (rig.cubit->state().status == ConnectStatus::Connected) {
            rig.cubit->toggle();
            QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Disconnected, 10000);
        }
    }
};

QTEST_GUILESS_MAIN(TestConnectPremiumChange)
#include "tst_connect_premium_change.moc"
