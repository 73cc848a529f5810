/*
 * Follows the connection controller: its Connected state starts a run, and a change to another
 * state ends it. A run takes the rates from a WebSocket to the core and measures latency on a
 * timer, first by probing the selected node through the tunnel, then by asking the core's API.
 * Coroutines that resume after a wait use m_running and m_runGen to tell whether their run still
 * counts, and socket handlers ignore a socket that is no longer m_socket. A socket that fails or
 * ends leads to a timed reopening and to a check by the controller that the core is alive.
 */
#include "features/connect/clash_stats_store.h"

#include "base/logging.h"
#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/network/clash_api_client.h"
#include "core/network/tcp_probe.h"
#include "core/utils/async_util.h"
#include "core/utils/guarded_task.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/vpn_tunnel.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QUrlQuery>
#include <QWebSocket>

ClashStatsStore::ClashStatsStore(ClashApiClient &clashApi, ConnectCubit &connect, ClashStatsTimings timings,
                                 std::shared_ptr<VpnTunnel> tunnel, QObject *parent)
    : QObject(parent), m_clashApi(clashApi), m_connect(&connect), m_timings(timings), m_tunnel(std::move(tunnel))
{
    if (!m_tunnel)
        m_tunnel = connect.tunnelPtr();
    m_latencyTimer.setInterval(m_timings.latencyPeriod);
    QObject::connect(&m_latencyTimer, &QTimer::timeout, this,
                     [this] { guardedTask(pollLatency(), "Measuring the latency"); });
    m_retryTimer.setSingleShot(true);
    QObject::connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_running)
            guardedTask(openTrafficStream(), "Reopening the traffic stream");
    });
    // The signal also comes for changes that leave the status alone, such as a new node. start()
    // and stop() return at once when the run is already in the wanted condition, so repeats cost
    // nothing.
    QObject::connect(&connect, &ConnectCubit::stateChanged, this, [this] {
        if (!m_connect)
            return;
        if (m_connect->state().status == ConnectStatus::Connected)
            guardedTask(start(), "Starting the traffic statistics");
        else
            guardedTask(stop(), "Stopping the traffic statistics");
    });
    // A controller that is already connected at this point would send no further signal to begin
    // the run.
    if (connect.state().status == ConnectStatus::Connected)
        guardedTask(start(), "Starting the traffic statistics");
}

ClashStatsStore::~ClashStatsStore()
{
    // Detaches the handlers while the members they use still exist; the socket is a child object
    // and would otherwise go only in the base destructor.
    dropSocket();
}

ClashStatsStore *ClashStatsStore::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<ClashStatsStore>();
}

QUrl ClashStatsStore::trafficUrl(const QUrl &base, const QString &secret)
{
    const bool secure = base.scheme() == QLatin1String("https");
    QUrl url;
    url.setScheme(secure ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setHost(base.host());
    url.setPort(base.port(secure ? 443 : 80));
    url.setPath(QStringLiteral("/traffic"));
    // The secret is percent-encoded first, so characters with a meaning in a query stay part of
    // the value: "a&b" becomes token=a%26b instead of ending at the ampersand.
    if (!secret.isEmpty()) {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(secret)));
        url.setQuery(q);
    }
    return url;
}

QCoro::Task<> ClashStatsStore::start()
{
    if (m_running)
        co_return;
    // Set before the first wait, so a second start() during the handshake returns above instead of
    // opening another socket.
    m_running = true;
    ++m_runGen;
    QPointer<ClashStatsStore> self(this);
    // This comes back after a failed handshake too, so latency is measured even while the rates
    // are waiting for a retry.
    co_await openTrafficStream();
    if (!self || !m_running)
        co_return;
    guardedTask(pollLatency(), "Measuring the latency");
    m_latencyTimer.start();
    Q_EMIT changed();
}

QCoro::Task<> ClashStatsStore::openTrafficStream()
{
    if (!m_running)
        co_return;
    dropSocket();
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket = socket;
    QObject::connect(socket, &QWebSocket::connected, this, [socket] { socket->setProperty("orvaOpened", true); });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &message) {
        if (socket == m_socket)
            onTraffic(message);
    });
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                     [this, socket](QAbstractSocket::SocketError) {
                         if (socket != m_socket)
                             return;
                         // Before the handshake an error means a failed connection, which the wait
                         // below must notice. After it, the disconnected handler does the work.
                         if (!socket->property("orvaOpened").toBool())
                             socket->setProperty("orvaFailed", true);
                     });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket != m_socket)
            return;
        // Cleared first, so the wait below, if it is still running, sees that this socket has been
        // dealt with and schedules no second retry.
        m_socket = nullptr;
        socket->deleteLater();
        // A clean close, a drop without a close frame (reported as an error first) and a failed
        // connection are all retried: the rates must not freeze while the core still runs.
        scheduleTrafficRetry();
        streamEnded();
    });

    const QUrl url = trafficUrl(m_clashApi.baseUrl(), m_clashApi.secret());
    QPointer<QWebSocket> guard(socket);
    QPointer<ClashStatsStore> self(this);
    // Whichever comes first ends the wait for the handshake: connected, closed, failed, or the
    // handshake limit (a peer that refuses the upgrade can leave the socket "connecting").
    auto wake = std::make_shared<AsyncSignal>();
    QObject::connect(socket, &QWebSocket::stateChanged, wake.get(), &AsyncSignal::fire);
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), wake.get(),
                     &AsyncSignal::fire);
    bool timedOut = false;
    QTimer handshakeTimer; // stopped with the wait, so a quick handshake leaves no wake-up behind
    handshakeTimer.setSingleShot(true);
    // The reference to timedOut holds because both live in this coroutine's frame and the timer,
    // declared later, is destroyed first.
    QObject::connect(&handshakeTimer, &QTimer::timeout, wake.get(), [&timedOut, w = wake.get()] {
        timedOut = true;
        w->fire();
    });
    handshakeTimer.start(m_timings.handshakeLimit);
    // Opened only after the wake-ups are connected. The signal also fires for in-between states,
    // so the loop checks its conditions again after each one.
    socket->open(url);
    while (guard && !timedOut && !guard->property("orvaFailed").toBool() &&
           guard->state() != QAbstractSocket::ConnectedState && guard->state() != QAbstractSocket::UnconnectedState)
        co_await qCoro(wake.get(), &AsyncSignal::fired);
    handshakeTimer.stop();
    wake->disconnect();
    if (!self || !guard)
        co_return;
    if (guard->state() == QAbstractSocket::ConnectedState && !guard->property("orvaFailed").toBool()) {
        // The wait can end on the state change, before the connected handler has marked the
        // socket; without the mark a later error would count as a failed handshake.
        guard->setProperty("orvaOpened", true);
        if (!m_running || guard != m_socket) {
            // Stopped while the handshake ran: close the late socket.
            if (guard == m_socket)
                m_socket = nullptr;
            guard->disconnect(this);
            guard->close();
            guard->deleteLater();
        }
        co_return;
    }
    // The connection failed: drop the socket and try again later.
    if (guard == m_socket) {
        // Reached only if the disconnected handler has not taken this socket yet. Handlers are
        // detached before abort(), which could otherwise run them and schedule the retry twice.
        m_socket = nullptr;
        guard->disconnect(this);
        guard->abort();
        guard->deleteLater();
        scheduleTrafficRetry();
        streamEnded();
    }
}

