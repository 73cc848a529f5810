#include "features/home/node_sheet_model.h"

#include "features/node/node_cubit.h"
#include "shared/kit.h"

#include <QHash>
#include <QJSValue>

NodeOrder orderVisibleNodes(const QList<VpnNode> &visible, const std::optional<QStringList> &lastOrder,
                            bool resortRequested, NodeSortField field, NodeSortDirection direction,
                            const NodeLatencyMap &pingResults)
{
    QHash<QString, VpnNode> byId;
    QList<VpnNode> unique;
    for (const VpnNode &n : visible) {
        if (byId.contains(n.id))
            continue; // a repeated id shows once
        byId.insert(n.id, n);
        unique.append(n);
    }
    if (lastOrder && !resortRequested && lastOrder->size() == byId.size()) {
        bool same = true;
        for (const QString &id : *lastOrder)
            if (!byId.contains(id)) {
                same = false;
                break;
            }
        if (same) {
            NodeOrder kept;
            kept.ids = *lastOrder;
            for (const QString &id : *lastOrder)
                kept.nodes.append(byId.value(id));
            return kept;
        }
    }
    // Resolved once per node, not once per comparison: a sort of 2,000 nodes compares ~40,000 times.
    QHash<QString, std::optional<int>> latencies;
    latencies.reserve(unique.size());
    for (const VpnNode &n : std::as_const(unique)) {
        const auto it = pingResults.constFind(n.id);
        latencies.insert(n.id, it != pingResults.constEnd() ? *it : n.latency);
    }
    const auto latencyOf = [&latencies](const VpnNode &n) -> std::optional<int> { return latencies.value(n.id); };
    NodeOrder sorted;
    sorted.nodes = sortNodes(unique, field, direction, latencyOf);
    for (const VpnNode &n : sorted.nodes)
        sorted.ids.append(n.id);
    sorted.resorted = true;
    return sorted;
}

int NodeSheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NodeSheetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return r.node.id;
    case Qt::DisplayRole:
    case NameRole:
        return r.node.name;
    case SubtitleRole:
        return KitText::joinDot({r.node.city.value_or(QString()), r.node.country.value_or(QString())});
    case FlagRole:
        return r.node.flag.value_or(QString());
    case PremiumRole:
        return r.node.isPremiumNode();
    case LockedRole:
        return r.locked;
    case SelectedRole:
        return r.selected;
    case LatencyTextRole:
        return r.latency;
    case IndexInNodesRole:
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> NodeSheetModel::roleNames() const
{
    return {
        {IdRole, "nodeId"},       {NameRole, "name"},     {SubtitleRole, "subtitle"}, {FlagRole, "flag"},
        {PremiumRole, "premium"}, {LockedRole, "locked"}, {SelectedRole, "selected"}, {LatencyTextRole, "latencyText"},
        {IndexInNodesRole, "row"}};
}

QString NodeSheetModel::latencyText(const QString &id, const NodeLatencyMap &pings, const QSet<QString> &loading)
{
    if (loading.contains(id))
        return QStringLiteral("...");
    const auto it = pings.constFind(id);
    if (it == pings.constEnd() || !it->has_value())
        return QStringLiteral("--");
    return QString::number(**it) + QStringLiteral(" ms");
}

NodeSheetModel::Row NodeSheetModel::makeRow(const VpnNode &node) const
{
    Row r;
    r.node = node;
    r.latency = latencyText(node.id, m_pings, m_loading);
    r.selected = !m_smart && !m_selectedId.isEmpty() && node.id == m_selectedId;
    r.locked = node.isPremiumNode() && !m_userPremium;
    return r;
}

void NodeSheetModel::setNodeState(const QList<VpnNode> &nodes, const NodeLatencyMap &pingResults,
                                  const QSet<QString> &pingLoading)
{
    // The holder announces every change of its state, most of which leave the rows as they are
    // (a status, a failure text); a list of thousands of nodes is not walked again for those.
    if (m_hasState && nodes == m_nodes && pingResults == m_pings && pingLoading == m_loading)
        return;
    m_hasState = true;
    m_nodes = nodes;
    m_pings = pingResults;
    m_loading = pingLoading;
    rebuild();
}

void NodeSheetModel::setNodeStateFromVariant(const QVariantList &nodes, const QVariantMap &pingResults,
                                             const QStringList &pingLoading)
{
    const auto optText = [](const QVariant &v) -> std::optional<QString> {
        if (!v.isValid() || v.isNull())
            return std::nullopt;
        return v.toString();
    };
    QList<VpnNode> list;
    for (const QVariant &v : nodes) {
        // The node holder hands its nodes as records; tests and scripts may hand plain maps.
        if (v.metaType() == QMetaType::fromType<VpnNode>()) {
            list.append(v.value<VpnNode>());
            continue;
        }
        const QVariantMap m = v.toMap();
        VpnNode n;
        n.id = m.value(QStringLiteral("id")).toString();
        n.name = m.value(QStringLiteral("name")).toString();
        n.city = optText(m.value(QStringLiteral("city")));
        n.country = optText(m.value(QStringLiteral("country")));
        n.flag = optText(m.value(QStringLiteral("flag")));
        const QVariant lat = m.value(QStringLiteral("latency"));
        if (lat.isValid() && !lat.isNull())
            n.latency = lat.toInt();
        if (m.contains(QStringLiteral("premium")))
            n.isPremium = m.value(QStringLiteral("premium")).toBool();
        list.append(n);
    }
    NodeLatencyMap pings;
    for (auto it = pingResults.cbegin(); it != pingResults.cend(); ++it)
        pings.insert(it.key(), it->isNull() || !it->isValid() ? std::nullopt : std::optional<int>(it->toInt()));
    setNodeState(list, pings, QSet<QString>(pingLoading.cbegin(), pingLoading.cend()));
}

