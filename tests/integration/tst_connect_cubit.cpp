/*
 * Drives the connection controller through connecting, failing, changing node or mode, forced
 * disconnects and taking over a running core. Each test sets up its own RoadRig, prepares a fault
 * where it needs one, awaits an operation and compares the published state with what is really
 * there: the core process, the recorded system proxy and the stored node data. Service faults are
 * scripted as routes, core faults as FAKE_CORE_ environment variables, which have to be set before
 * connect() starts the core. The variables belong to the whole test process, so cleanup() clears
 * them between tests.
 */
#include "connect_road_rig.h"
#include "test_util.h"

#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;

// The connection controller's outcomes against the stand-in service and core.
class TstConnectCubit final : public QObject {
    Q_OBJECT

    static QStringList coreCalls(const RoadRig &rig, const QString &method)
    {
        // Lists the requests of one HTTP method that the core received, in journal order, each as
        // path, space and body, such as /proxies/proxy {"name":"n1"}. Both parts can then be
        // compared as one string.
        QStringList out;
        for (const QJsonObject &j : rig.coreJournal())
            if (j.value(QStringLiteral("method")).toString() == method)
                out << j.value(QStringLiteral("path")).toString() + QLatin1Char(' ') +
                           j.value(QStringLiteral("body")).toString();
        return out;
    }

private Q_SLOTS:
    void cleanup()
    {
        // Qt Test calls this after each data row too, and also when a check has ended a test
        // early, so a variable cannot leak into the next core. A newly used variable has to be
        // added to this list.
        for (const char *knob :
             {"FAKE_CORE_EXIT_AT_START", "FAKE_CORE_REFUSE_SELECT", "FAKE_CORE_REFUSE_MODE", "FAKE_CORE_HANG",
              "FAKE_CORE_GARBAGE", "FAKE_CORE_CLOSE_STREAMS", "FAKE_CORE_ANSWER_DELAY_MS", "FAKE_CORE_EXIT_AFTER_MS"})
            qunsetenv(knob);
    }

    // A core that misbehaves once started: the controller ends in a state that matches what runs,
    // with the system proxy set exactly while it shows the connection.
    void misbehavingCore_data()
    {
        // Name and value of the environment variable that causes the fault, as bytes because
        // qputenv() takes them so.
        QTest::addColumn<QByteArray>("knob");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("connected"); // else it ends disconnected
        QTest::newRow("selection hangs") << QByteArray("FAKE_CORE_HANG") << QByteArray("/proxies") << true;
        QTest::newRow("answers that are not JSON") << QByteArray("FAKE_CORE_GARBAGE") << QByteArray("1") << true;
        QTest::newRow("streams close after one message")
            << QByteArray("FAKE_CORE_CLOSE_STREAMS") << QByteArray("1") << true;
        QTest::newRow("slow answers") << QByteArray("FAKE_CORE_ANSWER_DELAY_MS") << QByteArray("400") << true;
        QTest::newRow("mode refused") << QByteArray("FAKE_CORE_REFUSE_MODE") << QByteArray("1") << true;
        QTest::newRow("selection refused") << QByteArray("FAKE_CORE_REFUSE_SELECT") << QByteArray("1") << true;
        QTest::newRow("core ends after the start check")
            << QByteArray("FAKE_CORE_EXIT_AFTER_MS") << QByteArray("600") << false;
    }
    // Two endings are possible. A core that answers badly but keeps running must leave the
    // connection up until disconnect(); one that exits must bring the controller down by itself.
    // The checks after the branch hold for both: no process, no proxy and no stored connection
    // time.
    void misbehavingCore()
    {
        QFETCH(QByteArray, knob);
        QFETCH(QByteArray, value);
        QFETCH(bool, connected);
        qputenv(knob.constData(), value);
        ConnectTimings timings = RoadRig::fastTimings();
        // Keeps the rows with a hanging or refused selection short, since connect() goes through
        // these attempts before it finishes.
        timings.selectAttempts = 2;
        RoadRig rig;
        QVERIFY(rig.setUp(timings));
        await(rig.cubit->connect());
        if (connected) {
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
            QVERIFY(!rig.cubit->state().errorMessage); // the start selects silently
            QVERIFY(rig.coreRunning());
            QCOMPARE(rig.record().proxyEnable, 1);
            // Connected right after connect() is not enough: the fault may show itself later,
            // through the streams or the probes.
            QTest::qWait(500); // streams and probes run against it for a while
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
            await(rig.cubit->disconnect());
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
        } else {
            // The core ends on its own timer, at about 600 ms, so the change is waited for rather
            // than expected as soon as connect() returns.
            QTRY_COMPARE_WITH_TIMEOUT(rig.cubit->state().status, ConnectStatus::Disconnected, 5000);
        }
        QTRY_VERIFY(!rig.coreRunning());
        // A record without any proxy value counts as off, which covers a core that ended before
        // the proxy was set.
        QCOMPARE(rig.record().proxyEnable.value_or(0), 0);
        QVERIFY(!rig.nodeStorage->readConnectedAt());
    }

