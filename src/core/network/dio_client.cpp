/*
 * Builds the shared HTTP client from a base URL, two time limits and up to three optional
 * interceptors; the logger is added last, so it records a request after the others have changed it
 * and sees only errors they left unsettled.
 */
#include "core/network/dio_client.h"

#include "core/network/auth_interceptor.h"
#include "core/network/client_context_interceptor.h"
#include "core/network/exchange_logger.h"

DioClient::DioClient(QUrl baseUrl, std::shared_ptr<AuthInterceptor> auth,
                     std::shared_ptr<ClientContextInterceptor> context, std::shared_ptr<ExchangeLogger> logger,
                     DioClientTimings timings)
    : m_client(std::make_shared<HttpClient>(std::move(baseUrl)))
{
    m_client->setDefaultTimeout(timings.receiveTimeout);
    m_client->setConnectTimeout(timings.connectTimeout);
    if (auth)
        m_client->addInterceptor(std::move(auth));
    if (context)
        m_client->addInterceptor(std::move(context));
    if (logger)
        m_client->addInterceptor(std::move(logger));
}

DioClient::~DioClient() = default;
