#pragma once

#include "core/network/api_response.h"
#include "core/network/http_types.h"
#include "core/network/models/rule_models.h"

#include <QCoroTask>

#include <expected>

class HttpClient;

// The service's routing-rules area: the app catalog and the user's own choices. Each call returns
// the envelope, or the transport error of the shared client; a record of the wrong shape throws
// JsonReadError, which the repository reports.
class RulesApi {
public:
    template <typename T> using Result = std::expected<ApiResponse<T>, HttpError>;

    explicit RulesApi(HttpClient &http) : m_http(http) {}
    virtual ~RulesApi() = default;

    virtual QCoro::Task<Result<AppCatalogResponse>> fetchCatalog();
    virtual QCoro::Task<Result<UserRoutingConfig>> fetchUserRouting();
    virtual QCoro::Task<Result<UserRoutingConfig>> putUserRouting(UserRoutingConfig config);

private:
    HttpClient &m_http;
};
