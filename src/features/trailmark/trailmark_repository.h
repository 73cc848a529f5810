#pragma once

#include "core/network/api/trailmark_api.h"
#include "core/network/models/trailmark_dto.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <memory>

// Turns the points-programme answers into values or Failures; never throws. The programme's own
// error codes (7101 ...) reach the holder as the code of a ServerFailure, from an envelope or from
// the body of an HTTP error alike.
class TrailmarkRepository final {
public:
    explicit TrailmarkRepository(std::shared_ptr<TrailmarkApi> api) : m_api(std::move(api)) {}

    QCoro::Task<Result<TrailmarkConfig>> getConfig();
    QCoro::Task<Result<TrailmarkMe>> getMe();
    QCoro::Task<Result<QList<TrailmarkLedgerEntry>>> getLedger();
    QCoro::Task<Result<TrailmarkActionResult>> checkIn();
    QCoro::Task<Result<TrailmarkActionResult>> claimTask(QString taskId);
    QCoro::Task<Result<TrailmarkActionResult>> redeem(QString productId);

private:
    std::shared_ptr<TrailmarkApi> m_api;
};
