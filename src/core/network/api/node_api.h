#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/node_responses.h"

#include <QCoroTask>

#include <expected>

// The service's three node requests. Each answers the envelope, or the transport error of the
// shared client; an answer of the wrong shape throws JsonReadError for the caller to report.
class NodeApi {
public:
    template <typename T> using Answer = std::expected<ApiResponse<T>, HttpError>;

    explicit NodeApi(HttpClient &client) : m_client(client) {}
    virtual ~NodeApi() = default;

    virtual QCoro::Task<Answer<NodesListResponse>> fetchNodes();
    virtual QCoro::Task<Answer<SubscriptionResponse>> fetchSubscription();
    virtual QCoro::Task<Answer<FreeQuotaResponse>> getFreeQuota();

private:
    HttpClient &m_client;
};
