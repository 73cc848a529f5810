/*
 * Loads the node list and measures latencies, publishing each step as a whole new NodeState
 * through emitState. Loading shows a non-empty cache first and then replaces its nodes with the
 * fetched ones. A measurement marks every node as loading, then takes one of two routes:
 * connected, a batch through the prober with the core's own delay test as fallback; otherwise,
 * direct probes in chunks. The coroutines guard themselves with a QPointer, because the object may
 * be destroyed while they wait.
 */
#include "features/node/node_cubit.h"

#include "base/logging.h"
#include "core/error/failure_helpers.h"
#include "core/language/language_manager.h"
#include "core/network/clash_api_client.h"
#include "core/network/tcp_probe.h"
#include "core/utils/async_util.h"
#include "core/utils/qml_task.h"
#include "features/node/node_repository.h"
#include "features/node/node_storage.h"

NodeCubit::NodeCubit(NodeRepository &repository, NodeStorage &storage, ClashApiClient &clashApi,
                     NodeConnection connection, LanguageManager &languages, NodeProbeTimings timings, QObject *parent)
    : QObject(parent), m_repository(repository), m_storage(storage), m_clashApi(clashApi),
      m_connection(std::move(connection)), m_timings(timings)
{
    // The failure text depends on both the state and the language, so either change announces it.
    QObject::connect(this, &NodeCubit::stateChanged, this, &NodeCubit::failureTextChanged);
    QObject::connect(&languages, &LanguageManager::languageChanged, this, &NodeCubit::failureTextChanged);
}

NodeCubit::~NodeCubit() = default;

