#pragma once

#include "core/network/http_client.h"

#include <QUrl>

#include <chrono>
#include <memory>

class AuthInterceptor;
class ClientContextInterceptor;
class ExchangeLogger;

struct DioClientTimings {
    std::chrono::milliseconds connectTimeout{30000};
    std::chrono::milliseconds receiveTimeout{30000};
};

// Owner of the one HTTP client of the service API, which every API class receives. The base URL
// is read once when the client is built; a later change of the developer override takes effect
// after a restart. Interceptors run in this order: authentication, device context, exchange log.
class DioClient final {
public:
    DioClient(QUrl baseUrl, std::shared_ptr<AuthInterceptor> auth, std::shared_ptr<ClientContextInterceptor> context,
              std::shared_ptr<ExchangeLogger> logger, DioClientTimings timings = {});
    ~DioClient();

    HttpClient &httpClient() const { return *m_client; }
    std::shared_ptr<HttpClient> sharedHttpClient() const { return m_client; }

private:
    std::shared_ptr<HttpClient> m_client;
};
