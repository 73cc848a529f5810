#pragma once

#include "core/network/models/vpn_node.h"
#include "features/node/node_sorting.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>
#include <QStringList>

#include <optional>

// The order-keeping rule of the nodes sheet: while the set of visible ids is unchanged and no
// re-sort was asked for, rows keep the order last shown, so latency results streaming in fill in
// the texts without moving rows under the pointer. Otherwise the visible nodes are sorted afresh
// with the latest latencies (a probe result when there is one, else the node's own latency).
struct NodeOrder {
    QList<VpnNode> nodes;
    QStringList ids; // the order to remember
    bool resorted = false;
};
[[nodiscard]] NodeOrder orderVisibleNodes(const QList<VpnNode> &visible, const std::optional<QStringList> &lastOrder,
                                          bool resortRequested, NodeSortField field, NodeSortDirection direction,
                                          const NodeLatencyMap &pingResults);

// The rows of the nodes sheet. A new state of the node list is applied as moves, inserts and
// removals of rows matched by node id (never a reset), so the list animates only what really changed.
class NodeSheetModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sortField READ sortField WRITE setSortField NOTIFY sortChanged)
    Q_PROPERTY(int sortDirection READ sortDirection WRITE setSortDirection NOTIFY sortChanged)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY sortChanged)
    Q_PROPERTY(bool smartMode READ smartMode WRITE setSmartMode NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectionChanged)
    Q_PROPERTY(bool userPremium READ userPremium WRITE setUserPremium NOTIFY selectionChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SubtitleRole,
        FlagRole,
        PremiumRole,
        LockedRole,
        SelectedRole,
        LatencyTextRole,
        IndexInNodesRole,
    };

    explicit NodeSheetModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new node state (nodes in service order, latencies, ids being probed).
    void setNodeState(const QList<VpnNode> &nodes, const NodeLatencyMap &pingResults, const QSet<QString> &pingLoading);
    // The same for QML and tests: nodes as maps {id, name, city, country, flag, latency, premium},
    // pings as {id: ms or null}, loading as ids.
    Q_INVOKABLE void setNodeStateFromVariant(const QVariantList &nodes, const QVariantMap &pingResults,
                                             const QStringList &pingLoading);
    // The next update sorts afresh (a sort or filter choice, the end of a manual refresh).
    // Reads `nodes`, `pingResults` and `pingLoading` of a node holder straight from its properties:
    // 2,000 nodes taken through JavaScript arrays cost more than a frame.
    Q_INVOKABLE void syncFrom(QObject *holder);
    Q_INVOKABLE void requestResort();
    Q_INVOKABLE QString idAt(int row) const;
    // The node of a row as the holder knows it (for selecting it).
    VpnNode nodeAt(int row) const;
    Q_INVOKABLE QVariant nodeValueAt(int row) const;
    Q_INVOKABLE bool isLockedAt(int row) const;

    int sortField() const { return int(m_field); }
    void setSortField(int f);
    int sortDirection() const { return int(m_direction); }
    void setSortDirection(int d);
    int filter() const { return int(m_filter); }
    void setFilter(int f);
    bool smartMode() const { return m_smart; }
    void setSmartMode(bool on);
    QString selectedId() const { return m_selectedId; }
    void setSelectedId(const QString &id);
    bool userPremium() const { return m_userPremium; }
    void setUserPremium(bool premium);

    static QString latencyText(const QString &id, const NodeLatencyMap &pings, const QSet<QString> &loading);

Q_SIGNALS:
    void sortChanged();
    void selectionChanged();
    void countChanged();

private:
    struct Row {
        VpnNode node;
        QString latency;
        bool selected = false;
        bool locked = false;
        bool operator==(const Row &) const = default;
    };
    Row makeRow(const VpnNode &node) const;
    void rebuild();
    void apply(const QList<Row> &rows);

    QList<VpnNode> m_nodes;
    NodeLatencyMap m_pings;
    QSet<QString> m_loading;
    bool m_hasState = false;
    QList<Row> m_rows;
    std::optional<QStringList> m_lastOrder;
    bool m_resort = false;
    NodeSortField m_field = NodeSortField::Latency;
    NodeSortDirection m_direction = NodeSortDirection::Ascending;
    NodeFilter m_filter = NodeFilter::All;
    bool m_smart = true;
    QString m_selectedId;
    bool m_userPremium = false;
};
