#pragma once

#include "core/network/models/rule_models.h"
#include "core/utils/result.h"

#include <QCoroTask>

class RulesApi;

// Routing-rules answers as a value or a Failure; nothing it returns throws.
class RulesRepository {
public:
    explicit RulesRepository(RulesApi &api) : m_api(api) {}
    virtual ~RulesRepository() = default;

    virtual QCoro::Task<Result<QList<AppCatalogEntry>>> fetchCatalog();
    virtual QCoro::Task<Result<UserRoutingConfig>> fetchUserRouting();
    virtual QCoro::Task<Result<UserRoutingConfig>> putUserRouting(UserRoutingConfig config);

private:
    RulesApi &m_api;
};
