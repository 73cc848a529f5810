#pragma once

#include "core/network/models/vpn_node.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Preferences;

// The node list as last shown, with the latencies measured for it.
struct NodeCache {
    QList<VpnNode> nodes;
    NodeLatencyMap pings;
    bool operator==(const NodeCache &) const = default;
};

// What the client keeps about nodes between runs: the chosen node, the routing mode, the last node
// list and when the current connection was made. Reads never fail: stored text we cannot read
// counts as absent and stays stored until it is overwritten.
class NodeStorage {
public:
    explicit NodeStorage(std::shared_ptr<Preferences> preferences);
    virtual ~NodeStorage() = default;

    void saveSelected(const VpnNode &node);
    [[nodiscard]] std::optional<VpnNode> readSelected() const;
    void clearSelected();

    void saveProxyMode(const QString &mode);
    [[nodiscard]] std::optional<QString> readProxyMode() const;
    void clearProxyMode();

    void saveNodeCache(const QList<VpnNode> &nodes, const NodeLatencyMap &pings);
    [[nodiscard]] std::optional<NodeCache> readNodeCache() const;
    void clearNodeCache();

    void saveConnectedAt(const QDateTime &time);
    // The stored instant as a local date and time.
    [[nodiscard]] std::optional<QDateTime> readConnectedAt() const;
    void clearConnectedAt();

    // The written form of the cache, {"nodes": [...], "pings": {...}}.
    [[nodiscard]] static QByteArray encodeNodeCache(const QList<VpnNode> &nodes, const NodeLatencyMap &pings);
    [[nodiscard]] static std::optional<NodeCache> decodeNodeCache(const QByteArray &text);

private:
    std::shared_ptr<Preferences> m_prefs;
};
