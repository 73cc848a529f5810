#pragma once

#include "core/network/models/vpn_node.h"
#include "core/state/state_holder.h"
#include "core/utils/async_util.h"
#include "core/utils/clock.h"
#include "features/connect/connect_state.h"
#include "features/connect/connect_timings.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class AnalyticsService;
class ClashApiClient;
class NodeRepository;
class NodeStorage;
class QJSEngine;
class QQmlEngine;
class VpnConfigLoader;
class VpnTunnel;

// What the registry leaves at its defaults.
struct ConnectCubitOptions {
    Clock *clock = nullptr;              // the system clock
    std::function<bool()> postStartHook; // called once after a successful core start
    ConnectTimings timings;
    std::shared_ptr<VpnTunnel> tunnel; // required: TunlinkTunnel in the product
    // TCP probes of the given nodes; the default probes through the tunnel while connected.
    std::function<QCoro::Task<NodeLatencyMap>(QList<VpnNode>)> measureLatencies;
};

// The application-wide holder of the VPN connection: connects, disconnects, picks nodes and modes,
// and keeps the published state in line with a core found running or gone. The only caller of the
// core's start and stop.
class ConnectCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ConnectCubit)
    Q_PROPERTY(ConnectStatusEnum::ConnectStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString statusName READ statusName NOTIFY stateChanged)
    Q_PROPERTY(bool hasSelectedNode READ hasSelectedNode NOTIFY stateChanged)
    Q_PROPERTY(VpnNode selectedNode READ selectedNodeValue NOTIFY stateChanged)
    Q_PROPERTY(bool smartMode READ smartMode NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // The ConnectError value, or -1 when there is none.
    Q_PROPERTY(int connectError READ connectErrorValue NOTIFY stateChanged)
    Q_PROPERTY(QString connectErrorName READ connectErrorName NOTIFY stateChanged)
    Q_PROPERTY(ProxyModeEnum::ProxyMode proxyMode READ proxyMode NOTIFY stateChanged)
    Q_PROPERTY(QString proxyModeName READ proxyModeName NOTIFY stateChanged)
    // Invalid while not connected.
    Q_PROPERTY(QDateTime connectedAt READ connectedAtValue NOTIFY stateChanged)

public:
    using PremiumReader = std::function<bool()>;
    // The routing country the configuration is made for (upper case), none for General. Read at
    // every connect; the routing area owns it and reconnects through this holder when it changes.
    using RoutingCountryReader = std::function<std::optional<QString>()>;
    using FreeSecondsReader = std::function<std::optional<qint64>()>;
    using LatencyMeasure = std::function<QCoro::Task<NodeLatencyMap>(QList<VpnNode>)>;

    using Options = ConnectCubitOptions;

    ConnectCubit(VpnConfigLoader &configLoader, ClashApiClient &clashApi, NodeRepository &nodeRepository,
                 NodeStorage &nodeStorage, RoutingCountryReader routingCountry, AnalyticsService &analytics,
                 PremiumReader isPremium, FreeSecondsReader freeSeconds,
                 ConnectCubitOptions options = ConnectCubitOptions(), QObject *parent = nullptr);
    ~ConnectCubit() override;

    // The registry's instance, owned by C++.
    static ConnectCubit *create(QQmlEngine *, QJSEngine *);

    const ConnectState &state() const { return m_state.get(); }

    // --- Connecting
    QCoro::Task<> toggleAsync();
    QCoro::Task<> connect();
    // fresh: now, stored. Not fresh: the stored time, else now, stored.
    QCoro::Task<QDateTime> resolveConnectedAt(bool fresh);
    // Premium users get every node, others only the nodes not flagged premium.
    static QList<VpnNode> nodesForTier(const QList<VpnNode> &nodes, bool isPremium);

    // --- Leaving a connection
    QCoro::Task<> cancelConnect();
    QCoro::Task<> disconnect();
    QCoro::Task<> disconnectForQuotaExpiry();
    QCoro::Task<> disconnectForMembershipExpiry();
    // Unless disconnected with nothing under way: ends a connection attempt, drops the core's
    // connections and stops it (which clears the system proxy); publishes nothing. Every path that
    // ends the process waits for this first.
    QCoro::Task<> disconnectForQuit();
    // The signed-out state: ends an attempt under way and stops whatever core it started, then
    // forgets configuration, selection, mode and node cache and publishes the reset state.
    QCoro::Task<> reset();
    QCoro::Task<> reloadAndReconnect();

    // --- Choices
    Q_INVOKABLE void selectNode(const VpnNode &node);
    QCoro::Task<> selectSmartAsync();
    QCoro::Task<> selectProxyModeAsync(ProxyMode mode);
    QCoro::Task<> syncFromSystemAsync();
    // While connected: when the core's process has ended, reconcile at once (the proxy is cleared
    // and the state goes to disconnected) instead of showing a dead core as connected.
    QCoro::Task<> checkCoreAlive();

    // --- The same for views, which do not wait
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void selectSmart();
    Q_INVOKABLE void selectProxyMode(ProxyModeEnum::ProxyMode mode);
    Q_INVOKABLE void selectProxyModeByName(const QString &name);
    Q_INVOKABLE void syncFromSystem();

    // Read-outs for views.
    ConnectStatus status() const { return state().status; }
    QString statusName() const { return enumName(state().status); }
    bool hasSelectedNode() const { return state().selectedNode.has_value(); }
    VpnNode selectedNodeValue() const { return state().selectedNode.value_or(VpnNode{}); }
    bool smartMode() const { return state().smartMode; }
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    int connectErrorValue() const { return state().connectError ? int(*state().connectError) : -1; }
    QString connectErrorName() const { return state().connectError ? enumName(*state().connectError) : QString(); }
    ProxyMode proxyMode() const { return state().proxyMode; }
    QString proxyModeName() const { return enumName(state().proxyMode); }
    QDateTime connectedAtValue() const { return state().connectedAt.value_or(QDateTime()); }

    // Tests: the counters the flows guard themselves with.
    quint64 connectGeneration() const { return m_connectGen; }
    VpnTunnel &tunnel() { return *m_tunnel; }
    std::shared_ptr<VpnTunnel> tunnelPtr() const { return m_tunnel; }

    // Screen tests: show the screens a state that only a live core would otherwise reach.
    void setStateForTesting(ConnectState s) { emitState(std::move(s)); }

Q_SIGNALS:
    // A new state was published (an equal state is not).
    void stateChanged();

private:
    enum class DisconnectKind { User, QuotaExpiry, MembershipExpiry };

    void emitState(ConnectState s);
    bool freeQuotaExhausted() const;
    void emitQuotaExpired();
    QCoro::Task<std::optional<VpnNode>> resolveSmartNode();
    QCoro::Task<NodeLatencyMap> defaultMeasureLatencies(QList<VpnNode> nodes);
    QCoro::Task<bool> applyMode(std::function<bool()> cancelled, bool silent);
    QCoro::Task<> disconnectWith(DisconnectKind kind);
    QCoro::Task<> waitForDisconnected();
    QCoro::Task<> flushConnections();
    QCoro::Task<> stopCore();
    bool idleAndDown() const;
    QCoro::Task<> endAttemptAndStopCore();
    void clearConnectedAt();
    QCoro::Task<> hotSwap();
    QCoro::Task<> reconcileOnce();
    QCoro::Task<std::optional<VpnNode>> recoverSelectedNode();

    VpnConfigLoader &m_configLoader;
    ClashApiClient &m_clashApi;
    NodeRepository &m_nodeRepository;
    NodeStorage &m_nodeStorage;
    RoutingCountryReader m_routingCountry;
    AnalyticsService &m_analytics;
    PremiumReader m_isPremium;
    FreeSecondsReader m_freeSeconds;
    Clock *m_clock;
    std::function<bool()> m_postStartHook;
    ConnectTimings m_timings;
    std::shared_ptr<VpnTunnel> m_tunnel;
    LatencyMeasure m_measureLatencies;

    StateHolder<ConnectState> m_state;
    quint64 m_connectGen = 0;
    quint64 m_hotSwapGen = 0;
    bool m_syncing = false;
    bool m_checkingCore = false;
    // connect() runs still under way, stale ones included: a session end waits for them.
    int m_attemptsRunning = 0;
    CoreOpQueue m_coreQueue;
};
