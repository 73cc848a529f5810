/*
 * Port numbers are picked first, when the rig is built, and setUp() then weaves them into the
 * served configuration, the core API client and the log source so that all of them meet on the
 * same core. setUp() starts the service before anything else, since the node list and the
 * subscription link carry its address, and then builds each object on top of the ones before it.
 * From there the cubit drives the core through the tunnel, while its state changes collect in
 * `states` and the core's requests in a journal file in the application folder. Tests read both
 * back through the helper methods. Teardown takes down the stores and the cubit first, then kills
 * whatever core is still running.
 */
#pragma once

// The whole connection road on loopback for the VPN engine II tests and benchmarks: the stand-in
// service (nodes, subscription, configuration, free quota), the stand-in core copied into a private
// application folder, a private system-proxy record, and the real controller and stores over them.

#include "core/analytics/analytics_service.h"
#include "core/network/api/node_api.h"
#include "core/network/clash_api_client.h"
#include "core/network/http_client.h"
#include "fake_service.h"
#include "features/connect/clash_log_store.h"
#include "features/connect/clash_stats_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/log_storage_service.h"
#include "features/connect/vpn_config_loader.h"
#include "features/connect/vpn_tunnel.h"
#include "features/node/node_repository.h"
#include "features/node/node_storage.h"
#include "features/routing/country_rules_storage.h"
#include "platform/core_process_local.h"
#include "platform/preferences.h"
#include "platform/system_proxy_local.h"
#include "tunlink/tunlink.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace ConnectRoad {

using namespace std::chrono_literals;

// Listening on port 0 makes the system choose an unused port. The listener closes when it goes out
// of scope, which leaves the number for the core to bind later.
inline quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Members are declared in the order setUp() builds them, so C++ destroys them in reverse: users
// before what they use, and `dir`, with the files on disk, last.
struct RoadRig {
    QTemporaryDir dir;
    FakeService service;
    quint16 apiPort = freePort();
    quint16 mixedPort = freePort();
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<NodeApi> nodeApi;
    std::unique_ptr<NodeRepository> nodeRepository;
    std::unique_ptr<VpnConfigLoader> configLoader;
    std::unique_ptr<ClashApiClient> clashApi;
    std::shared_ptr<Preferences> prefs;
    std::unique_ptr<NodeStorage> nodeStorage;
    std::unique_ptr<CountryRulesStorage> countryRules;
    std::unique_ptr<AnalyticsService> analytics;
    std::shared_ptr<LocalCoreProcess> core;
    std::shared_ptr<LocalSystemProxy> proxy;
    std::unique_ptr<Tunlink> tunlink; // over the stand-in core and a private proxy record
    std::unique_ptr<ConnectCubit> cubit;
    std::unique_ptr<LogStorageService> logFile;
    std::unique_ptr<ClashLogStore> logStore;
    std::unique_ptr<ClashStatsStore> statsStore;
    // One entry per stateChanged signal since setUp(). The state the cubit was constructed with
    // isn't here, because the recording is connected after construction.
    QList<ConnectState> states;
    // The core API's limits; a test may change them before setUp().
    ClashApiTimings apiTimings = fastApiTimings();
    // This and `freeSeconds` are read through lambdas each time the cubit asks, so a test can
    // change them after setUp() too.
    bool premium = false;
    std::optional<qint64> freeSeconds;

    QString folder() const { return dir.path() + QStringLiteral("/app"); }
    QString recordFile() const { return dir.path() + QStringLiteral("/data/system_proxy.json"); }
    // Reads the file afresh on each call, so it shows what is on disk now and not what the proxy
    // object holds in memory.
    LocalSystemProxy::Record record() const { return LocalSystemProxy::readRecord(recordFile()); }
    // False before setUp() as well, while `core` is still null.
    bool coreRunning() const { return core && !core->runningCorePids().isEmpty(); }

