/*
 * Builds and compares the connection's state values and turns its three enumerations into text and
 * back. The enumName and toString overloads share one template that asks the meta-object system
 * for the key, and proxyModeFromName inverts enumName by trying the modes in turn. States are
 * handled as whole values: initial and reset make fresh ones, copyWith derives a new one from an
 * old one, and operator== decides whether two count as the same.
 */
#include "features/connect/connect_state.h"

#include <QMetaEnum>

namespace {
// The text form is the key in lower camel case ("connected", "rule"): it is what preferences
// store, what the core is sent and what the screens read, so it stays as it was when the keys
// became UpperCamelCase.
template <typename E> QString nameOf(E value)
{
    QString name = QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
    // A value without a key gives an empty string, which has no first character to lower.
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

std::optional<QString> nodeId(const std::optional<VpnNode> &node)
{
    return node ? std::optional<QString>(node->id) : std::nullopt;
}

std::optional<qint64> wholeMs(const std::optional<QDateTime> &t)
{
    // QDateTime keeps milliseconds, so its epoch milliseconds are already the floor.
    return t ? std::optional<qint64>(t->toMSecsSinceEpoch()) : std::nullopt;
}
} // namespace

QString enumName(ConnectStatus value)
{
    return nameOf(value);
}
QString enumName(ConnectError value)
{
    return nameOf(value);
}
QString enumName(ProxyMode value)
{
    return nameOf(value);
}
QString toString(ConnectStatus value)
{
    return QStringLiteral("ConnectStatus.") + nameOf(value);
}
QString toString(ConnectError value)
{
    return QStringLiteral("ConnectError.") + nameOf(value);
}
QString toString(ProxyMode value)
{
    return QStringLiteral("ProxyMode.") + nameOf(value);
}

ProxyMode proxyModeFromName(const std::optional<QString> &name)
{
    if (name) {
        // A mode missing from this list would be written under its own name but read back as Rule.
        for (ProxyMode m : {ProxyMode::Rule, ProxyMode::Global, ProxyMode::Direct})
            if (enumName(m) == *name)
                return m;
    }
    return ProxyMode::Rule;
}

ConnectState ConnectState::initial(const std::optional<VpnNode> &storedNode, const std::optional<QString> &storedMode)
{
    ConnectState s;
    s.status = ConnectStatus::Disconnected;
    s.selectedNode = storedNode;
    s.smartMode = !storedNode.has_value();
    s.proxyMode = proxyModeFromName(storedMode);
    return s;
}

ConnectState ConnectState::reset()
{
    return ConnectState{};
}

ConnectState ConnectState::copyWith(const ConnectStateChanges &c) const
{
    ConnectState s;
    s.status = c.status.value_or(status);
    // Unset means keep, so a copy can replace the node but not remove it.
    s.selectedNode = c.selectedNode ? c.selectedNode : selectedNode;
    s.smartMode = c.smartMode.value_or(smartMode);
    s.errorMessage = c.errorMessage;
    s.connectError = c.connectError;
    s.proxyMode = c.proxyMode.value_or(proxyMode);
    // The flag wins over a connectedAt given in the same changes; it is needed because an unset
    // time means keep.
    if (c.clearConnectedAt)
        s.connectedAt = std::nullopt;
    else
        s.connectedAt = c.connectedAt ? c.connectedAt : connectedAt;
    return s;
}

bool ConnectState::operator==(const ConnectState &o) const
{
    // No node compares as nullopt, so it differs even from a node with an empty id.
    return status == o.status && nodeId(selectedNode) == nodeId(o.selectedNode) && smartMode == o.smartMode &&
           errorMessage == o.errorMessage && connectError == o.connectError && proxyMode == o.proxyMode &&
           wholeMs(connectedAt) == wholeMs(o.connectedAt);
}
