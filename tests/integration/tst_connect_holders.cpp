/*
 * Runs the node list, the free-time quota and the routing country against a fake service and core,
 * and checks both the state they publish and the requests, stored values and proxy record they
 * leave. Every test builds its own rig and must call setUp() first, because the holder under test
 * is built from references to the rig's repositories, stores and connection. The holder is
 * declared after the rig and so is destroyed before it. Asynchronous calls are awaited in order,
 * while effects that arrive later through signals or ticks are polled with the QTRY macros.
 */
#include "connect_road_rig.h"
#include "core/language/language_manager.h"
#include "core/utils/clock.h"
#include "fake_membership.h"
#include "features/connect/connection_for_nodes.h"
#include "features/connect/free_quota_service.h"
#include "features/node/node_cubit.h"
#include "features/routing/country_detection_service.h"
#include "features/routing/country_rules_cubit.h"
#include "test_util.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;

// The holders around the connection over the stand-in service and core: the node list, the
// free-time quota and the routing country.
class TestConnectHolders final : public QObject {
    Q_OBJECT

    static QStringList ids(const QList<VpnNode> &nodes)
    {
        // The order is kept, so comparing the result with an expected list checks order and count
        // as well as membership.
        QStringList out;
        for (const VpnNode &n : nodes)
            out << n.id;
        return out;
    }

private Q_SLOTS:
    void nodeListCacheThenService_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<bool>("serviceFails");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("shown");
        // The service's own list is n1 and n2, so each row's expected ids also tell where the list
        // came from.
        QTest::newRow("no cache, service answers")
            << false << false << int(NodeStatus::Loaded) << QStringList{"n1", "n2"};
        QTest::newRow("cache, service answers") << true << false << int(NodeStatus::Loaded) << QStringList{"n1", "n2"};
        QTest::newRow("cache, service fails: cache stays, no error")
            << true << true << int(NodeStatus::Loaded) << QStringList{"old"};
        QTest::newRow("no cache, service fails") << false << true << int(NodeStatus::Error) << QStringList{};
    }
    void nodeListCacheThenService()
    {
        QFETCH(bool, cached);
        QFETCH(bool, serviceFails);
        QFETCH(int, status);
        QFETCH(QStringList, shown);
        RoadRig rig;
        QVERIFY(rig.setUp());
        // The cached id is one the service does not serve, so a list of just "old" can only come
        // from the cache. The latency of 42 goes in with it and is looked up at the end.
        if (cached) {
            VpnNode old;
            old.id = QStringLiteral("old");
            old.name = QStringLiteral("Old");
            rig.nodeStorage->saveNodeCache({old}, NodeLatencyMap{{QStringLiteral("old"), 42}});
        }
        // The reply has status 200, so the failure arises when the body is read, not from the HTTP
        // status.
        if (serviceFails)
            rig.service.on("GET", QStringLiteral("/nodes"), FakeService::Reply::raw("not json", 200));
        LanguageManager languages{nullptr};
        NodeCubit nodes(*rig.nodeRepository, *rig.nodeStorage, *rig.clashApi, nodeConnectionOf(*rig.cubit), languages);
        QList<NodeStatus> seen;
        // Connected before the load starts, otherwise the first published state, which is checked
        // below, would be missed.
        connect(&nodes, &NodeCubit::stateChanged, this, [&] { seen << nodes.state().status; });
        await(nodes.loadAsync());
        QCOMPARE(int(nodes.state().status), status);
        QCOMPARE(ids(nodes.state().nodes), shown);
        QCOMPARE(seen.constFirst(), cached ? NodeStatus::Loaded : NodeStatus::Loading); // the cache shows at once
        // A failure is exposed exactly when the list ends in Error. With a cache to fall back on,
        // the failed refresh leaves none.
        QCOMPARE(nodes.state().failure.has_value(), status == int(NodeStatus::Error));
        // This holds also in the row where the service answers: the list is then n1 and n2, yet
        // the latency saved for "old" is still there.
        if (cached)
            QCOMPARE(nodes.state().pingResults.value(QStringLiteral("old")), std::optional<int>(42));
    }

    // The rig is never connected here, so the probes have to work without a running core.
    void nodeProbesWhileDisconnected()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        LanguageManager languages{nullptr};
        NodeCubit nodes(*rig.nodeRepository, *rig.nodeStorage, *rig.clashApi, nodeConnectionOf(*rig.cubit), languages);
        // Loading comes first, because the probes go to the nodes of the loaded list.
        await(nodes.loadAsync());
        await(nodes.pingAllAsync());
        // n1 is the service's own port and answers; n2 has no address.
        QVERIFY(nodes.state().pingResults.value(QStringLiteral("n1")).has_value());
        // value() gives an empty optional for an unknown key too, so this accepts a node without
        // an entry as well as one stored without a latency.
        QVERIFY(!nodes.state().pingResults.value(QStringLiteral("n2")).has_value());
        // The failed probe of n2 must also be taken off the loading set, or its row would stay
        // busy for good.
        QVERIFY(nodes.state().pingLoading.isEmpty());
    }

    // The sheet probes through the core only while connected, and asks the core's GLOBAL group only
    // in global mode; once the connection's holder is gone it probes directly.
    void nodeConnectionFollowsTheHolder_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("global");
        // The two answers are independent: global follows the mode alone, so the disconnecting row
        // is global though not connected, and only Connected counts as connected.
        QTest::newRow("connected, rule") << int(ConnectStatus::Connected) << int(ProxyMode::Rule) << true << false;
        QTest::newRow("connected, global") << int(ConnectStatus::Connected) << int(ProxyMode::Global) << true << true;
        QTest::newRow("connecting") << int(ConnectStatus::Connecting) << int(ProxyMode::Rule) << false << false;
        QTest::newRow("disconnecting") << int(ConnectStatus::Disconnecting) << int(ProxyMode::Global) << false << true;
        QTest::newRow("disconnected") << int(ConnectStatus::Disconnected) << int(ProxyMode::Direct) << false << false;
    }
    void nodeConnectionFollowsTheHolder()
    {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(bool, connected);
        QFETCH(bool, global);
        RoadRig rig;
        QVERIFY(rig.setUp());
        // Taken once, before the state changes. Its functions must therefore read the holder's
        // state at each call instead of keeping what they saw when the link was made.
        const NodeConnection link = nodeConnectionOf(*rig.cubit);
        QCOMPARE(link.prober, std::static_pointer_cast<NodeProber>(rig.cubit->tunnelPtr()));
        // A copy of the current state with two fields replaced puts the holder into any status
        // without starting a core.
        ConnectState s = rig.cubit->state();
        s.status = ConnectStatus(status);
        s.proxyMode = ProxyMode(mode);
        rig.cubit->setStateForTesting(s);
        QCOMPARE(link.isConnected(), connected);
        QCOMPARE(link.isGlobalMode(), global);
        // This is the smart pointer's reset, which destroys the holder, not the holder's own
        // reset(). In the "connected, global" row both answers were true just before, so they must
        // really turn false here.
        rig.cubit.reset();
        QVERIFY(!link.isConnected());
        QVERIFY(!link.isGlobalMode());
        QVERIFY(link.prober); // a probe under way keeps its tunnel
    }

    // The remaining time follows the manual clock, but a tick of the service has to notice the
    // change, so each step advances the clock and then polls. The steps run 302, 299, 59 and then
    // past zero, and each one crosses a single threshold.
    void freeTimeCountsDownWarnsAndDisconnects()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        rig.service.on("GET", QStringLiteral("/nodes/free-quota"),
                       FakeService::Reply::envelope(QJsonObject{{QStringLiteral("remaining_seconds"), 302},
                                                                {QStringLiteral("total_seconds"), 3600}}));
        ManualClock clock;
        FreeQuotaTimings timings;
        // A short tick keeps the polling below brief; it does not change how much time is counted.
        timings.tickPeriod = 20ms;
        FakeMembership membership; // no profile yet: the quota judges no membership
        FreeQuotaService quota(*rig.nodeRepository, *rig.cubit, membership, &clock, timings);
        // The spy exists before the connection starts, so its count covers the whole run and an
        // early or repeated warning would shift the indexes below.
        QSignalSpy events(&quota, &FreeQuotaService::quotaEvent);
        rig.freeSeconds = 302;

        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        await(quota.fetchOnce());
        QCOMPARE(quota.snapshot().remainingSeconds, std::optional<qint64>(302));
        QTRY_VERIFY(quota.running());

        // 302 - 3 = 299, just under the 300 seconds of five minutes, so the first warning is due.
        clock.advanceMs(3000);
        QTRY_COMPARE(quota.snapshot().remainingSeconds, std::optional<qint64>(299));
        QTRY_COMPARE(events.count(), 1);
        QCOMPARE(events.at(0).at(0).value<QuotaEvent>(), QuotaEvent::WarningFiveMin);

        // 299 - 240 = 59, just under one minute. The count of 2 also shows that the five-minute
        // warning was not repeated.
        clock.advanceMs(240'000);
        QTRY_COMPARE(events.count(), 2);
        QCOMPARE(events.at(1).at(0).value<QuotaEvent>(), QuotaEvent::WarningOneMin);

        // At zero the connection is ended with the quota error, and nothing is left running.
        clock.advanceMs(120'000);
        // 59 - 120 is 61 seconds below zero, so expiry must not depend on a tick that sees exactly
        // zero.
        QTRY_COMPARE(events.count(), 3);
        QCOMPARE(events.at(2).at(0).value<QuotaEvent>(), QuotaEvent::Expired);
        // The event can arrive before the disconnect it causes has finished, so the status is
        // waited for separately.
        QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Disconnected, 5000);
        // The reason is kept beside the Disconnected status; running out of time does not end in
        // the Error status.
        QCOMPARE(rig.cubit->state().connectError, std::optional<ConnectError>(ConnectError::QuotaExpired));
        QVERIFY(!rig.coreRunning());
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
        QVERIFY(!quota.running());
        // The end of a connection fetches the figures again; waited for, so nothing is left
        // suspended on a request when the rig goes.
        QTRY_COMPARE(quota.snapshot().remainingSeconds, std::optional<qint64>(302));

        // Sign-out forgets the figures.
        quota.reset();
        QVERIFY(!quota.snapshot().remainingSeconds);
    }

    void routingCountryChangeWhileConnectedReconnectsOnce()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        CountryDetectionService detector(QUrl(rig.service.baseUrl()));
        CountryRulesCubit country(*rig.configLoader, *rig.cubit, detector, *rig.countryRules);
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        // Counts configuration requests for one country by the query value, so a change that was
        // skipped shows as zero.
        const auto configFetches = [&rig](const QString &code) {
            int n = 0;
            for (const auto &r : rig.service.requests())
                n +=
                    r.path == QLatin1String("/sub/config") && r.query.queryItemValue(QStringLiteral("country")) == code;
            return n;
        };
        rig.states.clear();

        // Three changes in a row while the first reconnect runs: one more reconnect, to the last.
        QSignalSpy ended(&country, &CountryRulesCubit::applyRunEnded);
        // A QCoro task starts running when it is called, so the first two changes are under way,
        // not yet awaited, when the third is made.
        auto first = country.selectAsync(QStringLiteral("vn"));
        auto second = country.selectAsync(QStringLiteral("CN"));
        await(country.selectAsync(QStringLiteral("SG")));
        // The earlier tasks are awaited too, so neither is still suspended on the holder when the
        // test ends.
        await(std::move(first));
        await(std::move(second));
        // Being connected alone would prove nothing, since the connection was up before the
        // changes; one ended run must have been seen as well.
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1 && rig.cubit->state().status == ConnectStatus::Connected, 15000);
        QCOMPARE(country.state().code, std::optional<QString>(QStringLiteral("SG")));
        QVERIFY(country.state().manual);
        QCOMPARE(rig.countryRules->readCode(), std::optional<QString>(QStringLiteral("SG")));
        QCOMPARE(configFetches(QStringLiteral("SG")), 1);
        // CN was overtaken by SG while the first reconnect ran, so no configuration may have been
        // fetched for it.
        QCOMPARE(configFetches(QStringLiteral("CN")), 0);
        // At most one attempt for the first change and one for the last. A third would mean that
        // the changes were queued instead of merged.
        QVERIFY(rig.statuses().count(ConnectStatus::Connecting) <= 2);
        QVERIFY(rig.coreRunning());
        await(rig.cubit->disconnect());

        // While disconnected a change is only stored; the next connect uses it.
        await(country.selectAsync(std::nullopt));
        // An empty choice removes the stored code, the label falls back to "General" and no
        // connection is started.
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
        QVERIFY(!rig.countryRules->readCode());
        QCOMPARE(country.label(), QStringLiteral("General"));
    }
};

// The moc include has to follow, because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code from there.
QTEST_MAIN(TestConnectHolders)
#include "tst_connect_holders.moc"
