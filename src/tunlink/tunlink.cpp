/*
 * Runs the sing-box core as a separate process and points the system proxy at it while it is up.
 * start() stops an earlier core, checks and writes the configuration, launches the core, waits to
 * see whether it stays alive and only then sets the proxy; stop() takes the proxy back first and
 * then ends the core. The platform object does the work on the system, and the coroutines here
 * decide the order, the waits and what counts as failure. The port last used and the configuration
 * on disk are what later tells our own proxy from another program's.
 */
#include "tunlink/tunlink.h"

#include "base/logging.h"
#include "platform/core_process.h"
#include "platform/core_process_local.h"
#include "platform/core_process_windows.h"
#include "platform/system_proxy.h"
#include "platform/system_proxy_local.h"
#include "platform/system_proxy_windows.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace {
const QString kStartFailureCauses = QStringLiteral("UAC denied, missing wintun.dll, or invalid config");

// The configuration holds secrets: write it whole or not at all, readable only by this user.
std::expected<void, QString> writeConfig(const QString &path, const QString &text)
{
    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failure on
    // the way leaves an earlier configuration as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(file.errorString());
    // Set before the first byte is written, so the secrets are not in the temporary file under
    // wider permissions.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(text.toUtf8()) < 0 || !file.commit())
        return std::unexpected(file.errorString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

// Takes 64 bits so that a number from the configuration can be tested before it is narrowed to
// int.
bool validPort(qint64 port)
{
    return port >= 1 && port <= 65535;
}
} // namespace

TunlinkPlatform TunlinkPlatform::makeDefault()
{
    auto runner = std::make_shared<ProcessCommandRunner>();
    TunlinkPlatform p;
#if defined(Q_OS_WIN)
    p.core = std::make_shared<WindowsCoreProcess>(runner, defaultApplicationFolder());
    p.proxy = std::make_shared<WindowsSystemProxy>(runner);
#else
    p.core = std::make_shared<LocalCoreProcess>(runner, defaultApplicationFolder());
    p.proxy = std::make_shared<LocalSystemProxy>(LocalSystemProxy::defaultRecordFile());
#endif
    return p;
}

Tunlink::Tunlink(TunlinkPlatform platform, TunlinkTimings timings) : m_platform(std::move(platform)), m_timings(timings)
{
}

// Each line goes both to the logging category and to the log stream's debug signal.
void Tunlink::debug(const QString &line)
{
    qCDebug(lcCore).noquote() << line;
    Q_EMIT processLogs()->debugLine(line);
}

// Removes terminal colour and cursor sequences: an escape character, a bracket, digits or
// semicolons and a closing letter. "ESC[31mERROR" becomes "ERROR".
QString Tunlink::stripAnsi(const QString &text)
{
    static const QRegularExpression ansi(QStringLiteral("\x1B\\[[0-9;]*[A-Za-z]"));
    QString out = text;
    out.remove(ansi);
    return out;
}

void Tunlink::publishProcessLog(const QString &line)
{
    publishLine(&m_logs, line);
}

// Works on the stream it is handed and not on the Tunlink, because the core's output can arrive
// after the Tunlink is gone; the pointer is null then and the line is dropped. Lines that are
// blank once cleaned are dropped as well.
void Tunlink::publishLine(TunlinkLogStream *logs, const QString &line)
{
    if (!logs)
        return;
    const QString text = stripAnsi(line).trimmed();
    if (text.isEmpty())
        return;
    Q_EMIT logs->line(text);
    const QString control = QStringLiteral("[singbox] ") + text;
    qCDebug(lcCore).noquote() << control;
    Q_EMIT logs->debugLine(control);
}

// Finds the first inbound of type "mixed" and returns its address and port. Missing or malformed
// JSON, no such inbound, or one without a numeric port all give nullopt. The port is not checked
// against the valid range here.
std::optional<MixedInbound> extractMixedInbound(const std::optional<QString> &configJson)
{
    if (!configJson || configJson->trimmed().isEmpty())
        return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(configJson->toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue inbounds = doc.object().value(QStringLiteral("inbounds"));
    if (!inbounds.isArray())
        return std::nullopt;
    for (const QJsonValue &v : inbounds.toArray()) {
        if (!v.isObject() || v.toObject().value(QStringLiteral("type")) != QLatin1String("mixed"))
            continue;
        const QJsonObject inbound = v.toObject();
        const QJsonValue port = inbound.value(QStringLiteral("listen_port"));
        if (!port.isDouble())
            return std::nullopt; // absent or not a number: later mixed inbounds do not count
        // A fraction is cut; a number far out of range stays this inbound's port as an invalid
        // one, so that start() refuses it instead of quietly using the default.
        const double d = port.toDouble();
        // Within 1e15 the conversion to qint64 is well defined. So 8080.7 gives 8080, 70000 stays
        // 70000, and 1e20 becomes -1.
        const bool fits = std::isfinite(d) && std::abs(d) <= 1e15;
        const QJsonValue listen = inbound.value(QStringLiteral("listen"));
        return MixedInbound{listen.isString() ? listen.toString() : QString(),
                            fits ? qint64(std::trunc(d)) : qint64(-1)};
    }
    return std::nullopt;
}

// Has three outcomes: the default port when the configuration names none, the port itself when it
// is valid, and -1 when one is named but out of range, such as 70000.
int Tunlink::extractMixedPort(const std::optional<QString> &configJson)
{
    const auto inbound = extractMixedInbound(configJson);
    if (!inbound)
        return defaultMixedPort;
    // A port outside 1..65535 is kept out of int range checks here; start() refuses it.
    return validPort(inbound->port) ? int(inbound->port) : -1;
}

// Returns an error only when the configuration cannot be written. The other failures are reported
// through the logs and return false; true means the core was still running after the wait.
QCoro::Task<std::expected<bool, QString>> Tunlink::start(QVariantMap options)
{
    // Keep the platform alive for the whole run even if a test swaps it meanwhile.
    const TunlinkPlatform p = platform();
    const TunlinkTimings t = timings();

    // An earlier core has to go first, or the running check below could be answered by that one
    // and not by the one launched here. The proxy is skipped, as it is set again at the end.
    co_await stopDesktop(true);

    const QString folder = p.core->applicationFolder();
    QDir().mkpath(folder);
    debug(QStringLiteral("[Tunlink] stateDir: ") + folder);

    const QVariant configValue = options.value(QStringLiteral("configJson"));
    // A value of any other type counts as no configuration and is not converted.
    const QString configJson = configValue.typeId() == QMetaType::QString ? configValue.toString() : QString();
    if (configJson.trimmed().isEmpty()) {
        debug(QStringLiteral("[Tunlink] ERROR: No configJson and no URL provided"));
        co_return false;
    }

    // The port goes into a command and the proxy settings, so it must be a real port before
    // anything starts.
    const int port = extractMixedPort(configJson);
    if (!validPort(port)) {
        // extractMixedPort has reduced the bad port to -1, so the inbound is read again to show
        // the number that was written, for example 70000.
        const auto inbound = extractMixedInbound(configJson);
        const QString shown = inbound ? QString::number(inbound->port) : QStringLiteral("?");
        debug(QStringLiteral("[Tunlink] ERROR: mixed inbound port out of range: ") + shown);
        publishProcessLog(QStringLiteral("ERROR invalid mixed inbound listen_port ") + shown);
        co_return false;
    }

    // The file must be complete before the launch, since the core is given only its path.
    const QString configPath = p.core->configFilePath();
    if (auto written = writeConfig(configPath, configJson); !written)
        co_return std::unexpected(written.error());
    debug(QStringLiteral("[Tunlink] Config written to: %1 (%2 bytes)").arg(configPath).arg(configJson.size()));

    const QString exe = p.core->coreExecutable();
    const QStringList args{QStringLiteral("run"), QStringLiteral("-D"), folder, QStringLiteral("-c"), configPath};
    debug(QStringLiteral("[Tunlink] Starting: ") + exe + QLatin1Char(' ') + args.join(QLatin1Char(' ')));

    // The process runner keeps the core's output coming after this Tunlink is gone (it outlives it
    // in the platform); the sinks reach only a log stream that still exists.
    const QPointer<TunlinkLogStream> logs(&m_logs);
    const auto sink = [logs](const QString &l) { publishLine(logs.data(), l); };
    const auto launched = co_await p.core->launch(args, sink, sink);
    // A failed launch is logged but does not end the run; the running check below gives the
    // verdict.
    if (!launched) {
        debug(QStringLiteral("[Tunlink] Failed to start singbox: ") + launched.error().message);
        publishProcessLog(QStringLiteral("FATAL could not exec ") + exe + QStringLiteral(": ") +
                          launched.error().message);
    }

    // A core that rejects its configuration starts and then exits, so it gets some time before it
    // is asked whether it is running.
    co_await QCoro::sleepFor(t.aliveCheck);
    const bool running = co_await p.core->isRunning();
    debug(QStringLiteral("[Tunlink] singbox process running: ") +
          (running ? QStringLiteral("true") : QStringLiteral("false")));
    if (!running) {
        debug(QStringLiteral("[Tunlink] ERROR: singbox failed to start. Possible causes: ") + kStartFailureCauses +
              QStringLiteral(". Binary path: ") + exe);
        publishProcessLog(QStringLiteral("ERROR sing-box is not running after start. Possible causes: ") +
                          kStartFailureCauses + QStringLiteral(". Binary: ") + exe);
        co_return false;
    }
    // Done last, so that programs are not sent to a port before the core is known to be running. A
    // failure to set the proxy is only logged, and start() still returns true.
    co_await setSystemProxy(port);
    co_return true;
}

QCoro::Task<bool> Tunlink::stop()
{
    co_return co_await stopDesktop(false);
}

// With skipProxyClear the system proxy and the DNS cache are left alone, which is what start()
// needs before a new run. Returns false only when the core could not be told to stop or be killed.
QCoro::Task<bool> Tunlink::stopDesktop(bool skipProxyClear)
{
    const TunlinkPlatform p = platform();
    const TunlinkTimings t = timings();
    // The proxy is taken back before the core ends; the other way round, programs would for a
    // while be sent to a port where nothing answers.
    if (!skipProxyClear)
        co_await clearSystemProxy();
    const auto stopped = co_await stopCore();
    if (!stopped) {
        // The proxy is cleared once more, in case the first attempt did not succeed.
        if (!skipProxyClear)
            co_await clearSystemProxy();
        debug(QStringLiteral("stop exception:") + stopped.error());
        co_return false;
    }
    if (!skipProxyClear)
        (void)co_await p.core->flushDns(); // best effort
    co_await QCoro::sleepFor(t.stopSettle);
    co_return true;
}

// Asks the core to end, waits, and kills it only if it is still running. The adapter cleanup
// follows a kill alone, as a core that ended by itself is not cleaned up after.
QCoro::Task<std::expected<void, QString>> Tunlink::stopCore()
{
    const TunlinkPlatform p = platform();
    const TunlinkTimings t = timings();
    if (auto r = co_await p.core->requestStop(); !r)
        co_return std::unexpected(r.error().message);
    co_await QCoro::sleepFor(t.politeStopWait);
    if (co_await p.core->isRunning()) {
        debug(QStringLiteral("[Tunlink] sing-box still running, force killing..."));
        if (auto r = co_await p.core->forceStop(); !r)
            co_return std::unexpected(r.error().message);
        co_await QCoro::sleepFor(t.forceStopWait);
        co_await cleanupNetwork();
    } else {
        debug(QStringLiteral("[Tunlink] sing-box stopped gracefully"));
    }
    co_return {};
}

// A failure here is logged and not passed on, so it does not turn a stop that worked into a failed
// one.
QCoro::Task<void> Tunlink::cleanupNetwork()
{
    const TunlinkPlatform p = platform();
    const auto r = co_await p.core->cleanupAdapters();
    if (r)
        debug(QStringLiteral("[Tunlink] Windows TUN cleanup + DNS flush completed"));
    else
        debug(QStringLiteral("[Tunlink] Network cleanup failed (non-fatal): ") + r.error().message);
}

QCoro::Task<void> Tunlink::setSystemProxy(int port)
{
    const TunlinkPlatform p = platform();
    // Remembered before the call and kept even if the call fails, so that a proxy that was set
    // only in part is still recognised as ours.
    m_lastProxyPort = port;
    const auto r = co_await p.proxy->set(proxyHost, port, proxyBypass);
    if (r)
        debug(QStringLiteral("[Tunlink] Windows system proxy set to %1:%2").arg(proxyHost).arg(port));
    else
        debug(QStringLiteral("[Tunlink] Failed to set system proxy: ") + r.error().message);
}

// knownOurs skips the ownership test for a caller that has just made it. The outcome is only
// logged; callers cannot tell whether the proxy was cleared.
QCoro::Task<void> Tunlink::clearSystemProxy(bool knownOurs)
{
    const TunlinkPlatform p = platform();
    // Whatever ends the connection (sign-out after a failed attempt, quit, a dead core, an update),
    // a proxy another program set is theirs: only one that points at our core is cleared. When the
    // record cannot be read, only a proxy this run set itself is taken back.
    if (!knownOurs) {
        const auto server = co_await p.proxy->readServer();
        // With a readable record its address decides; without one, a remembered port is enough to
        // go on.
        if (server ? !isOwnProxyServer(*server, p) : m_lastProxyPort == 0) {
            debug(QStringLiteral("[Tunlink] System proxy is not ours, left alone"));
            co_return;
        }
    }
    // Both an error and a clear that could not be verified lead to the second attempt; a verified
    // one returns at once.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const auto r = co_await p.proxy->clearOnce();
        if (!r) {
            debug(QStringLiteral("[Tunlink] Failed to clear system proxy (attempt %1): %2")
                      .arg(attempt)
                      .arg(r.error().message));
        } else if (*r == SystemProxy::ClearOutcome::Cleared) {
            debug(QStringLiteral("[Tunlink] Windows system proxy cleared (attempt %1)").arg(attempt));
            co_return;
        } else {
            debug(QStringLiteral("[Tunlink] Proxy clear verification failed, attempt %1").arg(attempt));
        }
    }
    debug(QStringLiteral("[Tunlink] WARNING: Could not verify proxy was cleared"));
}

// Tells whether the core process is alive; it does not test that traffic gets through.
QCoro::Task<bool> Tunlink::isConnected()
{
    const TunlinkPlatform p = platform();
    co_return co_await p.core->isRunning();
}

QCoro::Task<bool> Tunlink::isTunnelDown()
{
    co_return !(co_await isConnected());
}

QCoro::Task<bool> Tunlink::getVPNPermission()
{
    co_return true;
}

QCoro::Task<QList<std::optional<int>>> Tunlink::tcpPingBatch(QList<PingTarget> targets)
{
    co_return co_await TcpPing::pingAll(std::move(targets), timings().probes);
}

// Compares the system's proxy address with the ports our core may have used: the one from this run
// and the one in the configuration on disk. The match is exact, host and port, so with port 7890
// only the text "proxyHost:7890", with the real host in it, counts as ours.
bool Tunlink::isOwnProxyServer(const QString &server, const TunlinkPlatform &p)
{
    QList<int> ports{m_lastProxyPort};
    // A run that ended without stopping left its configuration behind; its port is the one its
    // proxy points at.
    QFile config(p.core ? p.core->configFilePath() : QString());
    // A file of more than 64 MiB is not read into memory. A missing file has size 0 but fails to
    // open, so both cases fall back to the default port.
    if (config.size() <= 64 * 1024 * 1024 && config.open(QIODevice::ReadOnly))
        ports << extractMixedPort(QString::fromUtf8(config.readAll()));
    else
        ports << defaultMixedPort;
    const QString text = server.trimmed();
    for (int port : ports) {
        // Drops a remembered port that was never set and the -1 of an invalid configuration before
        // they are compared.
        if (validPort(port) && text == QStringLiteral("%1:%2").arg(proxyHost).arg(port))
            return true;
    }
    return false;
}

// Returns true when the file is gone, also if it was never there. Once it is deleted,
// isOwnProxyServer can recognise a proxy left by an earlier run only by the default port, so such
// a proxy has to be cleared before this is called.
QCoro::Task<bool> Tunlink::removeConfig()
{
    const TunlinkPlatform p = platform();
    // A running core keeps its configuration.
    if (!p.core || co_await p.core->isRunning())
        co_return false;
    const QString path = p.core->configFilePath();
    if (!QFile::exists(path))
        co_return true;
    if (!QFile::remove(path)) {
        debug(QStringLiteral("[Tunlink] Could not delete ") + path);
        co_return false;
    }
    debug(QStringLiteral("[Tunlink] Config removed: ") + path);
    co_return true;
}

// Removes a proxy left behind by a run that ended without stopping. Does nothing while a core is
// running, since the proxy is then in use.
QCoro::Task<void> Tunlink::ensureProxyCleared()
{
    const TunlinkPlatform p = platform();
    if (co_await p.core->isRunning())
        co_return;
    const auto enabled = co_await p.proxy->readEnabled();
    if (!enabled) {
        debug(QStringLiteral("[Tunlink] ensureProxyCleared check failed: ") + enabled.error().message);
        co_return;
    }
    // Only the text "1" counts as switched on.
    if (enabled->trimmed() != QLatin1String("1"))
        co_return;
    // A proxy somebody else set (a company proxy, say) is theirs: only ours is cleared.
    const auto server = co_await p.proxy->readServer();
    // Stricter than clearSystemProxy: if the address cannot be read, the proxy stays, whatever
    // port is remembered.
    if (!server || !isOwnProxyServer(*server, p)) {
        debug(QStringLiteral("[Tunlink] System proxy is not ours, left alone"));
        co_return;
    }
    debug(QStringLiteral("[Tunlink] Stale proxy detected on startup, clearing..."));
    // Ownership was settled just above, so the test is not repeated.
    co_await clearSystemProxy(true);
    (void)co_await p.core->flushDns();
}