    // Each row expects either a ConnectError or a message, never both: -1 means no error value and
    // "" no message. Used-up quota ends in Disconnected because nothing broke; the other rows end
    // in Error.
    void failures_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");       // ConnectError, or -1
        QTest::addColumn<QString>("message"); // expected errorMessage, empty for none
        QTest::newRow("quota used up (quick check)")
            << "quick" << int(ConnectStatus::Disconnected) << int(ConnectError::QuotaExpired) << "";
        QTest::newRow("quota used up (service)")
            << "service" << int(ConnectStatus::Disconnected) << int(ConnectError::QuotaExpired) << "";
        QTest::newRow("node list fails") << "nodes" << int(ConnectStatus::Error) << int(ConnectError::NoNodesAvailable)
                                         << "";
        QTest::newRow("subscription refused")
            << "subscription" << int(ConnectStatus::Error) << -1 << "No subscription for you";
        QTest::newRow("empty configuration")
            << "emptyConfig" << int(ConnectStatus::Error) << -1 << "Empty VPN config from subscription URL";
        QTest::newRow("core dies at start")
            << "coreDies" << int(ConnectStatus::Error) << int(ConnectError::StartFailed) << "";
    }
    void failures()
    {
        QFETCH(QString, scenario);
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QString, message);
        RoadRig rig;
        QVERIFY(rig.setUp());
        // Each branch breaks one step on the way to a connection, after setUp() and before
        // connect(). The broken node list comes with status 200, so it is the parsing that fails,
        // and the configuration of three spaces counts as empty. A scenario name that matches no
        // branch would simply connect.
        if (scenario == QLatin1String("quick"))
            rig.freeSeconds = 0;
        else if (scenario == QLatin1String("service"))
            rig.service.on("GET", QStringLiteral("/nodes/free-quota"),
                           FakeService::Reply::envelope(QJsonObject{{QStringLiteral("remaining_seconds"), 0}}));
        else if (scenario == QLatin1String("nodes"))
            rig.service.on("GET", QStringLiteral("/nodes"), FakeService::Reply::raw("not json", 200));
        else if (scenario == QLatin1String("subscription"))
            rig.service.on(
                "GET", QStringLiteral("/nodes/subscription"),
                FakeService::Reply::envelope(QJsonValue::Undefined, 7, QStringLiteral("No subscription for you")));
        else if (scenario == QLatin1String("emptyConfig"))
            rig.service.on("GET", QStringLiteral("/sub/config"), FakeService::Reply::raw("   ", 200));
        else if (scenario == QLatin1String("coreDies"))
            qputenv("FAKE_CORE_EXIT_AT_START", "1");

        await(rig.cubit->connect());
        const ConnectState &s = rig.cubit->state();
        QCOMPARE(int(s.status), status);
        QCOMPARE(s.connectError ? int(*s.connectError) : -1, error);
        QCOMPARE(s.errorMessage.value_or(QString()), message);
        QTRY_VERIFY(!rig.coreRunning());
        QVERIFY(rig.record().proxyEnable.value_or(0) == 0);
        // The quick check decides before any request. Both published states are Disconnected, so
        // the page never shows a connection attempt.
        if (scenario == QLatin1String("quick")) {
            QVERIFY(rig.service.requests().isEmpty()); // nothing was asked
            QCOMPARE(rig.statuses(), (QList<ConnectStatus>{ConnectStatus::Disconnected, ConnectStatus::Disconnected}));
        }
    }

    void quotaReaderWithoutValueAndFailingQuotaGoesAhead()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        // A quota that cannot be read is not a quota of zero: the connection goes ahead, whereas
        // an answer of 0 remaining seconds stops it in failures().
        rig.service.on("GET", QStringLiteral("/nodes/free-quota"), FakeService::Reply::dropped());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        await(rig.cubit->disconnect());
    }

    // Mode decides both the group and the outbound. Rule selects the node in the group "proxy",
    // global selects it in "GLOBAL", and direct selects the outbound "direct" in "proxy". The mode
    // itself follows as a PATCH.
    void selectionByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("patch");
        QTest::newRow("rule") << int(ProxyMode::Rule) << "/proxies/proxy {\"name\":\"n1\"}"
                              << "/configs {\"mode\":\"rule\"}";
        QTest::newRow("global") << int(ProxyMode::Global) << "/proxies/GLOBAL {\"name\":\"n1\"}"
                                << "/configs {\"mode\":\"global\"}";
        QTest::newRow("direct") << int(ProxyMode::Direct) << "/proxies/proxy {\"name\":\"direct\"}"
                                << "/configs {\"mode\":\"direct\"}";
    }
    void selectionByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, select);
        QFETCH(QString, patch);
        RoadRig rig;
        QVERIFY(rig.setUp());
        // The mode is chosen while disconnected, so it can just be stored here; connect() then has
        // to apply it to the new core.
        await(rig.cubit->selectProxyModeAsync(ProxyMode(mode)));
        // The fallback lets the rule row pass whether or not anything was stored, since no stored
        // mode means rule.
        QCOMPARE(rig.nodeStorage->readProxyMode().value_or(QStringLiteral("rule")), enumName(ProxyMode(mode)));
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        // value(0) gives an empty string when no such request was made, so a missing call fails
        // the comparison instead of reading outside the list.
        QCOMPARE(coreCalls(rig, QStringLiteral("PUT")).value(0), select);
        QCOMPARE(coreCalls(rig, QStringLiteral("PATCH")).value(0), patch);
        await(rig.cubit->disconnect());
        QVERIFY(!rig.coreRunning());
    }

    // A refused selection is silent while connecting but reported once connected, because then the
    // user has asked for the change. In neither case does the connection drop.
    void refusedSelectionStillConnectsSilently()
    {
        qputenv("FAKE_CORE_REFUSE_SELECT", "1");
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QVERIFY(!rig.cubit->state().errorMessage);
        // A refused selection is tried again until the attempts are used up; under these timings
        // that makes six requests. misbehavingCore() lowers selectAttempts to 2.
        QCOMPARE(coreCalls(rig, QStringLiteral("PUT")).size(), 6);
        // A hot swap is not silent: the refusal becomes a warning and the connection stays.
        await(rig.cubit->selectProxyModeAsync(ProxyMode::Global));
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QVERIFY(rig.cubit->state().errorMessage->startsWith(
            QStringLiteral("Clash API rejected outbound \"n1\" (HTTP 400)")));
        // A node tag holding placeholders is shown as it is.
        VpnNode odd;
        // If the message were built with chained arg() calls, the "%1" inside an already inserted
        // tag would be replaced by the next value, such as the 400, and the user would see a node
        // that does not exist.
        odd.id = QStringLiteral("n%1%2");
        odd.name = QStringLiteral("Odd");
        rig.cubit->selectNode(odd);
        // selectNode() returns before the core has answered. The warning about "n1" is still in
        // place, so waiting for any message would end too early; the tag has to be in it.
        QTRY_VERIFY(rig.cubit->state().errorMessage && rig.cubit->state().errorMessage->contains(QLatin1String("n%1")));
        QVERIFY2(rig.cubit->state().errorMessage->startsWith(
                     QStringLiteral("Clash API rejected outbound \"n%1%2\" (HTTP 400). Open Diagnostics \u2192")),
                 qPrintable(*rig.cubit->state().errorMessage));
        await(rig.cubit->disconnect());
    }

    // Without a connection, selections change the state and the storage. Picking a node turns
    // smart mode off and stores the node; returning to smart mode removes it again.
    void selectionsWhileDisconnected()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        VpnNode n;
        n.id = QStringLiteral("n2");
        n.name = QStringLiteral("Node Two");
        rig.cubit->selectNode(n);
        QCOMPARE(rig.cubit->state().smartMode, false);
        QCOMPARE(rig.nodeStorage->readSelected()->id, QStringLiteral("n2"));
        // Taken after the first selection, so the repeated one has to publish nothing at all.
        const int published = int(rig.states.size());
        rig.cubit->selectNode(n); // same node, smart off: nothing
        QCOMPARE(int(rig.states.size()), published);
        await(rig.cubit->selectSmartAsync());
        QVERIFY(rig.cubit->state().smartMode);
        QVERIFY(!rig.nodeStorage->readSelected());
        await(rig.cubit->reset());
        QCOMPARE(rig.cubit->state(), ConnectState::reset());
        QVERIFY(rig.coreJournal().isEmpty()); // nothing reached a core
    }

    // An expiry notice can arrive when nothing is connected. It must then publish no state, or the
    // page would show a quota error without a connection having ended.
    void forcedDisconnectsOnlyFromConnected()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->disconnectForQuotaExpiry());
        QVERIFY(rig.states.isEmpty());
        await(rig.cubit->connect());
        await(rig.cubit->disconnectForQuotaExpiry());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
        // The reason stays in the state, which tells this ending apart from a disconnect the user
        // asked for.
        QCOMPARE(rig.cubit->state().connectError, ConnectError::QuotaExpired);
        QCOMPARE(rig.analytics->lastEvent().name, QStringLiteral("vpn_disconnect"));
        QVERIFY(!rig.coreRunning());
    }

    // The first controller stays alive but takes no further part. The second one has to find the
    // running core, its node and its start time, and be able to stop a core it did not start.
    void adoptsACoreFoundRunning()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        const QDateTime at = *rig.cubit->state().connectedAt;
        // A second controller, as after a restart of the application.
        ConnectCubitOptions options;
        options.timings = RoadRig::fastTimings();
        // Both controllers share the tunnel, which is how the new one can reach the core that the
        // first one started.
        options.tunnel = rig.cubit->tunnelPtr();
        ConnectCubit fresh(
            *rig.configLoader, *rig.clashApi, *rig.nodeRepository, *rig.nodeStorage,
            [&rig] { return rig.countryRules->readCode(); }, *rig.analytics, [] { return false; },
            [] { return std::optional<qint64>(); }, std::move(options));
        await(fresh.syncFromSystemAsync());
        QCOMPARE(fresh.state().status, ConnectStatus::Connected);
        QCOMPARE(fresh.state().selectedNode->id, QStringLiteral("n1"));
        // The original start time has to be kept, or the displayed duration would begin again at
        // zero. Comparing milliseconds leaves the time zone form of the two values out of it.
        QCOMPARE(fresh.state().connectedAt->toMSecsSinceEpoch(), at.toMSecsSinceEpoch());
        await(fresh.disconnect());
        QVERIFY(!rig.coreRunning());
    }

    // A controller that goes (sign-out, shutdown) while it reconciles with a running core: what is
    // still under way touches nothing of it, and a sync waiting between its two checks ends with the
    // controller instead of staying suspended after it (at shutdown, for good).
    void destroyedWhileSyncing_data()
    {
        // Chooses the moment of destruction: during the first check, or in the pause that follows
        // it.
        QTest::addColumn<bool>("inGap");
        QTest::newRow("asking the core which node it runs") << false;
        QTest::newRow("waiting between the two checks") << true;
    }

    void destroyedWhileSyncing()
    {
        QFETCH(bool, inGap);
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        ConnectCubitOptions options;
        options.timings = RoadRig::fastTimings();
        // An hour cannot pass during the test, so in the second row just the destruction of the
        // controller can end the wait.
        options.timings.syncGap = 1h;
        options.tunnel = rig.cubit->tunnelPtr();
        auto fresh = std::make_unique<ConnectCubit>(
            *rig.configLoader, *rig.clashApi, *rig.nodeRepository, *rig.nodeStorage,
            [&rig] { return rig.countryRules->readCode(); }, *rig.analytics, [] { return false; },
            [] { return std::optional<qint64>(); }, std::move(options));
        // The task is kept and not awaited yet. It runs to its first suspension at once, so in the
        // first row the controller goes while its first check is still under way.
        QCoro::Task<> sync = fresh->syncFromSystemAsync();
        if (inGap) // the first check adopted the core; the second is an hour away
            QTRY_COMPARE(fresh->state().status, ConnectStatus::Connected);
        // Checked below without a turn of the event loop in between: destroying the controller has
        // to finish the waiting sync directly, since at shutdown no later turn may come.
        fresh.reset();
        if (inGap)
            QVERIFY(sync.isReady());
        // In the first row the pending answer arrives here and must not use the destroyed
        // controller.
        await(std::move(sync));
        // Destroying a controller is not a disconnect; the core goes on running for the next one
        // to adopt.
        QVERIFY(rig.coreRunning());
    }
};

QTEST_MAIN(TstConnectCubit)
#include "tst_connect_cubit.moc"
