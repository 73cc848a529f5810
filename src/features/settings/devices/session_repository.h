#pragma once

#include "core/network/api/session_api.h"
#include "core/network/models/session_models.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <memory>

// Turns the /auth/sessions answers into values or Failures.
class SessionRepository final {
public:
    explicit SessionRepository(std::shared_ptr<SessionApi> api) : m_api(std::move(api)) {}

    // A malformed session record fails the whole list (UnexpectedFailure).
    QCoro::Task<Result<QList<SessionDto>>> listSessions();
    // The number of sessions the service signed out.
    QCoro::Task<Result<qint64>> revokeOthers();
    // A session that is already gone (envelope code 404 or HTTP 404) counts as signed out.
    QCoro::Task<Result<Unit>> revokeSession(qint64 id);

private:
    std::shared_ptr<SessionApi> m_api;
};
