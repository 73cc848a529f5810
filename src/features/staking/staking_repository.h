#pragma once

#include "core/network/api/staking_api.h"
#include "core/network/models/staking_dto.h"
#include "core/network/models/wallet_dto.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <memory>
#include <optional>

class AnalyticsService;
class StakingStorage;
class WalletApi;

// Every staking exchange with the service as a value or a Failure; never throws. Code 0 with data
// is success, 401 a lost session, any other code a ServerFailure with code and message; transport
// errors go through failureFromDio; an unreadable answer is an UnexpectedFailure. Tiers fall back
// to the cached list whenever a fresh one cannot be had.
class StakingRepository {
public:
    StakingRepository(std::shared_ptr<StakingApi> api, std::shared_ptr<WalletApi> walletApi,
                      std::shared_ptr<StakingStorage> storage, std::shared_ptr<AnalyticsService> analytics);
    virtual ~StakingRepository() = default;

    virtual QCoro::Task<Result<StakingTierListResponse>> getTiers();
    virtual QCoro::Task<Result<StakingSummaryResponse>> getSummary();
    virtual QCoro::Task<Result<StakingPackageListResponse>> getPackages(int pageSize,
                                                                        std::optional<QString> status = {});
    virtual QCoro::Task<Result<StakingPackageDetailResponse>> getPackageDetail(qint64 id);
    virtual QCoro::Task<Result<StakingPackageEarningsResponse>>
    getPackageEarnings(qint64 id, std::optional<QString> startTime, std::optional<QString> endTime, int page);
    virtual QCoro::Task<Result<StakingEarningsListResponse>> getEarnings(std::optional<QString> startTime,
                                                                         std::optional<QString> endTime, int page);
    virtual QCoro::Task<Result<StakingPurchaseResponse>> purchase(QString tierId, QString paymentMethod, int quantity);
    virtual QCoro::Task<Result<StakingRenewResponse>> renewPackage(qint64 id, QString paymentMethod);
    virtual QCoro::Task<Result<StakingRedeemResponse>> redeemPackage(qint64 id);
    virtual QCoro::Task<Result<Unit>> setAutoRenew(qint64 id, bool enabled);
    virtual QCoro::Task<Result<Unit>> transferEarnings(money::Decimal amount);
    // The ORVA entry of the wallet's price list; "ORVA price not found" when it has none.
    virtual QCoro::Task<Result<PriceItem>> getOrvaPrice();
    // The whole wallet price list (other payment tokens are priced through it).
    virtual QCoro::Task<Result<PricesResponse>> getPrices();

private:
    std::shared_ptr<StakingApi> m_api;
    std::shared_ptr<WalletApi> m_walletApi;
    std::shared_ptr<StakingStorage> m_storage;
    std::shared_ptr<AnalyticsService> m_analytics;
};
