#pragma once

#include "vpn_node.h"

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace NodeListEnums {
Q_NAMESPACE
QML_ELEMENT
enum class NodeSortField { Latency, Name };
Q_ENUM_NS(NodeSortField)
enum class NodeSortDirection { Ascending, Descending };
Q_ENUM_NS(NodeSortDirection)
enum class NodeFilter { All, Premium };
Q_ENUM_NS(NodeFilter)
} // namespace NodeListEnums

using NodeListEnums::NodeFilter;
using NodeListEnums::NodeSortDirection;
using NodeListEnums::NodeSortField;

using NodeLatencyFn = std::function<std::optional<int>(const VpnNode &)>;

// A sorted copy. Ties (and nodes without a latency) fall back to the id, ascending in both
// directions, so the order never depends on the sort's stability; nodes with a latency always come
// before nodes without one.
[[nodiscard]] QList<VpnNode> sortNodes(const QList<VpnNode> &nodes, NodeSortField field, NodeSortDirection direction,
                                       const NodeLatencyFn &latencyOf);

// `all`: a copy; `premium`: only nodes whose premium flag is true, in their order.
[[nodiscard]] QList<VpnNode> applyNodeFilter(const QList<VpnNode> &nodes, NodeFilter filter);
