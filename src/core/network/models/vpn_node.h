#pragma once

#include "core/json/ordered_json.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// One VPN node as the service sends it and as we store it. The id is also the tag of the node's
// outbound in the core's configuration, which is how the core selects it.
struct VpnNode {
    Q_GADGET
    QML_VALUE_TYPE(vpnNode)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant country READ countryValue)
    Q_PROPERTY(QVariant city READ cityValue)
    Q_PROPERTY(QVariant flag READ flagValue)
    Q_PROPERTY(QVariant address READ addressValue)
    Q_PROPERTY(QVariant port READ portValue)
    Q_PROPERTY(QVariant protocol READ protocolValue)
    Q_PROPERTY(QVariant latency READ latencyValue)
    Q_PROPERTY(QVariant load READ loadValue)
    Q_PROPERTY(QVariant status READ statusValue)
    Q_PROPERTY(bool premium READ isPremiumNode)

public:
    QString id;
    QString name;
    std::optional<QString> country;
    std::optional<QString> city;
    std::optional<QString> flag;
    std::optional<QString> address;
    std::optional<int> port;
    std::optional<QString> protocol;
    std::optional<int> latency;
    std::optional<int> load;
    std::optional<QString> status;
    std::optional<bool> isPremium;

    // An absent flag counts as a free node.
    bool isPremiumNode() const { return isPremium.value_or(false); }

    // Strict read of the service's form; throws JsonReadError on a value of the wrong type.
    [[nodiscard]] static VpnNode fromJson(const QJsonValue &json);
    // The written form: all twelve keys in record order, absent values as null.
    OrderedJson toOrderedJson() const;
    QByteArray toJsonText() const { return toOrderedJson().toCompact(); }
    // The same content as a QJsonObject (key order is not kept there).
    QJsonObject toJson() const;

    bool operator==(const VpnNode &) const = default;

private:
    QVariant countryValue() const { return country ? QVariant(*country) : QVariant(); }
    QVariant cityValue() const { return city ? QVariant(*city) : QVariant(); }
    QVariant flagValue() const { return flag ? QVariant(*flag) : QVariant(); }
    QVariant addressValue() const { return address ? QVariant(*address) : QVariant(); }
    QVariant portValue() const { return port ? QVariant(*port) : QVariant(); }
    QVariant protocolValue() const { return protocol ? QVariant(*protocol) : QVariant(); }
    QVariant latencyValue() const { return latency ? QVariant(*latency) : QVariant(); }
    QVariant loadValue() const { return load ? QVariant(*load) : QVariant(); }
    QVariant statusValue() const { return status ? QVariant(*status) : QVariant(); }
};

Q_DECLARE_METATYPE(VpnNode)

// Measured latencies by node id, in whole milliseconds; a node that was measured and did not
// answer has a key without a value.
using NodeLatencyMap = QMap<QString, std::optional<int>>;
