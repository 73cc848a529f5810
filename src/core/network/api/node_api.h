#pragma once

#include "api_response.h"
#include "http_client.h"
#include "node_responses.h"

#include <QCoroTask>

#include <expected>

// The service's three node requests. Each answers the envelope, or the transport error of the
// shared client; an answer of the wrong shape throws JsonReadError for the caller to report.
class NodeApi {
public:
    template<typename T>
    using Answer = std::expected<ApiResponse<T>, HttpError>;

    explicit NodeApi(HttpClient &client) : m_client(client) {}
    virtual ~NodeApi() = default;

    virtual QCoro::Task<Answer<NodesListResponse>> fetchNodes();
    virtual QCoro::Task<Answer<SubscriptionResponse>> fetchSubscription();
    virtual QCoro::Task<Answer<FreeQuotaResponse>> getFreeQuota();

private:
    HttpClient &m_client;
};
