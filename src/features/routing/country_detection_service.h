#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class HttpClient;

// Finds the user's country with a public geo-IP service, so an automatic routing country can follow
// the user. It has its own client: the service API's bearer token must never reach a third party.
class CountryDetectionService : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountryDetectionService)
public:
    // `geoIpBaseUrl` is the geo-IP service's address (a configuration setting).
    explicit CountryDetectionService(QUrl geoIpBaseUrl, std::chrono::milliseconds timeout = std::chrono::seconds(3),
                                     QObject *parent = nullptr);
    ~CountryDetectionService() override;

    // The detected country code in upper case, when it is one of the supported routing countries;
    // nothing on any error.
    virtual QCoro::Task<std::optional<QString>> detect();

private:
    std::unique_ptr<HttpClient> m_http;
};
