#include "core/network/tcp_probe.h"
#include "platform/core_process_local.h"
#include "platform/system_proxy_local.h"
#include "test_util.h"
#include "tunlink/tunlink.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

using namespace std::chrono_literals;

namespace {
// Wraps the given inbounds in a small configuration with one direct outbound and a controller
// address on port 0. The output is compact text, and one test compares the written file with it
// character for character.
QString configWith(const QJsonArray &inbounds)
{
    const QJsonObject config{
        {QStringLiteral("inbounds"), inbounds},
        {QStringLiteral("outbounds"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("direct")},
                                                             {QStringLiteral("tag"), QStringLiteral("direct")}}}},
        {QStringLiteral("experimental"),
         QJsonObject{{QStringLiteral("clash_api"),
                      QJsonObject{{QStringLiteral("external_controller"), QStringLiteral("127.0.0.1:0")}}}}}};
    return QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
}

// Takes a JSON value instead of an int so that a row can pass a fraction, or an undefined value to
// leave listen_port out altogether.
QJsonObject mixed(const QJsonValue &port)
{
    QJsonObject o{{QStringLiteral("type"), QStringLiteral("mixed")},
                  {QStringLiteral("listen"), QStringLiteral("127.0.0.1")}};
    if (!port.isUndefined())
        o.insert(QStringLiteral("listen_port"), port);
    return o;
}

QString configOnPort(int port)
{
    return configWith({mixed(port)});
}
} // namespace

