#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QPointer>

// The data of the service's floor-check answer. A value of the wrong JSON type makes the whole
// answer unreadable.
struct AppUpdateResponse {
    bool hasUpdate = false;
    bool forceUpdate = false;
    QString latestVersion;
    QString minVersion;
    QString downloadUrl;
    QString changelog;

    [[nodiscard]] static AppUpdateResponse fromJson(const QJsonValue &json);
    [[nodiscard]] QJsonObject toJson() const;
    bool operator==(const AppUpdateResponse &) const = default;
};

// GET /app/check-update: whether the running version is below the oldest one the service accepts.
class AppUpdateApi final {
public:
    explicit AppUpdateApi(HttpClient &client) : m_client(&client) {}

    QCoro::Task<ApiReply<AppUpdateResponse>> checkUpdate(qint64 build, QString platform, QString version);

private:
    QPointer<HttpClient> m_client;
};
