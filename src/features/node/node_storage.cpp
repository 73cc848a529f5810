/*
 * Keeps node data in Preferences under one key per item and reads it back as optionals. The chosen
 * node and the node cache are stored as JSON text, the proxy mode as a plain string and the
 * connection time as an integer. Every save and clear ends in sync. The cache codec is static and
 * works on bytes alone, without touching the preferences.
 */
#include "features/node/node_storage.h"

#include "base/logging.h"
#include "core/config/preference_keys.h"
#include "core/utils/json_reader.h"
#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonObject>

// The pointer must not be null: the saving, reading and clearing methods use m_prefs unchecked.
NodeStorage::NodeStorage(std::shared_ptr<Preferences> preferences) : m_prefs(std::move(preferences))
{
}

void NodeStorage::saveSelected(const VpnNode &node)
{
    m_prefs->setString(PrefKeys::selectedNode, QString::fromUtf8(node.toJsonText()));
    m_prefs->sync();
}

std::optional<VpnNode> NodeStorage::readSelected() const
{
    const auto text = m_prefs->getString(PrefKeys::selectedNode);
    // Missing and empty text both count as no selection, before the parser sees them.
    if (!text || text->isEmpty())
        return std::nullopt;
    try {
        const QJsonValue v = Json::parse(text->toUtf8());
        if (!v.isObject())
            return std::nullopt;
        return VpnNode::fromJson(v);
    } catch (const JsonReadError &e) {
        qCWarning(lcVpn) << "stored node is unreadable:" << e.text();
        return std::nullopt;
    }
}

void NodeStorage::clearSelected()
{
    m_prefs->remove(PrefKeys::selectedNode);
    m_prefs->sync();
}

void NodeStorage::saveProxyMode(const QString &mode)
{
    m_prefs->setString(PrefKeys::proxyMode, mode);
    m_prefs->sync();
}

std::optional<QString> NodeStorage::readProxyMode() const
{
    // Returned as stored: the mode is not checked against known values here, so callers get
    // whatever was saved.
    return m_prefs->getString(PrefKeys::proxyMode);
}

void NodeStorage::clearProxyMode()
{
    m_prefs->remove(PrefKeys::proxyMode);
    m_prefs->sync();
}

QByteArray NodeStorage::encodeNodeCache(const QList<VpnNode> &nodes, const NodeLatencyMap &pings)
{
    OrderedJson list = OrderedJson::array();
    for (const VpnNode &n : nodes)
        list.append(n.toOrderedJson());
    // A ping without a value keeps its key: with a at 40 and b unmeasured, both a and b appear
    // under "pings".
    OrderedJson map = OrderedJson::object();
    for (auto it = pings.cbegin(); it != pings.cend(); ++it)
        map.set(it.key(), it.value() ? OrderedJson::integer(*it.value()) : OrderedJson());
    OrderedJson root = OrderedJson::object();
    root.set(QStringLiteral("nodes"), std::move(list));
    root.set(QStringLiteral("pings"), std::move(map));
    return root.toCompact();
}

// All or nothing: a JsonReadError from any node or ping drops the whole cache, so callers do not
// get a half-filled one.
std::optional<NodeCache> NodeStorage::decodeNodeCache(const QByteArray &text)
{
    if (text.isEmpty())
        return std::nullopt;
    try {
        const QJsonValue root = Json::parse(text);
        if (!root.isObject())
            return std::nullopt;
        const JsonFields f(root, "NodeCache");
        NodeCache cache;
        cache.nodes =
            f.list<VpnNode>(QStringLiteral("nodes"), [](const QJsonValue &v) { return VpnNode::fromJson(v); });
        // If no pings come back here, the nodes are still returned, with an empty latency map.
        if (const auto p = f.fields(QStringLiteral("pings"), "NodeCache.pings")) {
            for (const QString &key : p->object().keys())
                cache.pings.insert(key, p->int32(key));
        }
        return cache;
    } catch (const JsonReadError &e) {
        qCWarning(lcVpn) << "node cache is unreadable:" << e.text();
        return std::nullopt;
    }
}

void NodeStorage::saveNodeCache(const QList<VpnNode> &nodes, const NodeLatencyMap &pings)
{
    m_prefs->setString(PrefKeys::nodeCache, QString::fromUtf8(encodeNodeCache(nodes, pings)));
    m_prefs->sync();
}

std::optional<NodeCache> NodeStorage::readNodeCache() const
{
    const auto text = m_prefs->getString(PrefKeys::nodeCache);
    if (!text)
        return std::nullopt;
    return decodeNodeCache(text->toUtf8());
}

void NodeStorage::clearNodeCache()
{
    m_prefs->remove(PrefKeys::nodeCache);
    m_prefs->sync();
}

void NodeStorage::saveConnectedAt(const QDateTime &time)
{
    // Milliseconds since the epoch name one instant, so a change of time zone between runs alters
    // only how it is displayed.
    m_prefs->setInt(PrefKeys::connectedAt, time.toMSecsSinceEpoch());
    m_prefs->sync();
}

std::optional<QDateTime> NodeStorage::readConnectedAt() const
{
    const auto ms = m_prefs->getInt(PrefKeys::connectedAt);
    // Tests presence, not value: a stored 0 is the epoch itself and still gives a time.
    if (!ms)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
}

void NodeStorage::clearConnectedAt()
{
    m_prefs->remove(PrefKeys::connectedAt);
    m_prefs->sync();
}
