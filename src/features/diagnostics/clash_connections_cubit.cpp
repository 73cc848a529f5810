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
    if (host.isString() && !host.toString().isEmpty())
        row.destination = host.toString();
    else if (const QJsonValue ip = meta.value(QStringLiteral("destinationIP")); ip.isString())
        row.destination = ip.toString();
    else
        row.destination = QStringLiteral("?");
    const QJsonValue port = meta.value(QStringLiteral("destinationPort"));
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

void ClashConnectionsCubit::start()
{
    if (m_timer.isActive())
        return;
    m_error.clear();
    m_timer.start();
    Q_EMIT stateChanged();
    poll();
}

void ClashConnectionsCubit::stop()
{
    m_timer.stop();
    Q_EMIT stateChanged();
}

QCoro::Task<> ClashConnectionsCubit::poll()
{
    const std::shared_ptr<bool> alive = m_alive;
    const ClashApiResult r = co_await m_api.request(QStringLiteral("GET"), QStringLiteral("/connections"));
    if (!*alive)
        co_return;
    if (r.statusCode < 200 || r.statusCode > 299 || r.error) {
        m_error = r.error ? *r.error : QStringLiteral("HTTP %1").arg(r.statusCode);
        Q_EMIT stateChanged();
        co_return;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.body.toUtf8(), &err);
    const QJsonValue list = doc.object().value(QStringLiteral("connections"));
    if (err.error != QJsonParseError::NoError || !doc.isObject() ||
        !(list.isUndefined() || list.isNull() || list.isArray())) {
        m_error = err.error != QJsonParseError::NoError
                      ? QStringLiteral("FormatException: ") + err.errorString()
                      : QStringLiteral("TypeError: the answer is not a connection list");
        Q_EMIT stateChanged();
        co_return;
    }
    const QJsonObject o = doc.object();
    QList<ConnectionRow> rows;
    const QJsonArray items = list.toArray();
    rows.reserve(items.size());
    for (const QJsonValue &v : items)
        if (v.isObject())
            rows << ConnectionRow::fromJson(v.toObject());
    m_error.clear();
    m_up = qint64(o.value(QStringLiteral("uploadTotal")).toDouble());
    m_down = qint64(o.value(QStringLiteral("downloadTotal")).toDouble());
    m_model.setRows(std::move(rows));
    Q_EMIT stateChanged();
}

QCoro::Task<> ClashConnectionsCubit::deleteAll()
{
    const std::shared_ptr<bool> alive = m_alive;
    const int shown = count();
    const ClashApiResult r = co_await m_api.request(QStringLiteral("DELETE"), QStringLiteral("/connections"));
    if (!*alive)
        co_return;
    if ((r.statusCode >= 200 && r.statusCode <= 299 && !r.error) || r.statusCode == 204) {
        m_model.setRows({});
        Q_EMIT stateChanged();
        m_toast(ToastCenter::Kind::Success,
                QStringLiteral("Deleted %1 connection(s) via DELETE /connections").arg(shown), {}, 2000);
        if (watching())
            poll();
        co_return;
    }
    m_toast(ToastCenter::Kind::Error,
            QStringLiteral("Delete failed: ") + (r.error ? *r.error : QStringLiteral("HTTP %1").arg(r.statusCode)), {},
            0);
}