// Runs the real Tunlink road against the stand-in core, copied into a private folder as "singbox"
// so that finding and stopping by executable path never touches another test's core.
class TstConnectTunlink final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The test keeps its own handles on the platform objects to inspect actions and process ids.
    // Members are destroyed in reverse order, so the Tunlink goes before these and the folder goes
    // last.
    std::shared_ptr<LocalCoreProcess> m_core;
    std::shared_ptr<LocalSystemProxy> m_proxy;
    std::unique_ptr<Tunlink> m_tunlink;
    QStringList m_debug;
    QStringList m_lines;

    QString folder() const { return m_dir->path() + QStringLiteral("/app"); }
    QString recordFile() const { return m_dir->path() + QStringLiteral("/data/system_proxy.json"); }
    // Reads the file anew on each call, so checks see what was stored on disk and not a cached
    // state.
    LocalSystemProxy::Record record() const { return LocalSystemProxy::readRecord(recordFile()); }

    QList<QJsonObject> journal() const
    {
        QList<QJsonObject> out;
        QFile f(folder() + QStringLiteral("/fake_core_journal.jsonl"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        return out;
    }

    // A core that refuses its configuration must have exited by the alive check; give it room
    // when the machine is busy with parallel tests.
    void patientAliveCheck()
    {
        // Changes a copy and sets it back whole, so the other short waits from init() stay in
        // force. Call it before start(), whose check it lengthens from 400 ms to 1500 ms.
        TunlinkTimings t = m_tunlink->timings();
        t.aliveCheck = 1500ms;
        m_tunlink->setTimings(t);
    }

    // Folds two outcomes into false: an error and a start that was refused. Tests that must tell
    // them apart call m_tunlink->start() themselves.
    bool start(const QString &config)
    {
        const auto r = await(m_tunlink->start({{QStringLiteral("configJson"), config}}));
        return r.has_value() && *r;
    }

private Q_SLOTS:
    void init()
    {
        // Replacing the pointer also deletes the previous test's folder, so no configuration or
        // proxy record carries over.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(QFile::copy(QStringLiteral(FAKE_CORE_PATH), folder() + QStringLiteral("/singbox")));
        QFile::setPermissions(folder() + QStringLiteral("/singbox"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
        m_core = std::make_shared<LocalCoreProcess>(std::make_shared<ProcessCommandRunner>(), folder(),
                                                    QStringLiteral("singbox"));
        m_proxy = std::make_shared<LocalSystemProxy>(recordFile());
        // Short waits keep the tests quick; a stop that has to be forced still goes through the
        // polite wait first.
        TunlinkTimings t;
        t.aliveCheck = 400ms;
        t.politeStopWait = 300ms;
        t.forceStopWait = 100ms;
        t.stopSettle = 10ms;
        t.probes.connectLimit = 500ms;
        m_tunlink = std::make_unique<Tunlink>(TunlinkPlatform{m_core, m_proxy}, t);
        // Connected before any start, so the first lines of a start are caught too.
        connect(m_tunlink->processLogs(), &TunlinkLogStream::debugLine, this,
                [this](const QString &l) { m_debug << l; });
        connect(m_tunlink->processLogs(), &TunlinkLogStream::line, this, [this](const QString &l) { m_lines << l; });
        // One test object serves all the tests, so lines gathered by the previous one have to go.
        m_debug.clear();
        m_lines.clear();
    }

    void cleanup()
    {
        for (const char *knob : {"FAKE_CORE_EXIT_AT_START", "FAKE_CORE_IGNORE_TERM", "FAKE_CORE_BAD_UTF8",
                                 "FAKE_CORE_EXIT_AFTER_MS", "FAKE_CORE_OUTPUT_MS"})
            qunsetenv(knob);
        // Leave no core behind, whatever the test did.
        for (qint64 pid : m_core->runningCorePids())
            ::kill(pid_t(pid), SIGKILL);
        // A killed process doesn't vanish at once. The wait comes before the resets because m_core
        // is still needed to look for it.
        QTRY_VERIFY(m_core->runningCorePids().isEmpty());
        m_tunlink.reset();
        m_core.reset();
        m_proxy.reset();
    }

    void startRunsCoreAndSetsProxyThenStopClearsIt()
    {
        const QString config = configWith({mixed(7890)});
        QVERIFY(start(config));

        // The configuration is written as given, readable only by us.
        QFile written(folder() + QStringLiteral("/config.json"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), config);
        QCOMPARE(written.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

        QVERIFY(m_debug.contains(
            QStringLiteral("[Tunlink] Starting: %1/singbox run -D %1 -c %1/config.json").arg(folder())));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] singbox process running: true")));
        // The two questions must agree: connected, and the tunnel not down.
        QVERIFY(await(m_tunlink->isConnected()));
        QVERIFY(!await(m_tunlink->isTunnelDown()));
        QCOMPARE(record().proxyEnable, 1);
        QCOMPARE(record().proxyServer, QStringLiteral("127.0.0.1:7890"));
        QCOMPARE(record().proxyOverride, Tunlink::proxyBypass);
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] Windows system proxy set to 127.0.0.1:7890")));

        // The core's coloured output arrives without its escape codes.
        QTRY_VERIFY(m_lines.contains(QStringLiteral("INFO[0000] sing-box started (fake)")));
        QVERIFY(m_debug.contains(QStringLiteral("[singbox] INFO[0000] sing-box started (fake)")));

        QVERIFY(await(m_tunlink->stop()));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] sing-box stopped gracefully")));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] Windows system proxy cleared (attempt 1)")));
        QVERIFY(!await(m_tunlink->isConnected()));
        // Stopping empties the server and bypass fields as well; switching the enable flag to 0
        // would not be enough to match.
        QCOMPARE(record(), (LocalSystemProxy::Record{0, std::nullopt, std::nullopt}));
        // Proxy cleared before the stop request; DNS flushed after it; no forced end.
        QCOMPARE(m_core->actions(),
                 (QStringList{QStringLiteral("stop"), QStringLiteral("stop"), QStringLiteral("flushdns")}));
    }

    void stopForcesACoreThatIgnoresThePoliteStop()
    {
        // The core has to inherit this at launch; setting it after start() would leave the polite
        // stop working.
        qputenv("FAKE_CORE_IGNORE_TERM", "1");
        QVERIFY(start(configOnPort(7891)));
        QVERIFY(await(m_tunlink->stop()));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] sing-box still running, force killing...")));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] Windows TUN cleanup + DNS flush completed")));
        QVERIFY(!await(m_tunlink->isConnected()));
        QCOMPARE(record().proxyEnable, 0);
        // The first action is the stop that start() issues for an older core, so mid(1) skips it.
        // What remains is the polite stop, the forced one and the adapter cleanup that the
        // graceful path doesn't have, with the DNS flush last.
        QCOMPARE(m_core->actions().mid(1),
                 (QStringList{QStringLiteral("stop"), QStringLiteral("force-stop"), QStringLiteral("cleanup-adapters"),
                              QStringLiteral("flushdns")}));
    }

    void startStopsAnOlderCoreFirst()
    {
        QVERIFY(start(configOnPort(7892)));
        const auto first = m_core->runningCorePids();
        QCOMPARE(first.size(), 1);
        QVERIFY(start(configOnPort(7893)));
        const auto second = m_core->runningCorePids();
        QCOMPARE(second.size(), 1);
        // One process alone could also mean that the old core was kept. The differing id shows
        // that it was replaced.
        QVERIFY(first != second);
        QCOMPARE(record().proxyServer, QStringLiteral("127.0.0.1:7893"));
    }

    void proxyPortFollowsTheFirstMixedInbound_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("server");
        // Without a mixed inbound the proxy falls back to port 2080.
        QTest::newRow("no mixed inbound") << configWith({QJsonObject{{QStringLiteral("type"), QStringLiteral("tun")}}})
                                          << QStringLiteral("127.0.0.1:2080");
        // The first mixed inbound decides even when it has no port: 7000 in the second is not
        // picked up, and the result is 2080.
        QTest::newRow("mixed without port")
            << configWith({mixed(QJsonValue(QJsonValue::Undefined)), mixed(7000)}) << QStringLiteral("127.0.0.1:2080");
        QTest::newRow("first of two") << configWith({mixed(7890), mixed(7000)}) << QStringLiteral("127.0.0.1:7890");
        // The fraction is cut, not rounded: 7890.7 gives 7890 and not 7891.
        QTest::newRow("fraction cut") << configWith({mixed(7890.7)}) << QStringLiteral("127.0.0.1:7890");
    }

    void proxyPortFollowsTheFirstMixedInbound()
    {
        QFETCH(QString, config);
        QFETCH(QString, server);
        QVERIFY(start(config));
        QCOMPARE(record().proxyServer, server);
    }

    void refusedStartsLeaveNoCoreAndNoProxy_data()
    {
        // A QVariant column can hold an invalid value, which stands for a missing option, as
        // distinct from a blank string.
        QTest::addColumn<QVariant>("configJson");
        QTest::addColumn<QByteArray>("knob");
        QTest::addColumn<QString>("expectedDebug");
        const QString noConfig = QStringLiteral("[Tunlink] ERROR: No configJson and no URL provided");
        const QString notRunning = QStringLiteral("[Tunlink] singbox process running: false");
        // A missing and a blank configuration must end in the same message, so whitespace alone
        // counts as no configuration.
        QTest::newRow("missing") << QVariant() << QByteArray() << noConfig;
        QTest::newRow("blank") << QVariant(QStringLiteral("  \n ")) << QByteArray() << noConfig;
        QTest::newRow("not json") << QVariant(QStringLiteral("{not json")) << QByteArray() << notRunning;
        QTest::newRow("core exits at once")
            << QVariant(configOnPort(7894)) << QByteArray("FAKE_CORE_EXIT_AT_START") << notRunning;
        // The values 70000 and 0 lie just outside what a proxy address can use, one above 65535
        // and one below 1.
        QTest::newRow("port out of range") << QVariant(configOnPort(70000)) << QByteArray()
                                           << QStringLiteral("[Tunlink] ERROR: mixed inbound port out of range: 70000");
        QTest::newRow("port zero") << QVariant(configOnPort(0)) << QByteArray()
                                   << QStringLiteral("[Tunlink] ERROR: mixed inbound port out of range: 0");
    }

    void refusedStartsLeaveNoCoreAndNoProxy()
    {
        QFETCH(QVariant, configJson);
        QFETCH(QByteArray, knob);
        QFETCH(QString, expectedDebug);
        patientAliveCheck();
        if (!knob.isEmpty())
            qputenv(knob.constData(), "1");
        // With an invalid variant the key is left out, so start() gets an empty map.
        QVariantMap options;
        if (configJson.isValid())
            options.insert(QStringLiteral("configJson"), configJson);
        const auto r = await(m_tunlink->start(options));
        // A refusal is a normal result holding false, not an error; compare
        // unwritableConfigIsAnError().
        QVERIFY(r.has_value());
        QVERIFY(!*r);
        QVERIFY2(m_debug.contains(expectedDebug), qPrintable(m_debug.join(QLatin1Char('\n'))));
        QVERIFY(!await(m_tunlink->isConnected()));
        // The record may hold no enable flag if the proxy was never set, and that counts as off.
        QVERIFY(record().proxyEnable.value_or(0) == 0);
        // The older-core stop ran first in every case.
        QCOMPARE(m_core->actions().value(0), QStringLiteral("stop"));
    }

    void coreThatFailsReportsOnTheLogStream()
    {
        patientAliveCheck();
        QVERIFY(!start(QStringLiteral("{not json")));
        // The core's own output comes through a pipe and may arrive after start() has returned, so
        // this line is waited for.
        QTRY_VERIFY(std::any_of(m_lines.cbegin(), m_lines.cend(), [](const QString &l) {
            return l.startsWith(QLatin1String("FATAL[0000] decode config"));
        }));
        // This line is checked without waiting, so it has to be on the stream by the time the
        // core's message has been seen.
        QVERIFY(
            m_lines.contains(QStringLiteral("ERROR sing-box is not running after start. Possible causes: UAC denied, "
                                            "missing wintun.dll, or invalid config. Binary: %1/singbox")
                                 .arg(folder())));
    }

    void missingCoreFileIsReportedAsFatal()
    {
        // Removed after init() has set up the process object, so the path is known but nothing is
        // there to run.
        QFile::remove(folder() + QStringLiteral("/singbox"));
        QVERIFY(!start(configOnPort(7895)));
        // Only the beginning is compared, since the reason after the colon is the system's own
        // text.
        QVERIFY(std::any_of(m_lines.cbegin(), m_lines.cend(), [this](const QString &l) {
            return l.startsWith(QStringLiteral("FATAL could not exec %1/singbox: ").arg(folder()));
        }));
        QVERIFY(record().proxyEnable.value_or(0) == 0);
    }

    void unwritableConfigIsAnError()
    {
        // A folder at that path can't be opened for writing by any user, whereas permission bits
        // wouldn't stop root.
        QVERIFY(QDir().mkpath(folder() + QStringLiteral("/config.json"))); // a folder where the file goes
        const auto r = await(m_tunlink->start({{QStringLiteral("configJson"), configOnPort(7896)}}));
        // Here the result holds an error instead of false, and no core may be left running.
        QVERIFY(!r.has_value());
        QVERIFY(m_core->runningCorePids().isEmpty());
    }

    void outputThatIsNotUtf8IsReplacedNotFatal()
    {
        qputenv("FAKE_CORE_BAD_UTF8", "1");
        QVERIFY(start(configOnPort(7897)));
        // Undecodable bytes turn into U+FFFD while the text around them survives, and the ordinary
        // start line must still arrive as well.
        QTRY_VERIFY(m_lines.contains(QStringLiteral("WARN bytes \uFFFD\uFFFD here")));
        QTRY_VERIFY(m_lines.contains(QStringLiteral("INFO[0000] sing-box started (fake)")));
    }

    // The core process belongs to the platform, which outlives the Tunlink (the test's platform
    // here, the composition root's in the client): output after the Tunlink is gone goes nowhere.
    void coreOutputAfterTheTunlinkIsGone()
    {
        qputenv("FAKE_CORE_OUTPUT_MS", "20");
        QVERIFY(start(configOnPort(7898)));
        // Waits for a periodic line first; without proof that output was flowing, the silence
        // checked below would mean nothing.
        QTRY_VERIFY(m_lines.contains(QStringLiteral("INFO[0000] outbound/direct: still here")));
        m_tunlink.reset();
        const qsizetype seen = m_lines.size();
        QTest::qWait(200); // several more lines arrive meanwhile
        QCOMPARE(m_lines.size(), seen);
        // The core must still be alive, otherwise the silence could simply come from its exit. It
        // also shows that destroying the Tunlink doesn't stop the core; cleanup() does that here.
        QVERIFY(!m_core->runningCorePids().isEmpty());
    }

    // The three cases share one record and one action list, so their order matters: the start in
    // the last case writes a configuration, and the second case relies on there being none.
    void staleProxyGuard()
    {
        // A proxy of somebody else's (a company proxy) while no core runs: left alone.
        const LocalSystemProxy::Record foreign{1, QStringLiteral("10.0.0.1:3128"), QStringLiteral("x")};
        QVERIFY(LocalSystemProxy::writeRecord(recordFile(), foreign));
        await(m_tunlink->ensureProxyCleared());
        QCOMPARE(record(), foreign);
        QVERIFY(m_core->actions().isEmpty());
        // Ours at the default mixed port (no configuration left behind): cleared.
        QVERIFY(
            LocalSystemProxy::writeRecord(recordFile(), {1, QStringLiteral("127.0.0.1:2080"), QStringLiteral("x")}));
        await(m_tunlink->ensureProxyCleared());
        QCOMPARE(record().proxyEnable, 0);
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] Stale proxy detected on startup, clearing...")));
        // The list was empty after the first case, so clearing a stale proxy costs one DNS flush
        // and no stop request.
        QCOMPARE(m_core->actions(), QStringList{QStringLiteral("flushdns")});

        // While a core runs it is left alone.
        QVERIFY(start(configOnPort(7898)));
        // The second case has already logged the message that must be absent below, so the old
        // lines have to go first.
        m_debug.clear();
        await(m_tunlink->ensureProxyCleared());
        QCOMPARE(record().proxyEnable, 1);
        QVERIFY(!m_debug.contains(QStringLiteral("[Tunlink] Stale proxy detected on startup, clearing...")));
    }

    void pingBatchKeepsOrderAndSkipsInvalidTargets()
    {
        // Listening on port 0 lets the system pick a free port, so parallel tests don't collide.
        QTcpServer open;
        QVERIFY(open.listen(QHostAddress::LocalHost, 0));
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // Binding and then closing yields a port number where nothing listens, so connecting to it
        // is refused.
        const int refusedPort = closed.serverPort();
        closed.close();

        QList<PingTarget> targets;
        // Odd places get the open port and even ones the refused port. Seventy targets are more
        // than twice the limit of 32 sockets, so the batch can't open them all at once.
        for (int i = 0; i < 70; ++i)
            targets << PingTarget{QStringLiteral("127.0.0.1"), i % 2 ? int(open.serverPort()) : refusedPort};
        // Port 0, port 70000 and an empty host land in places 70 to 72. They are not left out of
        // the results but come back empty, so the places still match the targets.
        targets << PingTarget{QStringLiteral("127.0.0.1"), 0} << PingTarget{QStringLiteral("127.0.0.1"), 70000}
                << PingTarget{QString(), 80};
        // The peak is kept for the whole process, so an earlier batch would otherwise count
        // towards this one.
        TcpPing::resetPeak();
        const auto results = await(m_tunlink->tcpPingBatch(targets));
        QCOMPARE(results.size(), targets.size());
        // Probes may finish in any order; the alternating pattern would break if results were
        // stored as they came in.
        for (int i = 0; i < 70; ++i)
            QCOMPARE(results[i].has_value(), i % 2 == 1);
        QVERIFY(!results[70] && !results[71] && !results[72]);
        QVERIFY(TcpPing::peakOpenSockets() <= 32);
        // By the time the batch delivers its results, its sockets must be closed, the refused ones
        // included.
        QCOMPARE(TcpPing::openSockets(), 0);

        // An empty batch still has to finish, or await() would have nothing to return.
        QVERIFY(await(m_tunlink->tcpPingBatch({})).isEmpty());
    }
};

// The guiless main creates a QCoreApplication, which gives the processes and sockets an event loop
// without needing a display.
QTEST_GUILESS_MAIN(TstConnectTunlink)
#include "tst_connect_tunlink.moc"
