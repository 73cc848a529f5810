/*
 * A plain value snapshot of the node list, its load status and its ping data, with the status enum
 * registered for QML.
 */
#pragma once

#include "failure.h"
#include "vpn_node.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace NodeEnums {
Q_NAMESPACE
QML_ELEMENT
enum class NodeStatus { Initial, Loading, Loaded, Error };
Q_ENUM_NS(NodeStatus)
} // namespace NodeEnums
using NodeEnums::NodeStatus;

struct NodeState final {
    NodeStatus status = NodeStatus::Initial;
    QList<VpnNode> nodes;
    NodeLatencyMap pingResults;
    QSet<QString> pingLoading;
    std::optional<Failure> failure; // set only in the error state

    // Compares every field, so a change in ping data alone makes two states differ.
    bool operator==(const NodeState &) const = default;
};