namespace {
// A holder written in QML keeps its lists in `var` properties, which arrive as script values.
QVariant plain(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
}
} // namespace

void NodeSheetModel::syncFrom(QObject *holder)
{
    if (!holder)
        return;
    // The product's holder hands its state over as it is: its lists shared, not converted to
    // records and back for every row.
    if (const auto *cubit = qobject_cast<const NodeCubit *>(holder)) {
        const NodeState &s = cubit->state();
        setNodeState(s.nodes, s.pingResults, s.pingLoading);
        return;
    }
    setNodeStateFromVariant(plain(holder->property("nodes")).toList(), plain(holder->property("pingResults")).toMap(),
                            plain(holder->property("pingLoading")).toStringList());
}

void NodeSheetModel::requestResort()
{
    m_resort = true;
    rebuild();
}

QString NodeSheetModel::idAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).node.id : QString();
}

VpnNode NodeSheetModel::nodeAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).node : VpnNode{};
}

QVariant NodeSheetModel::nodeValueAt(int row) const
{
    return QVariant::fromValue(nodeAt(row));
}

bool NodeSheetModel::isLockedAt(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).locked;
}

void NodeSheetModel::setSortField(int f)
{
    m_field = f == 1 ? NodeSortField::Name : NodeSortField::Latency;
    Q_EMIT sortChanged();
    requestResort();
}

void NodeSheetModel::setSortDirection(int d)
{
    m_direction = d == 1 ? NodeSortDirection::Descending : NodeSortDirection::Ascending;
    Q_EMIT sortChanged();
    requestResort();
}

void NodeSheetModel::setFilter(int f)
{
    m_filter = f == 1 ? NodeFilter::Premium : NodeFilter::All;
    Q_EMIT sortChanged();
    requestResort();
}

void NodeSheetModel::setSmartMode(bool on)
{
    if (m_smart == on)
        return;
    m_smart = on;
    Q_EMIT selectionChanged();
    rebuild();
}

void NodeSheetModel::setSelectedId(const QString &id)
{
    if (m_selectedId == id)
        return;
    m_selectedId = id;
    Q_EMIT selectionChanged();
    rebuild();
}

void NodeSheetModel::setUserPremium(bool premium)
{
    if (m_userPremium == premium)
        return;
    m_userPremium = premium;
    Q_EMIT selectionChanged();
    rebuild();
}

void NodeSheetModel::rebuild()
{
    const NodeOrder order =
        orderVisibleNodes(applyNodeFilter(m_nodes, m_filter), m_lastOrder, m_resort, m_field, m_direction, m_pings);
    m_lastOrder = order.ids;
    if (order.resorted)
        m_resort = false;
    QList<Row> rows;
    rows.reserve(order.nodes.size());
    for (const VpnNode &n : order.nodes)
        rows.append(makeRow(n));
    apply(rows);
}

void NodeSheetModel::apply(const QList<Row> &rows)
{
    const int before = int(m_rows.size());
    QSet<QString> wanted;
    for (const Row &r : rows)
        wanted.insert(r.node.id);
    // Rows that leave.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (!wanted.contains(m_rows.at(i).node.id)) {
            beginRemoveRows({}, i, i);
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    QSet<QString> present;
    for (const Row &r : std::as_const(m_rows))
        present.insert(r.node.id);
    // Walk the wanted order: keep, move up or insert.
    for (int i = 0; i < rows.size(); ++i) {
        const Row &want = rows.at(i);
        if (i < m_rows.size() && m_rows.at(i).node.id == want.node.id) {
            if (!(m_rows.at(i) == want)) {
                m_rows[i] = want;
                Q_EMIT dataChanged(index(i), index(i));
            }
            continue;
        }
        int found = -1;
        for (int j = i + 1; j < m_rows.size(); ++j)
            if (m_rows.at(j).node.id == want.node.id) {
                found = j;
                break;
            }
        if (found >= 0) {
            beginMoveRows({}, found, found, {}, i);
            m_rows.move(found, i);
            endMoveRows();
            if (!(m_rows.at(i) == want)) {
                m_rows[i] = want;
                Q_EMIT dataChanged(index(i), index(i));
            }
        } else {
            // A run of new rows goes in as one insertion: the first fill of 2,000 rows one by one
            // costs the list view more than a frame.
            int last = i;
            while (last + 1 < rows.size() && !present.contains(rows.at(last + 1).node.id))
                ++last;
            beginInsertRows({}, i, last);
            for (int k = i; k <= last; ++k)
                m_rows.insert(k, rows.at(k));
            endInsertRows();
            i = last;
        }
    }
    if (before != m_rows.size())
        Q_EMIT countChanged();
}
