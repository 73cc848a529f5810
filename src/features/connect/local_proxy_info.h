#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// Where the core accepts local HTTP and SOCKS clients.
struct LocalProxyEndpoint {
    Q_GADGET
    QML_VALUE_TYPE(localProxyEndpoint)
    Q_PROPERTY(QString proxyHost MEMBER proxyHost)
    Q_PROPERTY(int port MEMBER port)
    Q_PROPERTY(QString authority READ authority)
public:
    QString proxyHost = QStringLiteral("127.0.0.1");
    int port = 2080;

    QString authority() const { return proxyHost + QLatin1Char(':') + QString::number(port); }
    static LocalProxyEndpoint fallback() { return {}; }
    bool operator==(const LocalProxyEndpoint &) const = default;
};

class LocalProxyInfo final {
public:
    LocalProxyInfo() = delete;
    // The mixed inbound of a configuration; a wildcard or empty listen address shows as
    // 127.0.0.1. No usable configuration gives 127.0.0.1:2080.
    [[nodiscard]] static LocalProxyEndpoint fromConfigJson(const std::optional<QString> &configJson);
};
