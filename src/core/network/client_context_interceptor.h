#pragma once

#include "core/network/http_client.h"

#include <memory>

class DeviceContext;

// Tells the service which computer signs in: the sign-in, registration and Google sign-in calls
// carry "X-Device-Name" and "X-Client-Platform"; every other call goes out unchanged.
class ClientContextInterceptor final : public HttpInterceptor {
public:
    explicit ClientContextInterceptor(std::shared_ptr<DeviceContext> context);

    QCoro::Task<void> onRequest(HttpRequest &request) override;

    // Whether a request to this path carries the device headers.
    [[nodiscard]] static bool wantsDeviceHeaders(const QString &path);
    // Non-empty, and only tabs and characters from U+0020 to U+007F.
    [[nodiscard]] static bool isHeaderSafe(const QString &value);

    static inline const QByteArray kDeviceNameHeader = QByteArrayLiteral("X-Device-Name");
    static inline const QByteArray kPlatformHeader = QByteArrayLiteral("X-Client-Platform");
    static inline const QString kPlatform = QStringLiteral("windows");

private:
    std::shared_ptr<DeviceContext> m_context;
};
