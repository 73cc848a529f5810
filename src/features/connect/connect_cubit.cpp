/*
 * Runs the life of a VPN connection: chooses a node, loads the configuration, starts the core,
 * tells it the node and mode over its HTTP API, and later stops it. The status in the published
 * state decides which operations may begin, and emitState() carries their results to views. The
 * operations are coroutines, so the world may change during a wait: m_connectGen outdates
 * connection attempts, m_hotSwapGen outdates node and mode switches, and a QPointer reveals a
 * destroyed controller. Starting and stopping the core take turns in m_coreQueue. Reconciliation
 * compares the published state with the core that really runs and corrects the state.
 */
#include "features/connect/connect_cubit.h"

#include "base/logging.h"
#include "core/analytics/analytics_service.h"
#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/network/clash_api_client.h"
#include "core/network/tcp_probe.h"
#include "core/utils/guarded_task.h"
#include "features/connect/vpn_config_loader.h"
#include "features/connect/vpn_tunnel.h"
#include "features/node/node_repository.h"
#include "features/node/node_storage.h"

#include <QCoroTimer>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

#include <exception>
#include <stdexcept>

namespace {
const QString kDash = QString(QChar(0x2014));
const QString kArrow = QString(QChar(0x2192));

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString swapFailureMessage(const QString &outbound, const std::optional<ClashApiResult> &result)
{
    // A missing result or a negative status means that no HTTP answer came, so the text suggests
    // waiting. Any other status is the core's own refusal and is shown, for instance as "HTTP
    // 404".
    if (!result || result->statusCode < 0)
        return QStringLiteral(
                   "Clash API is not answering yet %1 the tunnel may still be starting. Try again in a moment.")
            .arg(kDash);
    // The values go in through one arg() call, so a "%2" inside a tag is left as it is; chained
    // calls would replace it.
    return QStringLiteral(
               "Clash API rejected outbound %1 (HTTP %2). Open Diagnostics %3 Proxies to see the actual tags.")
        .arg(quoted(outbound), QString::number(result->statusCode), kArrow);
}

QString modeFailureMessage(const QString &mode, const ClashApiResult &result)
{
    if (result.statusCode < 0)
        return QStringLiteral("Clash API is not answering yet %1 routing mode %2 was not applied and traffic still "
                              "follows the previous mode. Try again in a moment.")
            .arg(kDash, quoted(mode));
    return QStringLiteral("Core rejected routing mode %1 (HTTP %2) %3 traffic may still follow the previous mode. "
                          "Check Diagnostics %4 console (PATCH /configs).")
        .arg(quoted(mode), QString::number(result.statusCode), kDash, kArrow);
}

// The text form of whatever ended a connection attempt.
QString textOf(std::exception_ptr error)
{
    // The type of a stored exception shows only when it is thrown again. `error` must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const HttpError &e) {
        return e.message;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QString compactJson(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
} // namespace

ConnectCubit::ConnectCubit(VpnConfigLoader &configLoader, ClashApiClient &clashApi, NodeRepository &nodeRepository,
                           NodeStorage &nodeStorage, RoutingCountryReader routingCountry, AnalyticsService &analytics,
                           PremiumReader isPremium, FreeSecondsReader freeSeconds, Options options, QObject *parent)
    : QObject(parent), m_configLoader(configLoader), m_clashApi(clashApi), m_nodeRepository(nodeRepository),
      m_nodeStorage(nodeStorage),
      m_routingCountry(routingCountry ? std::move(routingCountry)
                                      : RoutingCountryReader([] { return std::optional<QString>(); })),
      m_analytics(analytics), m_isPremium(isPremium ? std::move(isPremium) : PremiumReader([] { return false; })),
      m_freeSeconds(freeSeconds ? std::move(freeSeconds) : FreeSecondsReader([] { return std::optional<qint64>(); })),
      m_clock(options.clock ? options.clock : &Clock::system()),
      m_postStartHook(options.postStartHook ? std::move(options.postStartHook)
                                            : std::function<bool()>([] { return false; })),
      m_timings(options.timings), m_tunnel(std::move(options.tunnel)),
      m_measureLatencies(std::move(options.measureLatencies)),
      m_state(ConnectState::initial(nodeStorage.readSelected(), nodeStorage.readProxyMode())), m_coreQueue(this)
{
    Q_ASSERT_X(m_tunnel, "ConnectCubit", "no tunnel given");
    if (!m_measureLatencies)
        m_measureLatencies = [this](QList<VpnNode> nodes) { return defaultMeasureLatencies(std::move(nodes)); };
}

ConnectCubit::~ConnectCubit() = default;

ConnectCubit *ConnectCubit::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<ConnectCubit>();
}

void ConnectCubit::emitState(ConnectState s)
{
    // Directly connected handlers run inside this call and may start other operations, so code
    // that continues after it should read state() again rather than rely on an earlier copy.
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QList<VpnNode> ConnectCubit::nodesForTier(const QList<VpnNode> &nodes, bool isPremium)
{
    if (isPremium)
        return nodes;
    QList<VpnNode> out;
    for (const VpnNode &n : nodes) {
        // A node that does not say whether it is premium counts as free.
        if (n.isPremium != true)
            out.append(n);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Connecting

QCoro::Task<> ConnectCubit::toggleAsync()
{
    // While a disconnect runs the toggle does nothing, and from Error it tries again.
    switch (state().status) {
    case ConnectStatus::Connecting:
        co_await cancelConnect();
        break;
    case ConnectStatus::Connected:
        co_await disconnect();
        break;
    case ConnectStatus::Disconnecting:
        break;
    case ConnectStatus::Disconnected:
    case ConnectStatus::Error:
        co_await connect();
        break;
    }
}

bool ConnectCubit::freeQuotaExhausted() const
{
    // Unknown free time does not count as used up: no value gives false, 0 or less gives true.
    const std::optional<qint64> left = m_freeSeconds();
    return left && *left <= 0;
}

void ConnectCubit::emitQuotaExpired()
{
    // The first publication makes the second a change, so the error is reported again even when
    // the state already carried it.
    emitState(state().copyWith({.status = ConnectStatus::Disconnected}));
    emitState(state().copyWith({.status = ConnectStatus::Disconnected, .connectError = ConnectError::QuotaExpired}));
}

QCoro::Task<> ConnectCubit::connect()
{
    if (state().status == ConnectStatus::Connecting || state().status == ConnectStatus::Connected)
        co_return;
    // Each attempt remembers its number. cancelConnect() and endAttemptAndStopCore() raise the
    // counter, and so does a later attempt, so this one finds itself stale after its next wait and
    // leaves without publishing. A plain flag could not tell an old attempt from a new one.
    const quint64 attempt = ++m_connectGen;
    const auto stale = [this, attempt] { return m_connectGen != attempt; };
    ++m_attemptsRunning;
    // Lowers the count on every way out, exceptions included. Stale attempts are counted until
    // they have really returned, which is what idleAndDown() and endAttemptAndStopCore() depend
    // on.
    struct AttemptMark {
        QPointer<ConnectCubit> owner;
        ~AttemptMark()
        {
            if (owner)
                --owner->m_attemptsRunning;
        }
    } mark{this};

    // Checked against the local figure first, so a free user with no time left does not pass
    // through Connecting.
    if (!m_isPremium() && freeQuotaExhausted()) {
        emitQuotaExpired();
        co_return;
    }
    emitState(state().copyWith({.status = ConnectStatus::Connecting}));

    if (!m_isPremium()) {
        const auto quota = co_await m_nodeRepository.getFreeQuota();
        if (stale())
            co_return;
        // An answer without remaining seconds counts as 0 and ends the attempt, while no answer at
        // all lets it go on. An account the server calls premium passes even if the local reader
        // disagrees.
        if (quota && quota->isPremium != true && quota->remainingSeconds.value_or(0) < 1) {
            emitQuotaExpired();
            co_return;
        }
    }

    std::optional<VpnNode> node = state().selectedNode;
    // A new choice is made in smart mode, without a selection, or when the selected node is
    // premium and the user no longer is.
    if (state().smartMode || !node || (node->isPremium == true && !m_isPremium())) {
        node = co_await resolveSmartNode();
        if (stale())
            co_return;
        if (!node) {
            emitState(
                state().copyWith({.status = ConnectStatus::Error, .connectError = ConnectError::NoNodesAvailable}));
            co_return;
        }
        // Published before the core starts, because applyMode() takes the node from the state and
        // not from this coroutine.
        emitState(state().copyWith({.selectedNode = node}));
    }

    std::exception_ptr failure;
    try {
        const bool permitted = co_await m_tunnel->getVPNPermission();
        if (stale())
            co_return;
        if (!permitted) {
            emitState(
                state().copyWith({.status = ConnectStatus::Error, .connectError = ConnectError::PermissionDenied}));
            co_return;
        }

        const auto loaded = co_await m_configLoader.loadConfigJson(m_routingCountry());
        if (stale())
            co_return;
        // Thrown so that a configuration failure takes the same path as other errors: logged,
        // reported to analytics and published as Error with its text.
        if (!loaded)
            throw std::runtime_error(loaded.error().message.toStdString());
        const QString config = *loaded;

        QVariantMap options;
        options.insert(QStringLiteral("configJson"), config);
        if (node->flag)
            options.insert(QStringLiteral("flag"), *node->flag);
        options.insert(QStringLiteral("nodeName"), node->name);
        options.insert(QStringLiteral("mode"), enumName(state().proxyMode));

        bool started = false;
        {
            // Start, and stop again when the attempt went stale meanwhile, in one turn of the core
            // queue: a later attempt's start waits behind us, so we can never stop its core.
            auto turn = co_await m_coreQueue.acquire();
            // The turn may have come only after a long start or stop, and the attempt may have
            // been cancelled in the meantime.
            if (stale())
                co_return;
            const auto outcome = co_await m_tunnel->start(options);
            if (!outcome) {
                // The configuration file could not be written: nothing was started.
                if (stale())
                    co_return;
                throw std::runtime_error(outcome.error().toStdString());
            }
            // An error from start() has a text and was thrown above; a plain false has none and
            // becomes StartFailed below.
            started = *outcome;
            if (stale()) {
                if (started) {
                    // A failure to stop is dropped, since a stale attempt may not publish
                    // anything.
                    try {
                        co_await m_tunnel->stop();
                    } catch (...) {
                    }
                }
                co_return;
            }
        }

        if (!started) {
            m_analytics.logVpnConnectFailed(QStringLiteral("start_failed"), true);
            emitState(state().copyWith({.status = ConnectStatus::Error, .connectError = ConnectError::StartFailed}));
            co_return;
        }

        m_postStartHook();
        // The stale test is passed along so that the wait for the API can end early when the
        // attempt is cancelled.
        co_await m_clashApi.waitForReady(stale);
        if (stale())
            co_return;
        // Silent, and with the result ignored: a core that refuses the node or mode still counts
        // as connected and shows no message here.
        co_await applyMode(stale, true);
        if (stale())
            co_return;
        // A new connection replaces a start time left over from an earlier one.
        const QDateTime at = co_await resolveConnectedAt(true);
        if (stale())
            co_return;

        m_analytics.logVpnConnectSuccess(node->id, node->name);
        emitState(state().copyWith({.status = ConnectStatus::Connected, .connectedAt = at}));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }

    // The failure of an outdated attempt must not overwrite what a later operation has published.
    if (stale())
        co_return;
    const QString text = textOf(failure);
    qCWarning(lcVpn) << "connect failed:" << text;
    m_analytics.logVpnConnectFailed(text);
    emitState(state().copyWith({.status = ConnectStatus::Error, .errorMessage = text}));
}

QCoro::Task<QDateTime> ConnectCubit::resolveConnectedAt(bool fresh)
{
    // For a core found already running, the stored time keeps the connection's real start. Without
    // one, the present moment is saved and used.
    if (!fresh) {
        if (auto stored = m_nodeStorage.readConnectedAt())
            co_return *stored;
    }
    const QDateTime now = m_clock->now().toLocalTime();
    m_nodeStorage.saveConnectedAt(now);
    co_return now;
}

QCoro::Task<std::optional<VpnNode>> ConnectCubit::resolveSmartNode()
{
    QPointer<ConnectCubit> self(this);
    const auto fetched = co_await m_nodeRepository.fetchNodes();
    if (!self || !fetched)
        co_return std::nullopt;
    const QList<VpnNode> allowed = nodesForTier(*fetched, m_isPremium());
    if (allowed.isEmpty())
        co_return std::nullopt;

    // Cached latencies are the base, so a node still has a value to compare when the fresh
    // measurement returns nothing for it.
    NodeLatencyMap latencies;
    if (auto cache = m_nodeStorage.readNodeCache())
        latencies = cache->pings;
    const NodeLatencyMap fresh = co_await m_measureLatencies(allowed);
    if (!self)
        co_return std::nullopt;
    // Fresh entries win even when empty: a node that did not answer this time loses its cached
    // value and cannot be chosen on the strength of it.
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
        latencies.insert(it.key(), it.value());

    // Starts with the first allowed node, so there is a result even if nothing was measured. A
    // measured node beats an unmeasured one, and a tie keeps the earlier: with A unmeasured, B 80,
    // C 80 and D 60, the choice moves from A to B, stays there at C and ends at D.
    VpnNode best = allowed.first();
    std::optional<int> bestLatency = latencies.value(best.id);
    for (const VpnNode &n : allowed) {
        const std::optional<int> l = latencies.value(n.id);
        if (!l)
            continue;
        if (bestLatency && !(*l < *bestLatency))
            continue;
        best = n;
        bestLatency = l;
    }
    co_return best;
}

QCoro::Task<NodeLatencyMap> ConnectCubit::defaultMeasureLatencies(QList<VpnNode> nodes)
{
    QList<PingTarget> targets;
    // Filled in step with the targets: nodes whose address cannot be resolved are in neither list,
    // so result i belongs to ids[i].
    QStringList ids;
    for (const VpnNode &n : nodes) {
        if (auto t = resolvePingTarget(n.address, n.port)) {
            targets.append(*t);
            ids.append(n.id);
        }
    }
    if (targets.isEmpty())
        co_return NodeLatencyMap{};

    QList<std::optional<int>> results;
    // With the VPN up, a single batch with a time limit goes through the tunnel; otherwise the
    // targets are pinged in chunks.
    if (state().status == ConnectStatus::Connected) {
        auto batch = co_await awaitWithin(m_tunnel->tcpPingBatch(targets), m_timings.batchProbeLimit);
        if (!batch)
            co_return NodeLatencyMap{};
        results = *batch;
    } else {
        // At least 1, since a step of 0 would keep the loop from advancing. With 25 targets and a
        // chunk of 10 the rounds hold 10, 10 and 5.
        const int chunk = qMax(1, m_timings.probeChunk);
        for (qsizetype i = 0; i < targets.size(); i += chunk) {
            try {
                results += co_await m_tunnel->pingAll(targets.mid(i, chunk));
            } catch (...) {
                co_return NodeLatencyMap{};
            }
        }
    }
    // With a different number of results, latencies could be credited to the wrong nodes, so none
    // are used.
    if (results.size() != ids.size())
        co_return NodeLatencyMap{};
    NodeLatencyMap out;
    for (qsizetype i = 0; i < ids.size(); ++i)
        out.insert(ids[i], results[i]);
    co_return out;
}

QCoro::Task<bool> ConnectCubit::applyMode(std::function<bool()> cancelled, bool silent)
{
    // Works in two steps: the outbound is selected with retries, then the routing mode is set
    // once. The return value tells only whether the outbound was accepted; a refused mode still
    // gives true. `cancelled` is asked before each selection attempt, and `silent` holds back both
    // error messages.
    QPointer<ConnectCubit> self(this);
    std::optional<ClashApiResult> last;
    QString outbound;
    bool accepted = false;
    // At least one attempt is made even if the setting is 0 or negative.
    const int attempts = qMax(1, m_timings.selectAttempts);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (!self || cancelled())
            co_return false;
        // Read anew on each attempt, because the user may choose another node or mode while a
        // retry is pending.
        const ProxyMode mode = state().proxyMode;
        const std::optional<VpnNode> node = state().selectedNode;
        QString group;
        // Direct mode needs no node: it picks "direct" in the group "proxy". Global mode picks the
        // node in "GLOBAL", other modes in "proxy". A node with the id n1 in global mode gives PUT
        // /proxies/GLOBAL with {"name":"n1"}.
        if (mode == ProxyMode::Direct) {
            outbound = QStringLiteral("direct");
            group = QStringLiteral("proxy");
        } else {
            if (!node)
                co_return false;
            outbound = node->id;
            group = mode == ProxyMode::Global ? QStringLiteral("GLOBAL") : QStringLiteral("proxy");
        }
        QJsonObject body;
        body.insert(QStringLiteral("name"), outbound);
        const QString bodyText = compactJson(body);
        const QString path = QStringLiteral("/proxies/") + group;
        last = co_await m_clashApi.request(QStringLiteral("PUT"), path, bodyText);
        if (!self)
            co_return false;
        if (last->isAccepted()) {
            accepted = true;
            break;
        }
        if (attempt < attempts)
            co_await QCoro::sleepFor(m_timings.selectRetry);
    }
    if (!accepted) {
        // A cancelled call keeps quiet, as its failure concerns a choice that no longer holds.
        if (self && !cancelled() && !silent)
            emitState(state().copyWith({.errorMessage = swapFailureMessage(outbound, last)}));
        co_return false;
    }

    // The mode follows the outbound, so that when the core changes over, the group it then uses
    // already points at the chosen node.
    const QString modeName = enumName(state().proxyMode);
    const ClashApiResult modeResult = co_await m_clashApi.setMode(modeName);
    if (!self)
        co_return true;
    if (!modeResult.isAccepted() && !silent)
        emitState(state().copyWith({.errorMessage = modeFailureMessage(modeName, modeResult)}));
    // Open connections stay on the outbound they began with; closing them makes programs reconnect
    // through the new one.
    co_await flushConnections();
    co_return true;
}

// ---------------------------------------------------------------------------------------------
// Leaving a connection

QCoro::Task<> ConnectCubit::stopCore()
{
    // The turn is held until the stop has finished, so a start queued behind it cannot overlap,
    // and a start already running is waited for.
    auto turn = co_await m_coreQueue.acquire();
    co_await m_tunnel->stop();
}

QCoro::Task<> ConnectCubit::cancelConnect()
{
    if (state().status != ConnectStatus::Connecting)
        co_return;
    // Raised before the stop is queued. An attempt that is inside its start then notices on return
    // and stops its own core, and the stop requested here follows in the next turn.
    ++m_connectGen;
    emitState(state().copyWith({.status = ConnectStatus::Disconnecting}));
    QPointer<ConnectCubit> self(this);
    bool stopped = true;
    try {
        co_await stopCore();
    } catch (...) {
        stopped = false;
    }
    if (!self)
        co_return;
    // Waiting makes sense only after a stop that went through. In both cases the state returns to
    // Disconnected, so a cancelled attempt does not end as an error.
    if (stopped) {
        try {
            co_await waitForDisconnected();
        } catch (...) {
        }
        if (!self)
            co_return;
    }
    clearConnectedAt();
    emitState(state().copyWith({.status = ConnectStatus::Disconnected, .clearConnectedAt = true}));
}

QCoro::Task<> ConnectCubit::disconnect()
{
    co_await disconnectWith(DisconnectKind::User);
}

QCoro::Task<> ConnectCubit::disconnectForQuotaExpiry()
{
    co_await disconnectWith(DisconnectKind::QuotaExpiry);
}

QCoro::Task<> ConnectCubit::disconnectForMembershipExpiry()
{
    co_await disconnectWith(DisconnectKind::MembershipExpiry);
}

QCoro::Task<> ConnectCubit::disconnectWith(DisconnectKind kind)
{
    // Anything but Connected is ignored; a running attempt is ended by cancelConnect() instead.
    if (state().status != ConnectStatus::Connected)
        co_return;
    emitState(state().copyWith({.status = ConnectStatus::Disconnecting}));
    std::exception_ptr failure;
    try {
        // Done while the core's API can still answer, which it no longer does after the stop.
        co_await flushConnections();
        co_await stopCore();
        co_await waitForDisconnected();
        clearConnectedAt();
        std::optional<ConnectError> error;
        if (kind == DisconnectKind::QuotaExpiry)
            error = ConnectError::QuotaExpired;
        else if (kind == DisconnectKind::MembershipExpiry)
            error = ConnectError::MembershipExpired;
        emitState(
            state().copyWith({.status = ConnectStatus::Disconnected, .connectError = error, .clearConnectedAt = true}));
        if (kind == DisconnectKind::User)
            m_analytics.logVpnDisconnect(QStringLiteral("user"));
        else if (kind == DisconnectKind::QuotaExpiry)
            m_analytics.logVpnDisconnect(QStringLiteral("quota_expired"));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The stored start time survives if stopping failed. Should the core still be running, a later
    // reconciliation can show Connected again with that time.
    const QString text = textOf(failure);
    qCWarning(lcVpn) << "disconnect failed:" << text;
    emitState(state().copyWith({.status = ConnectStatus::Error, .errorMessage = text}));
}

QCoro::Task<> ConnectCubit::waitForDisconnected()
{
    // Returns in the same way when the tunnel is down, when the limit has passed and when the
    // tunnel cannot be asked, so callers must not take the return as proof that it is down.
    QPointer<ConnectCubit> self(this);
    const QDateTime deadline = m_clock->now().addMSecs(m_timings.disconnectDeadline.count());
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        // Both clocks bound the wait: the injected one for tests that move time, the steady one
        // so a clock that stands still can never hold a disconnect forever.
        if (m_clock->now() >= deadline || std::chrono::steady_clock::now() - started >= m_timings.disconnectDeadline)
            co_return;
        bool down = false;
        try {
            down = co_await m_tunnel->isTunnelDown();
        } catch (...) {
            co_return;
        }
        if (down || !self)
            co_return;
        co_await QCoro::sleepFor(m_timings.pollInterval);
        if (!self)
            co_return;
    }
}

QCoro::Task<> ConnectCubit::flushConnections()
{
    // Failures are swallowed because this is only a courtesy: a core that does not answer must not
    // hold up a disconnect or a mode switch.
    try {
        co_await m_clashApi.closeAllConnections();
    } catch (...) {
    }
}

void ConnectCubit::clearConnectedAt()
{
    m_nodeStorage.clearConnectedAt();
}

bool ConnectCubit::idleAndDown() const
{
    // The status alone is not enough: a cancelled attempt may still be winding down, or a stop may
    // still be queued, while Disconnected is already shown. Error does not count as down, since a
    // core may have been left running.
    return state().status == ConnectStatus::Disconnected && m_coreQueue.idle() && m_attemptsRunning == 0;
}

QCoro::Task<> ConnectCubit::endAttemptAndStopCore()
{
    QPointer<ConnectCubit> self(this);
    // A running attempt goes stale and publishes nothing more; a core it already started is
    // stopped by its own turn of the core queue or by ours, which comes after it.
    ++m_connectGen;
    // Gives up a node or mode switch in progress too, so it does not keep calling the API of a
    // core that is being stopped.
    ++m_hotSwapGen;
    try {
        co_await flushConnections();
        if (!self)
            co_return;
        co_await stopCore();
    } catch (...) {
    }
    // The attempt ends at its next step; waiting for it keeps its late answers from overlapping
    // whatever the caller does next. Bounded, since that step may be a slow request.
    const auto started = std::chrono::steady_clock::now();
    while (self && m_attemptsRunning > 0 && std::chrono::steady_clock::now() - started < m_timings.disconnectDeadline)
        co_await QCoro::sleepFor(m_timings.pollInterval);
}

QCoro::Task<> ConnectCubit::disconnectForQuit()
{
    // Nothing is published on this path, so views keep the last state while the application
    // closes.
    if (idleAndDown())
        co_return;
    co_await endAttemptAndStopCore();
}

QCoro::Task<> ConnectCubit::reset()
{
    QPointer<ConnectCubit> self(this);
    if (!idleAndDown()) {
        // Comes before the stores are emptied; an attempt still under way could otherwise write
        // its start time back afterwards.
        co_await endAttemptAndStopCore();
        if (!self)
            co_return;
        clearConnectedAt();
    }
    m_configLoader.clearCache();
    m_nodeStorage.clearSelected();
    m_nodeStorage.clearProxyMode();
    m_nodeStorage.clearNodeCache();
    emitState(ConnectState::reset());
    // The core's configuration on disk holds this user's node credentials. Taken in its turn of
    // the core queue, so it never goes from under a core that is starting.
    try {
        auto turn = co_await m_coreQueue.acquire();
        co_await m_tunnel->removeConfig();
    } catch (const std::exception &e) {
        qCWarning(lcVpn) << "the core configuration could not be removed:" << e.what();
    }
}

QCoro::Task<> ConnectCubit::reloadAndReconnect()
{
    // Cleared even when not connected, so the next connection loads a new configuration in any
    // case.
    m_configLoader.clearCache();
    if (state().status != ConnectStatus::Connected)
        co_return;
    co_await disconnect();
    co_await connect();
}

// ---------------------------------------------------------------------------------------------
// Choices

void ConnectCubit::selectNode(const VpnNode &node)
{
    // Choosing the same node again does nothing, except in smart mode, where it fixes the node and
    // turns smart mode off.
    if (!state().smartMode && state().selectedNode && state().selectedNode->id == node.id)
        return;
    emitState(state().copyWith({.selectedNode = node, .smartMode = false}));
    m_nodeStorage.saveSelected(node);
    // While connecting, no switch is needed: the attempt calls applyMode(), which reads the node
    // selected at that time.
    if (state().status == ConnectStatus::Connected)
        guardedTask(hotSwap(), "Switching the node");
}

QCoro::Task<> ConnectCubit::selectSmartAsync()
{
    QPointer<ConnectCubit> self(this);
    emitState(state().copyWith({.smartMode = true}));
    m_nodeStorage.clearSelected();
    // Without a connection there is nothing to measure for yet; connect() picks the node itself
    // when smart mode is on.
    if (state().status != ConnectStatus::Connected && state().status != ConnectStatus::Connecting)
        co_return;
    const std::optional<VpnNode> node = co_await resolveSmartNode();
    if (!self || !node)
        co_return;
    // If the fastest node is already selected, the core is left alone and open connections are not
    // closed.
    if (!state().selectedNode || state().selectedNode->id != node->id) {
        emitState(state().copyWith({.selectedNode = node}));
        if (state().status == ConnectStatus::Connected)
            guardedTask(hotSwap(), "Switching to the fastest node");
    }
}

QCoro::Task<> ConnectCubit::selectProxyModeAsync(ProxyMode mode)
{
    if (mode == state().proxyMode)
        co_return;
    // Published before the switch, because applyMode() reads the mode from the state.
    emitState(state().copyWith({.proxyMode = mode}));
    m_nodeStorage.saveProxyMode(enumName(mode));
    if (state().status == ConnectStatus::Connected)
        co_await hotSwap();
}

QCoro::Task<> ConnectCubit::hotSwap()
{
    QPointer<ConnectCubit> self(this);
    // Raising the number makes an earlier switch give up, so of several quick choices only the
    // last is carried through.
    const quint64 mine = ++m_hotSwapGen;
    const auto abandoned = [this, self, mine] {
        // The controller's existence is tested first, as the other two conditions read its
        // members.
        return !self || m_hotSwapGen != mine || state().status != ConnectStatus::Connected;
    };
    co_await m_clashApi.waitForReady(abandoned);
    if (abandoned())
        co_return;
    // Not silent, unlike in connect(): the user asked for this change and is told when the core
    // refuses it.
    co_await applyMode(abandoned, false);
}

// ---------------------------------------------------------------------------------------------
// Reconciliation

QCoro::Task<> ConnectCubit::syncFromSystemAsync()
{
    // The flag keeps two syncs from overlapping. During Connecting and Disconnecting the running
    // operation publishes the outcome itself.
    if (m_syncing || state().status == ConnectStatus::Connecting || state().status == ConnectStatus::Disconnecting)
        co_return;
    QPointer<ConnectCubit> self(this);
    m_syncing = true;
    std::exception_ptr failure;
    try {
        // Runs twice with a gap between: a pass that could not ask the tunnel leaves the state
        // unchanged, and the second gives it another chance.
        co_await reconcileOnce();
        // The controller may be gone by now (sign-out, shutdown): its members with it. The gap ends
        // early when it goes, so no sync is left waiting on a controller that no longer exists.
        if (self) {
            co_await sleepWhileAlive(this, m_timings.syncGap);
            if (self)
                co_await reconcileOnce();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reset before a failure is passed on; a flag left set would block later syncs.
    if (self)
        m_syncing = false;
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> ConnectCubit::checkCoreAlive()
{
    if (m_checkingCore || state().status != ConnectStatus::Connected)
        co_return;
    QPointer<ConnectCubit> self(this);
    // Remembered so that an answer about one connection is not applied to another that began
    // during the query.
    const quint64 attempt = m_connectGen;
    m_checkingCore = true;
    // Assumed to be running until the tunnel says otherwise, so a failed query does not end a
    // working connection.
    bool running = true;
    try {
        running = co_await m_tunnel->isConnected();
    } catch (...) {
    }
    if (!self)
        co_return;
    m_checkingCore = false;
    // A sync in progress does its own comparison, so this check leaves the matter to it.
    if (running || m_syncing || attempt != m_connectGen || state().status != ConnectStatus::Connected)
        co_return;
    qCWarning(lcVpn) << "the VPN core ended while connected";
    co_await reconcileOnce();
}

QCoro::Task<> ConnectCubit::reconcileOnce()
{
    // Tested again after waits, since connect or disconnect may have begun meanwhile and then has
    // charge of the state.
    const auto transient = [this] {
        return state().status == ConnectStatus::Connecting || state().status == ConnectStatus::Disconnecting;
    };
    if (transient())
        co_return;
    QPointer<ConnectCubit> self(this);
    bool running = false;
    try {
        running = co_await m_tunnel->isConnected();
    } catch (...) {
        // No answer says nothing about the core, so the published state stays as it is.
        co_return;
    }
    if (!self || transient())
        co_return;

    if (running) {
        if (state().status == ConnectStatus::Connected)
            co_return;
        // The core runs although the state does not say so, for instance after a restart of the
        // client; its node and start time are recovered before Connected is published.
        const std::optional<VpnNode> node = co_await recoverSelectedNode();
        if (!self || transient())
            co_return;
        const QDateTime at = co_await resolveConnectedAt(false);
        if (!self || transient())
            co_return;
        // No node found keeps the selected one.
        emitState(state().copyWith({.status = ConnectStatus::Connected, .selectedNode = node, .connectedAt = at}));
        // In smart mode the node was not the user's pick, so it is not stored as one.
        if (node && !state().smartMode)
            m_nodeStorage.saveSelected(*node);
        co_return;
    }

    if (state().status == ConnectStatus::Disconnected)
        co_return;
    // The core is gone (killed from outside, or crashed) while we still showed it. The system
    // proxy may still point at its dead port; left alone, the user would have no internet while
    // the client says disconnected.
    try {
        auto turn = co_await m_coreQueue.acquire();
        co_await m_tunnel->clearStaleProxy();
    } catch (...) {
    }
    // Waiting for the queue may have let a new attempt begin, and its state must not be replaced
    // by Disconnected.
    if (!self || transient())
        co_return;
    clearConnectedAt();
    emitState(state().copyWith({.status = ConnectStatus::Disconnected, .clearConnectedAt = true}));
}

QCoro::Task<std::optional<VpnNode>> ConnectCubit::recoverSelectedNode()
{
    QPointer<ConnectCubit> self(this);
    const std::optional<QString> tag = co_await m_clashApi.currentProxyTag();
    if (!self || !tag || tag->isEmpty())
        co_return std::nullopt;
    const auto nodes = co_await m_nodeRepository.fetchNodes();
    if (!self || !nodes)
        co_return std::nullopt;
    // Tags are compared with node ids because applyMode() selects nodes by id. A tag such as
    // "direct" matches no node and gives no result.
    for (const VpnNode &n : *nodes) {
        if (n.id == *tag)
            co_return n;
    }
    co_return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// For views

void ConnectCubit::toggle()
{
    guardedTask(toggleAsync(), "Connecting or disconnecting");
}

void ConnectCubit::selectSmart()
{
    guardedTask(selectSmartAsync(), "Choosing the fastest node");
}

void ConnectCubit::selectProxyMode(ProxyModeEnum::ProxyMode mode)
{
    guardedTask(selectProxyModeAsync(mode), "Switching the proxy mode");
}

void ConnectCubit::selectProxyModeByName(const QString &name)
{
    guardedTask(selectProxyModeAsync(proxyModeFromName(name)), "Switching the proxy mode");
}

void ConnectCubit::syncFromSystem()
{
    // The controller is passed as a parameter because parameters are copied into the coroutine's
    // frame, whereas captures would vanish with the temporary lambda at its first wait. Failures
    // end here without a message, since no caller waits for them.
    [](QPointer<ConnectCubit> self) -> QCoro::Task<> {
        try {
            if (self)
                co_await self->syncFromSystemAsync();
        } catch (...) {
        }
    }(this);
}
