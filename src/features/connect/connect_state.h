#pragma once

#include "core/network/models/vpn_node.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

// The three enumerations of the connection, each in a namespace of its own so that the
// meta-object system knows their names (text forms, QML-facing properties) and QML reads each
// under its own name: ConnectStatus.Connected, ProxyMode.Rule. A key with its first letter in
// lower case is the value's wire and display name, as the core and the stored preference spell it.
namespace ConnectStatusEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(ConnectStatus)
enum class ConnectStatus { Disconnected, Connecting, Connected, Disconnecting, Error };
Q_ENUM_NS(ConnectStatus)
} // namespace ConnectStatusEnum

namespace ConnectErrorEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(ConnectError)
enum class ConnectError {
    NoNodesAvailable,
    PermissionDenied,
    StartFailed,
    NodeSelectFailed,
    QuotaExpired,
    MembershipExpired
};
Q_ENUM_NS(ConnectError)
} // namespace ConnectErrorEnum

// The routing mode; its name is what we store under "proxy_mode_v1" and send to the core.
namespace ProxyModeEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(ProxyMode)
enum class ProxyMode { Rule, Global, Direct };
Q_ENUM_NS(ProxyMode)
} // namespace ProxyModeEnum

using ConnectErrorEnum::ConnectError;
using ConnectStatusEnum::ConnectStatus;
using ProxyModeEnum::ProxyMode;

// The value's own name: "connected", "rule", "startFailed".
QString enumName(ConnectStatus value);
QString enumName(ConnectError value);
QString enumName(ProxyMode value);
// Type name, a dot and the value's name: "ConnectStatus.connected".
QString toString(ConnectStatus value);
QString toString(ConnectError value);
QString toString(ProxyMode value);

// The mode whose name equals `name` exactly; rule for any other or no name.
ProxyMode proxyModeFromName(const std::optional<QString> &name);

// What copyWith changes. Unset members keep the current value, except errorMessage and
// connectError, which are never carried over.
struct ConnectStateChanges {
    std::optional<ConnectStatus> status{};
    std::optional<VpnNode> selectedNode{};
    std::optional<bool> smartMode{};
    std::optional<QString> errorMessage{};
    std::optional<ConnectError> connectError{};
    std::optional<ProxyMode> proxyMode{};
    std::optional<QDateTime> connectedAt{};
    bool clearConnectedAt = false;
};

// The one value the connection controller publishes.
struct ConnectState {
    ConnectStatus status = ConnectStatus::Disconnected;
    std::optional<VpnNode> selectedNode;
    bool smartMode = true;
    std::optional<QString> errorMessage;
    std::optional<ConnectError> connectError;
    ProxyMode proxyMode = ProxyMode::Rule;
    std::optional<QDateTime> connectedAt;

    // The controller's start state: the stored node (smart mode exactly when none is stored) and
    // the stored mode.
    static ConnectState initial(const std::optional<VpnNode> &storedNode, const std::optional<QString> &storedMode);
    // The state after a reset: no node, smart mode, rule mode.
    static ConnectState reset();

    [[nodiscard]] ConnectState copyWith(const ConnectStateChanges &changes) const;

    // Nodes compare by id only and times by whole milliseconds, so that a change of another node
    // field or of a sub-millisecond part is not published as a new state.
    bool operator==(const ConnectState &other) const;
};