void NodeCubit::emitState(NodeState s)
{
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QCoro::Task<> NodeCubit::loadAsync()
{
    QPointer<NodeCubit> self(this);
    if (auto cache = m_storage.readNodeCache(); cache && !cache->nodes.isEmpty())
        emitState({NodeStatus::Loaded, cache->nodes, cache->pings, {}, std::nullopt});
    else
        emitState({NodeStatus::Loading, {}, {}, {}, std::nullopt});

    const auto fetched = co_await m_repository.fetchNodes();
    if (!self)
        co_return;
    if (fetched) {
        // The state is read again after the wait, so latencies that arrived during the fetch are
        // kept and only the status and nodes are replaced.
        NodeState s = state();
        s.status = NodeStatus::Loaded;
        s.nodes = *fetched;
        emitState(std::move(s));
        co_return;
    }
    // A failure after the cache was shown keeps the cached list and says nothing.
    if (state().status == NodeStatus::Loaded && !state().nodes.isEmpty())
        co_return;
    emitState({NodeStatus::Error, {}, {}, {}, fetched.error()});
}

QCoro::Task<> NodeCubit::pingAllAsync()
{
    if (state().nodes.isEmpty())
        co_return;
    QPointer<NodeCubit> self(this);
    {
        NodeState s = state();
        for (const VpnNode &n : s.nodes)
            s.pingLoading.insert(n.id);
        emitState(std::move(s));
    }
    if (m_connection.isConnected()) {
        const bool ok = co_await nativeBatchProbe();
        if (!self)
            co_return;
        // The batch clears the loading marks only when it succeeds; after a false result the
        // core's test does so.
        if (!ok)
            co_await coreDelayTest();
    } else {
        co_await chunkedDirectProbe();
        if (!self)
            co_return;
        NodeState s = state();
        s.pingLoading.clear();
        emitState(std::move(s));
    }
    if (!self)
        co_return;
    m_storage.saveNodeCache(state().nodes, state().pingResults);
}

QCoro::Task<bool> NodeCubit::nativeBatchProbe()
{
    QPointer<NodeCubit> self(this);
    QList<PingTarget> targets;
    // Filled in step with targets: ids[i] names the node behind targets[i], and nodes without a
    // target are in neither list.
    QStringList ids;
    for (const VpnNode &n : state().nodes) {
        if (auto t = resolvePingTarget(n.address, n.port)) {
            targets.append(*t);
            ids.append(n.id);
        }
    }
    if (targets.isEmpty() || !m_connection.prober)
        co_return false;
    // This copy keeps the prober alive during the wait even if the cubit is destroyed.
    std::shared_ptr<NodeProber> tunnel = m_connection.prober;
    const auto results = co_await awaitWithin(tunnel->tcpPingBatch(targets), m_timings.batchLimit);
    if (!self)
        co_return true;
    // Results are matched to ids by position alone, so a list of another length cannot be used and
    // counts as a failed batch.
    if (!results || results->size() != targets.size())
        co_return false;
    NodeState s = state();
    for (qsizetype i = 0; i < ids.size(); ++i)
        s.pingResults.insert(ids[i], results->at(i));
    s.pingLoading.clear();
    emitState(std::move(s));
    co_return true;
}

QCoro::Task<> NodeCubit::coreDelayTest()
{
    QPointer<NodeCubit> self(this);
    const bool global = m_connection.isGlobalMode();
    const QString group = global ? QStringLiteral("GLOBAL") : QStringLiteral("proxy");
    const QMap<QString, int> delays = co_await m_clashApi.groupDelay(group);
    if (!self)
        co_return;
    NodeState s = state();
    for (const VpnNode &n : s.nodes) {
        auto it = delays.constFind(n.id);
        // Nodes the core did not report keep their earlier result.
        if (it != delays.cend())
            s.pingResults.insert(n.id, it.value());
    }
    s.pingLoading.clear();
    emitState(std::move(s));
}

QCoro::Task<> NodeCubit::chunkedDirectProbe()
{
    QPointer<NodeCubit> self(this);
    const QList<VpnNode> nodes = state().nodes;
    // A chunk of 0 or less would keep the loop from moving forward. With 40 nodes and a chunk of
    // 16, the parts start at 0, 16 and 32, and the last holds 8.
    const int chunk = qMax(1, m_timings.chunk);
    std::shared_ptr<NodeProber> tunnel = m_connection.prober;
    for (qsizetype start = 0; start < nodes.size(); start += chunk) {
        const QList<VpnNode> part = nodes.mid(start, chunk);
        QList<PingTarget> targets;
        QList<qsizetype> probed; // index within `part` of each target
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (auto t = resolvePingTarget(part[i].address, part[i].port)) {
                targets.append(*t);
                // If the second of four nodes has no target, probed is {0, 2, 3}, and results[1]
                // belongs to part[2].
                probed.append(i);
            }
        }
        QList<std::optional<int>> results;
        if (!targets.isEmpty() && tunnel) {
            try {
                results = co_await tunnel->pingAll(targets);
            } catch (...) {
                // Ends only this chunk's probing: with no results its nodes are recorded as
                // unreachable and the next chunk still runs.
                results.clear();
            }
        }
        if (!self)
            co_return;
        // Each chunk is added to the current state and published at once, so latencies appear in
        // steps rather than all at the end.
        NodeState s = state();
        // A node without a target, or whose probe failed, is measured as unreachable.
        for (const VpnNode &n : part) {
            s.pingResults.insert(n.id, std::nullopt);
            s.pingLoading.remove(n.id);
        }
        // Overwrites the unreachable default where a result exists. The second bound covers the
        // empty list left by a missing prober or an exception.
        for (qsizetype k = 0; k < probed.size() && k < results.size(); ++k)
            s.pingResults.insert(part[probed[k]].id, results[k]);
        emitState(std::move(s));
    }
}

QCoro::QmlTask NodeCubit::load()
{
    return qmlTask(this, loadAsync());
}

QCoro::QmlTask NodeCubit::pingAll()
{
    return qmlTask(this, pingAllAsync());
}

QVariantList NodeCubit::nodesValue() const
{
    QVariantList out;
    out.reserve(state().nodes.size());
    for (const VpnNode &n : state().nodes)
        out.append(QVariant::fromValue(n));
    return out;
}

QVariantMap NodeCubit::pingResultsValue() const
{
    QVariantMap out;
    // A node measured as unreachable becomes a JavaScript null, which differs from a node never
    // measured, whose id is absent from the map.
    for (auto it = state().pingResults.cbegin(); it != state().pingResults.cend(); ++it)
        out.insert(it.key(), it.value() ? QVariant(*it.value()) : QVariant::fromValue(nullptr));
    return out;
}

QStringList NodeCubit::pingLoadingValue() const
{
    return QStringList(state().pingLoading.cbegin(), state().pingLoading.cend());
}

QString NodeCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}