void ClashStatsStore::streamEnded()
{
    // The stream ends with the core's process; the controller checks whether the core still runs.
    if (m_running && m_connect)
        guardedTask(m_connect->checkCoreAlive(), "Checking the VPN core after its traffic stream ended");
}

void ClashStatsStore::scheduleTrafficRetry()
{
    if (!m_running)
        return;
    // Restarting the countdown makes several ends in quick succession lead to one reopening.
    m_retryTimer.stop();
    m_retryTimer.start(m_timings.trafficRetry);
}

void ClashStatsStore::dropSocket()
{
    if (!m_socket)
        return;
    // Order matters: with m_socket cleared and the handlers detached, close() cannot schedule a
    // retry for a socket that was dropped on purpose. Only connections to this object are cut, so
    // a handshake wait on the same socket still wakes up. Deletion is deferred because the caller
    // may be inside one of the socket's signals.
    QWebSocket *s = m_socket;
    m_socket = nullptr;
    s->disconnect(this);
    s->close();
    s->deleteLater();
}

void ClashStatsStore::onTraffic(const QString &message)
{
    if (message.isEmpty())
        return;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return;
    const QJsonObject o = doc.object();
    const QJsonValue up = o.value(QStringLiteral("up"));
    const QJsonValue down = o.value(QStringLiteral("down"));
    // A missing field counts as 0, but one of the wrong type rejects the whole message and keeps
    // the old rates: {"up":1200} gives 1200 and 0, {"up":"x","down":5} changes nothing.
    if ((!up.isUndefined() && !up.isDouble()) || (!down.isUndefined() && !down.isDouble()))
        return;
    m_upRate = up.toDouble(0);
    m_downRate = down.toDouble(0);
    Q_EMIT changed();
}

QCoro::Task<> ClashStatsStore::pollLatency()
{
    // A probe that still waits makes this tick skip, so slow probes never pile up.
    if (m_polling)
        co_return;
    m_polling = true;
    QPointer<ClashStatsStore> self(this);
    // A probe may outlast its run. The number tells a result from before a reconnect apart, when
    // m_running alone would be true again.
    const quint64 run = m_runGen;
    std::optional<int> value;
    try {
        value = co_await measureLatency();
    } catch (...) {
    }
    if (!self)
        co_return;
    // Cleared before the run is compared; a result from an old run would otherwise leave the flag
    // set and block later probes.
    m_polling = false;
    if (!m_running || run != m_runGen)
        co_return;
    // A failed measurement is stored as no value, so an old latency does not linger.
    m_latency = value;
    Q_EMIT changed();
}

QCoro::Task<std::optional<int>> ClashStatsStore::measureLatency()
{
    QPointer<ClashStatsStore> self(this);
    if (m_connect) {
        const std::optional<VpnNode> node = m_connect->state().selectedNode;
        // The local copy keeps the tunnel alive across the wait.
        std::shared_ptr<VpnTunnel> tunnel = m_tunnel;
        if (node && tunnel) {
            if (auto target = resolvePingTarget(node->address, node->port)) {
                QList<PingTarget> targets;
                targets.append(*target);
                auto results = co_await awaitWithin(tunnel->tcpPingBatch(std::move(targets)), m_timings.probeLimit);
                if (!self)
                    co_return std::nullopt;
                // Just a single answer with a value counts. A time-out, an unresolved address or
                // an unanswered probe falls through to the core's own measurement.
                if (results && results->size() == 1 && results->first())
                    co_return results->first();
            }
        }
    }
    co_return co_await m_clashApi.proxyDelay();
}

QCoro::Task<> ClashStatsStore::stop()
{
    if (!m_running)
        co_return;
    m_running = false;
    // Makes a latency probe that is still waiting discard its result instead of writing it after
    // the reset below.
    ++m_runGen;
    m_latencyTimer.stop();
    m_retryTimer.stop();
    dropSocket();
    m_upRate = 0;
    m_downRate = 0;
    m_latency.reset();
    Q_EMIT changed();
}
