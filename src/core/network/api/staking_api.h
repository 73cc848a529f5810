#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/staking_dto.h"

#include <QCoroTask>
#include <QPointer>

#include <expected>
#include <optional>

// The service's /staking requests, each answering with the envelope or the transport error. Bodies
// are read as ExactJson (ApiResponse::fromBody) so amounts keep their written form; a body of the wrong
// shape throws JsonReadError, which the repository reports. Package ids go into paths as decimal
// integers.
class StakingApi {
public:
    template <typename T> using Reply = std::expected<ApiResponse<T>, HttpError>;
    static constexpr int earningsPageSize = 20;

    explicit StakingApi(HttpClient &client) : m_client(&client) {}
    virtual ~StakingApi() = default;

    virtual QCoro::Task<Reply<StakingTierListResponse>> getTiers();
    virtual QCoro::Task<Reply<StakingSummaryResponse>> getSummary();
    // Query: "status" only when given, then "page_size"; never a page number.
    virtual QCoro::Task<Reply<StakingPackageListResponse>> getPackages(int pageSize, std::optional<QString> status);
    virtual QCoro::Task<Reply<StakingPackageDetailResponse>> getPackageDetail(qint64 id);
    // Query: "start_time" and "end_time" when given, "page", "page_size" = 20.
    virtual QCoro::Task<Reply<StakingPackageEarningsResponse>>
    getPackageEarnings(qint64 id, std::optional<QString> startTime, std::optional<QString> endTime, int page);
    virtual QCoro::Task<Reply<StakingEarningsListResponse>> getEarnings(std::optional<QString> startTime,
                                                                        std::optional<QString> endTime, int page);
    virtual QCoro::Task<Reply<StakingPurchaseResponse>> purchase(StakingPurchaseRequest request);
    virtual QCoro::Task<Reply<StakingRenewResponse>> renewPackage(qint64 id, StakingRenewRequest request);
    virtual QCoro::Task<Reply<StakingRedeemResponse>> redeemPackage(qint64 id);
    // Code and message only ("data" is not looked at).
    virtual QCoro::Task<Reply<NoData>> setAutoRenew(qint64 id, StakingSetAutoRenewRequest request);
    virtual QCoro::Task<Reply<NoData>> transferEarnings(StakingTransferRequest request);

    static QString packagePath(qint64 id, const char *tail = "");

private:
    QPointer<HttpClient> m_client;
};
