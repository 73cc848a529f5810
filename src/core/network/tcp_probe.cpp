/*
 * Measures how long a TCP connection takes and turns written addresses into targets for that.
 * pingAll works through its list batch by batch, ping opens one socket per target, and settle
 * waits out both the connecting and the closing of that socket. The counters of open probes have
 * no lock, so probes belong on one thread.
 */
#include "core/network/tcp_probe.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <vector>

namespace {
int g_open = 0;
int g_peak = 0;

struct OpenCount {
    OpenCount()
    {
        ++g_open;
        g_peak = std::max(g_peak, g_open);
    }
    ~OpenCount() { --g_open; }
};

std::optional<int> parsePort(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool inRange(std::optional<int> port)
{
    return port && *port >= 1 && *port <= 65535;
}
} // namespace

std::optional<PingTarget> resolvePingTarget(const std::optional<QString> &address, std::optional<int> port)
{
    const QString text = address.value_or(QString()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString host;
    std::optional<int> parsed;
    // For [::1]:443 the closing bracket is at 4, so the host is the 3 characters from 1, ::1, and
    // the rest, :443, gives the port.
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (rest.startsWith(QLatin1Char(':')))
            parsed = parsePort(rest.mid(1));
    } else if (text.count(QLatin1Char(':')) == 1) {
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        host = text.left(colon);
        parsed = parsePort(text.mid(colon + 1));
    } else {
        // No colon, or several: in 2001:db8::1 the last group could not be told from a port, so
        // the port has to come from the argument.
        host = text;
    }
    // An argument out of range is ignored rather than failing the address: 0 with host:443 still
    // gives 443.
    if (inRange(port))
        parsed = port;
    if (host.isEmpty() || !inRange(parsed))
        return std::nullopt;
    return PingTarget{host, *parsed};
}

namespace {
// Waits until the socket's state leaves the transient ones (looking up, connecting, closing) or
// the time runs out. A refused connection ends at once this way rather than at the time limit.
QCoro::Task<void> settle(QTcpSocket *socket, QElapsedTimer watch, std::chrono::milliseconds limit)
{
    auto transient = [socket] {
        const auto s = socket->state();
        return s == QAbstractSocket::HostLookupState || s == QAbstractSocket::ConnectingState ||
               s == QAbstractSocket::ClosingState;
    };
    while (transient()) {
        // The limit covers the whole wait, not each state: with 2000 ms and 300 spent on the
        // lookup, connecting gets 1700.
        const auto left = limit - std::chrono::milliseconds(watch.elapsed());
        if (left.count() <= 0)
            co_return;
        const auto changed = co_await qCoro(socket, &QAbstractSocket::stateChanged, left);
        if (!changed)
            co_return;
    }
}
} // namespace

QCoro::Task<std::optional<int>> TcpPing::ping(QString host, int port, TcpProbeTimings timings)
{
    if (host.isEmpty() || port < 1 || port > 65535)
        co_return std::nullopt;
    // Declared before the socket and so destroyed after it: the count drops only once the socket
    // is gone.
    OpenCount counted;
    QTcpSocket socket;
    QElapsedTimer watch;
    watch.start();
    socket.connectToHost(host, quint16(port));
    co_await settle(&socket, watch, timings.connectLimit);
    // Read before the close, which would otherwise be added to the latency.
    const qint64 elapsed = watch.elapsed();
    if (socket.state() != QAbstractSocket::ConnectedState) {
        socket.abort();
        co_return std::nullopt;
    }
    socket.disconnectFromHost();
    QElapsedTimer closing;
    closing.start();
    co_await settle(&socket, closing, timings.connectLimit);
    socket.abort();
    co_return int(elapsed);
}

QCoro::Task<QList<std::optional<int>>> TcpPing::pingAll(QList<PingTarget> targets, TcpProbeTimings timings)
{
    QList<std::optional<int>> results(targets.size());
    // A batch size of 0 would never advance the loop, hence the 1; 70 targets in batches of 32 run
    // as 0-31, 32-63 and 64-69.
    const qsizetype batch = std::max(1, timings.batchSize);
    for (qsizetype start = 0; start < targets.size(); start += batch) {
        const qsizetype end = std::min(targets.size(), start + batch);
        // Tasks start at once; awaiting them in turn waits for the whole batch.
        std::vector<QCoro::Task<std::optional<int>>> inFlight;
        inFlight.reserve(size_t(end - start));
        for (qsizetype i = start; i < end; ++i)
            inFlight.push_back(ping(targets[i].host, targets[i].port, timings));
        for (qsizetype i = start; i < end; ++i)
            results[i] = co_await std::move(inFlight[size_t(i - start)]);
    }
    co_return results;
}

int TcpPing::openSockets()
{
    return g_open;
}

int TcpPing::peakOpenSockets()
{
    return g_peak;
}

void TcpPing::resetPeak()
{
    g_peak = g_open;
}