    // The configuration the service hands out. `apiPort` appears here as the core's controller
    // address and again in the client and log source built by setUp(), so the three must stay in
    // step. The tags n1 and n2 match the ids in nodes(), and the selector lists both along with
    // "direct".
    QByteArray configText() const
    {
        const QJsonObject config{
            {QStringLiteral("inbounds"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("mixed")},
                                                                {QStringLiteral("listen"), QStringLiteral("127.0.0.1")},
                                                                {QStringLiteral("listen_port"), int(mixedPort)}}}},
            {QStringLiteral("outbounds"),
             QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("selector")},
                                    {QStringLiteral("tag"), QStringLiteral("proxy")},
                                    {QStringLiteral("outbounds"),
                                     QJsonArray{QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("direct")}}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                                    {QStringLiteral("tag"), QStringLiteral("n1")},
                                    {QStringLiteral("server"), QStringLiteral("127.0.0.1")}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                                    {QStringLiteral("tag"), QStringLiteral("n2")},
                                    {QStringLiteral("server"), QStringLiteral("127.0.0.2")}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("direct")},
                                    {QStringLiteral("tag"), QStringLiteral("direct")}}}},
            {QStringLiteral("experimental"),
             QJsonObject{{QStringLiteral("clash_api"), QJsonObject{{QStringLiteral("external_controller"),
                                                                    QStringLiteral("127.0.0.1:%1").arg(apiPort)}}}}}};
        return QJsonDocument(config).toJson(QJsonDocument::Compact);
    }

    // The service's node list: n1 answers probes (the service's own port), n2 never does.
    QJsonArray nodes() const
    {
        return QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("n1")},
                                      {QStringLiteral("name"), QStringLiteral("Node One")},
                                      {QStringLiteral("address"), QStringLiteral("127.0.0.1")},
                                      {QStringLiteral("port"), int(service.port())},
                                      {QStringLiteral("is_premium"), false}},
                          QJsonObject{{QStringLiteral("id"), QStringLiteral("n2")},
                                      {QStringLiteral("name"), QStringLiteral("Node Two")},
                                      {QStringLiteral("address"), QString()},
                                      {QStringLiteral("is_premium"), false}}};
    }

    // Returns false when the temporary folder, the service or the core's copy can't be had, and
    // the objects below then stay null, so a test must check the result before using them.
    // `timings` reaches the cubit only; the core API's limits come from `apiTimings`.
    bool setUp(ConnectTimings timings = fastTimings())
    {
        if (!dir.isValid() || !QDir().mkpath(folder()) || service.start() == 0)
            return false;
        // QFile::copy doesn't overwrite an existing file, so a second setUp() on the same rig
        // can't get past this step.
        if (!QFile::copy(QStringLiteral(FAKE_CORE_PATH), folder() + QStringLiteral("/singbox")))
            return false;
        // The copy is launched as a program, so its owner needs the execute permission whatever
        // mode the source file had.
        QFile::setPermissions(folder() + QStringLiteral("/singbox"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);

        // Replies are built here, once: changing `mixedPort` or `apiPort` after this point doesn't
        // alter what the service sends.
        service.on("GET", QStringLiteral("/nodes"),
                   FakeService::Reply::envelope(QJsonObject{{QStringLiteral("nodes"), nodes()}}));
        // The configuration takes two requests: this reply carries only a link back to the same
        // service, and the link returns the configuration itself, raw and without the envelope.
        service.on("GET", QStringLiteral("/nodes/subscription"),
                   FakeService::Reply::envelope(QJsonObject{
                       {QStringLiteral("subscription_url"), service.baseUrl() + QStringLiteral("/sub/config")}}));
        service.on("GET", QStringLiteral("/sub/config"),
                   FakeService::Reply::raw(configText(), 200, "application/json"));
        // A full quota, 3600 of 3600 seconds. It isn't tied to `freeSeconds`, which a test sets
        // separately.
        service.on("GET", QStringLiteral("/nodes/free-quota"),
                   FakeService::Reply::envelope(QJsonObject{{QStringLiteral("remaining_seconds"), 3600},
                                                            {QStringLiteral("total_seconds"), 3600}}));

        http = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        nodeApi = std::make_unique<NodeApi>(*http);
        nodeRepository = std::make_unique<NodeRepository>(*nodeApi);
        configLoader = std::make_unique<VpnConfigLoader>(*nodeApi);
        clashApi = std::make_unique<ClashApiClient>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(apiPort)), QString(),
                                                    apiTimings);
        prefs = std::make_shared<Preferences>(dir.path() + QStringLiteral("/prefs.ini"));
        nodeStorage = std::make_unique<NodeStorage>(prefs);
        countryRules = std::make_unique<CountryRulesStorage>(prefs);
        analytics = std::make_unique<AnalyticsService>();

        core = std::make_shared<LocalCoreProcess>(std::make_shared<ProcessCommandRunner>(), folder(),
                                                  QStringLiteral("singbox"));
        proxy = std::make_shared<LocalSystemProxy>(recordFile());
        // The three stop waits add up to 300 + 100 + 10 = 410 ms, which leaves room inside the
        // 2000 ms disconnectDeadline of fastTimings().
        TunlinkTimings t;
        t.aliveCheck = 300ms;
        t.politeStopWait = 300ms;
        t.forceStopWait = 100ms;
        t.stopSettle = 10ms;
        t.probes.connectLimit = 300ms;
        tunlink = std::make_unique<Tunlink>(TunlinkPlatform{core, proxy}, t);

        ConnectCubitOptions options;
        options.timings = timings;
        options.tunnel = std::make_shared<TunlinkTunnel>(*tunlink);
        cubit = std::make_unique<ConnectCubit>(
            *configLoader, *clashApi, *nodeRepository, *nodeStorage, [this] { return countryRules->readCode(); },
            *analytics, [this] { return premium; }, [this] { return freeSeconds; }, std::move(options));
        // The cubit is its own context object, so the connection ends with it. The handler stores
        // a copy of the state as it is at the signal, and later changes don't touch earlier
        // entries.
        QObject::connect(cubit.get(), &ConnectCubit::stateChanged, cubit.get(), [this] { states << cubit->state(); });

        const QString logFolder = dir.path() + QStringLiteral("/support");
        QDir().mkpath(logFolder);
        // The folder is captured by value because the lambda outlives this function's local
        // variable.
        logFile = std::make_unique<LogStorageService>([logFolder] { return logFolder; });
        logStore = std::make_unique<ClashLogStore>(
            *cubit, *logFile,
            [this](QObject *context, std::function<void(const QString &)> onLine) {
                // `context` is the receiver, so lines stop reaching `onLine` once that object is
                // destroyed.
                QObject::connect(tunlink->processLogs(), &TunlinkLogStream::line, context, std::move(onLine));
            },
            ClashLogSource{QStringLiteral("http://127.0.0.1:%1").arg(apiPort), QString()});
        ClashStatsTimings st;
        st.latencyPeriod = 200ms;
        st.trafficRetry = 100ms;
        st.probeLimit = 1000ms;
        statsStore = std::make_unique<ClashStatsStore>(*clashApi, *cubit, st);
        return true;
    }

    static ClashApiTimings fastApiTimings()
    {
        ClashApiTimings t;
        t.readyPoll = 30ms;
        // Generous: on a loaded machine the stand-in core can take seconds to open its port, and a
        // ready core ends the wait at once.
        t.readyAttempts = 400;
        t.receiveLimit = 3000ms;
        return t;
    }

    static ConnectTimings fastTimings()
    {
        ConnectTimings t;
        t.pollInterval = 20ms;
        t.disconnectDeadline = 2000ms;
        t.selectRetry = 20ms;
        t.syncGap = 50ms;
        t.batchProbeLimit = 2000ms;
        return t;
    }

    // Each line of the journal is one JSON object. The text "a\nb\n" splits into a, b and an empty
    // piece, which is skipped. A missing file gives an empty list, and a line that doesn't parse,
    // such as one still being written, gives an empty object, so the list's size can count it
    // although it matches no request.
    QList<QJsonObject> coreJournal() const
    {
        QList<QJsonObject> out;
        QFile f(folder() + QStringLiteral("/fake_core_journal.jsonl"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        return out;
    }

    // Whether the core has received "<method> <path>" (it journals a request as it arrives, before
    // answering or hanging).
    bool coreAsked(const QString &method, const QString &path) const
    {
        for (const QJsonObject &j : coreJournal())
            if (j.value(QStringLiteral("method")).toString() == method &&
                j.value(QStringLiteral("path")).toString() == path)
                return true;
        return false;
    }

    // Repeated requests stay in the list, so a test can count them as well as check their order.
    QStringList servicePaths() const
    {
        QStringList out;
        for (const auto &r : service.requests())
            out << r.path;
        return out;
    }

    // Equal statuses can follow one another, since a signal about some other part of the state
    // adds an entry too.
    QList<ConnectStatus> statuses() const
    {
        QList<ConnectStatus> out;
        for (const ConnectState &s : states)
            out << s.status;
        return out;
    }

    // SIGKILL can't be caught or ignored, so a core that hangs on purpose ends as well. The result
    // of kill() is ignored: a process that has already gone needs nothing more.
    void killCores()
    {
        if (!core)
            return;
        for (qint64 pid : core->runningCorePids())
            ::kill(pid_t(pid), SIGKILL);
    }

    // The stores were built on the cubit, so they go before it. The cubit goes in this body and
    // not with the other members because its handler writes to `states`, which is declared later
    // and would be destroyed earlier. Killing the cores comes after that but before `core` and the
    // folder disappear. After a failed setUp() the resets do nothing on null pointers.
    ~RoadRig()
    {
        statsStore.reset();
        logStore.reset();
        cubit.reset();
        killCores();
    }
};

} // namespace ConnectRoad
