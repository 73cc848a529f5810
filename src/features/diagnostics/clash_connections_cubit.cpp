/*
 * Polls the core's /connections endpoint on a timer, turns the JSON answer into rows and publishes
 * rows, totals and error as one state value. start and stop switch the timer and the watching
 * flag; poll and a successful deleteAll change a copy of the current state and hand it to
 * emitState, which updates the row model and signals the change. Both coroutines share an alive
 * flag that the destructor clears, and they check it after the await before touching a member.
 */
#include "features/diagnostics/clash_connections_cubit.h"

#include "core/network/clash_api_client.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

ConnectionRow ConnectionRow::fromJson(const QJsonObject &record)
{
    ConnectionRow row;
    const QJsonObject meta = record.value(QStringLiteral("metadata")).toObject();
    const QJsonValue host = meta.value(QStringLiteral("host"));
    // A non-empty host name is preferred, then the destination IP, and "?" when neither is there
    // as a string.
    if (host.isString() && !host.toString().isEmpty())
        row.destination = host.toString();
    else if (const QJsonValue ip = meta.value(QStringLiteral("destinationIP")); ip.isString())
        row.destination = ip.toString();
    else
        row.destination = QStringLiteral("?");
    const QJsonValue port = meta.value(QStringLiteral("destinationPort"));
    // The port may arrive as a number or as text: 443 and "443" both give 443. A missing or
    // unreadable one fails to parse and becomes 0.
    const QString portText = port.isDouble() ? QString::number(port.toDouble(), 'f', 0) : port.toString();
    bool ok = false;
    const int p = portText.trimmed().toInt(&ok, 10);
    row.port = ok ? p : 0;
    row.network = meta.value(QStringLiteral("network")).toString();
    for (const QJsonValue &c : record.value(QStringLiteral("chains")).toArray())
        row.chain << c.toString();
    return row;
}

QString ConnectionRow::chainText() const
{
    // Works on a copy, so chain keeps the order it was received in.
    QStringList reversed = chain;
    std::reverse(reversed.begin(), reversed.end());
    return reversed.join(QStringLiteral(" \u203A "));
}

int ConnectionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ConnectionListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ConnectionRow &r = m_rows.at(index.row());
    switch (role) {
    case NetworkRole:
        return r.network.toUpper();
    case TargetRole:
        return r.target();
    case ChainRole:
        return r.chainText();
    default:
        return {};
    }
}

QHash<int, QByteArray> ConnectionListModel::roleNames() const
{
    return {{NetworkRole, "network"}, {TargetRole, "target"}, {ChainRole, "chain"}};
}

void ConnectionListModel::setRows(QList<ConnectionRow> rows)
{
    // A reset makes views rebuild all their rows, which is why emitState calls this only when the
    // rows differ.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

ClashConnectionsCubit::ClashConnectionsCubit(ClashApiClient &api, DiagnosticsToast toast,
                                             std::chrono::milliseconds pollPeriod, QObject *parent)
    : QObject(parent), m_api(api), m_toast(std::move(toast)), m_model(this)
{
    m_timer.setInterval(pollPeriod);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
}

ClashConnectionsCubit::~ClashConnectionsCubit()
{
    *m_alive = false;
}

void ClashConnectionsCubit::emitState(ClashConnectionsState next)
{
    // Must be worked out before publish, which takes over next and replaces the state it is
    // compared with.
    const bool rowsChanged = next.rows != state().rows;
    if (!m_state.publish(std::move(next)))
        return;
    // The model is updated before the signal, so a handler of stateChanged finds the model and the
    // state in agreement.
    if (rowsChanged)
        m_model.setRows(state().rows);
    Q_EMIT stateChanged();
}

void ClashConnectionsCubit::start()
{
    // The running timer serves as the guard: a second start neither restarts the period nor sends
    // an extra request.
    if (m_timer.isActive())
        return;
    m_timer.start();
    ClashConnectionsState next = state();
    next.watching = true;
    next.error.clear();
    emitState(std::move(next));
    // The timer first fires after a whole period, so this call fetches the first list at once.
    poll();
}

void ClashConnectionsCubit::stop()
{
    // Ends only the timer. A request already under way still publishes its answer, and the last
    // rows stay on show.
    m_timer.stop();
    ClashConnectionsState next = state();
    next.watching = false;
    emitState(std::move(next));
}

QCoro::Task<> ClashConnectionsCubit::poll()
{
    const std::shared_ptr<bool> alive = m_alive;
    const ClashApiResult r = co_await m_api.request(QStringLiteral("GET"), QStringLiteral("/connections"));
    if (!*alive)
        co_return;
    // Copied after the await, so a change made while the request ran, such as stop clearing
    // watching, is not overwritten.
    ClashConnectionsState next = state();
    if (r.statusCode < 200 || r.statusCode > 299 || r.error) {
        // Only the error changes on a failed poll; the rows and totals of the last good one are
        // kept.
        next.error = r.error ? *r.error : QStringLiteral("HTTP %1").arg(r.statusCode);
        emitState(std::move(next));
        co_return;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.body.toUtf8(), &err);
    const QJsonValue list = doc.object().value(QStringLiteral("connections"));
    // A missing or null connections value passes as an empty list; any other value that is not an
    // array is reported as an error.
    if (err.error != QJsonParseError::NoError || !doc.isObject() ||
        !(list.isUndefined() || list.isNull() || list.isArray())) {
        next.error = err.error != QJsonParseError::NoError
                         ? QStringLiteral("FormatException: ") + err.errorString()
                         : QStringLiteral("TypeError: the answer is not a connection list");
        emitState(std::move(next));
        co_return;
    }
    const QJsonObject o = doc.object();
    QList<ConnectionRow> rows;
    const QJsonArray items = list.toArray();
    rows.reserve(items.size());
    for (const QJsonValue &v : items)
        if (v.isObject())
            rows << ConnectionRow::fromJson(v.toObject());
    next.error.clear();
    next.uploadTotal = qint64(o.value(QStringLiteral("uploadTotal")).toDouble());
    next.downloadTotal = qint64(o.value(QStringLiteral("downloadTotal")).toDouble());
    next.rows = std::move(rows);
    emitState(std::move(next));
}

QCoro::Task<> ClashConnectionsCubit::deleteAll()
{
    const std::shared_ptr<bool> alive = m_alive;
    // Taken before the request, because the rows are already cleared when the message is made.
    const int shown = count();
    const ClashApiResult r = co_await m_api.request(QStringLiteral("DELETE"), QStringLiteral("/connections"));
    if (!*alive)
        co_return;
    // A 204 counts as success even when the client also reports an error.
    if ((r.statusCode >= 200 && r.statusCode <= 299 && !r.error) || r.statusCode == 204) {
        ClashConnectionsState next = state();
        next.rows.clear();
        emitState(std::move(next));
        m_toast(ToastCenter::Kind::Success,
                QStringLiteral("Deleted %1 connection(s) via DELETE /connections").arg(shown), {}, 2000);
        // Fetches at once what is open after the deletion, without waiting for the next tick.
        if (watching())
            poll();
        co_return;
    }
    m_toast(ToastCenter::Kind::Error,
            QStringLiteral("Delete failed: ") + (r.error ? *r.error : QStringLiteral("HTTP %1").arg(r.statusCode)), {},
            0);
}
