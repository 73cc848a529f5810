#pragma once

#include "core/network/api/wallet_api.h"
#include "core/network/models/wallet_dto.h"
#include "core/utils/result.h"

#include <QCoroTask>

#include <memory>

class AnalyticsService;
class TokenRegistry;

// The wallet's one gateway to the service: every answer or error becomes a value or a Failure, so
// no caller sees an error. Code 0 with data is success (code 0 alone for withdraw and delete), 401
// a lost session, any other code a ServerFailure with the service's code and message; an answer
// that cannot be read is an UnexpectedFailure. A successful token list also refills TokenRegistry.
class WalletRepository final {
public:
    using HistoryFilter = WalletApi::HistoryFilter;

    WalletRepository(std::shared_ptr<WalletApi> api, std::shared_ptr<TokenRegistry> registry,
                     std::shared_ptr<AnalyticsService> analytics);

    QCoro::Task<Result<BalanceResponse>> getBalance();
    QCoro::Task<Result<TokensResponse>> getPaymentTokens();
    QCoro::Task<Result<NetworksResponse>> getNetworks();
    QCoro::Task<Result<PricesResponse>> getPrices();
    QCoro::Task<Result<DepositInfoResponse>> getDepositInfo(QString network, QString token);
    QCoro::Task<Result<TransactionsResponse>> getTransactions(int page, HistoryFilter filter = {});
    QCoro::Task<Result<EstimateFeeResponse>> estimateWithdrawFee(QString address, QString amount, QString network,
                                                                 QString token);
    QCoro::Task<Result<Unit>> withdraw(WithdrawRequest request);
    QCoro::Task<Result<AddressListResponse>> getAddresses();
    QCoro::Task<Result<WithdrawAddress>> createAddress(CreateAddressRequest request);
    QCoro::Task<Result<WithdrawAddress>> updateAddress(qint64 id, UpdateAddressRequest request);
    QCoro::Task<Result<Unit>> deleteAddress(qint64 id);

private:
    std::shared_ptr<WalletApi> m_api;
    std::shared_ptr<TokenRegistry> m_registry;
    std::shared_ptr<AnalyticsService> m_analytics;
};
