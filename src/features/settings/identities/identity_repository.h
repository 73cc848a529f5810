#pragma once

#include "core/network/api/identity_api.h"
#include "core/network/models/identity_models.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <memory>

// Turns the /auth/identities answers into values or Failures.
class IdentityRepository final {
public:
    // Envelope code of an unlink whose identity the service no longer has.
    static constexpr int alreadyUnlinkedCode = 1029;

    explicit IdentityRepository(std::shared_ptr<IdentityApi> api) : m_api(std::move(api)) {}

    QCoro::Task<Result<IdentitiesResponse>> list();
    QCoro::Task<Result<Unit>> unlink(QString provider);

private:
    std::shared_ptr<IdentityApi> m_api;
};
