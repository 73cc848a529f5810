#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/trailmark_dto.h"

#include <QCoroTask>
#include <QPointer>

#include <expected>

// The service's points-programme requests ("/trailmark"). Each answers with the envelope, or the
// transport error of a call that got no usable HTTP answer; a body of the wrong shape throws
// JsonReadError.
class TrailmarkApi final {
public:
    template <typename T> using Reply = std::expected<ApiResponse<T>, HttpError>;

    // Only the first ledger page is ever asked for.
    static constexpr int ledgerPageSize = 50;

    explicit TrailmarkApi(HttpClient &client) : m_client(&client) {}

    QCoro::Task<Reply<TrailmarkConfig>> getConfig();
    QCoro::Task<Reply<TrailmarkMe>> getMe();
    QCoro::Task<Reply<QList<TrailmarkLedgerEntry>>> getLedger();
    QCoro::Task<Reply<TrailmarkActionResult>> checkIn();
    // The id goes into the path as one percent-encoded segment, whatever characters it holds.
    QCoro::Task<Reply<TrailmarkActionResult>> claimTask(QString taskId);
    QCoro::Task<Reply<TrailmarkActionResult>> redeem(QString productId);

    [[nodiscard]] static QString claimPath(const QString &taskId);

private:
    QCoro::Task<Reply<TrailmarkActionResult>> action(QString path, QJsonValue body);

    QPointer<HttpClient> m_client;
};
