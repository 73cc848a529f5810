#pragma once

#include "core/network/api_response.h"
#include "core/network/http_client.h"
#include "core/network/models/wallet_dto.h"

#include <QCoroTask>
#include <QPointer>

#include <expected>
#include <optional>

// The service's /wallet requests: one request per operation, each answering with the envelope or
// the transport error. Bodies are read as ExactJson (ApiResponse::fromBody: numbers keep their
// digits and whether they were integers); a body of the wrong shape throws JsonReadError, which the
// repository reports.
class WalletApi final {
public:
    template <typename T> using Reply = std::expected<ApiResponse<T>, HttpError>;

    static constexpr int pageSize = 20;

    struct HistoryFilter {
        std::optional<QString> token;
        std::optional<QString> type;
        std::optional<QString> startTime;
        std::optional<QString> endTime;
    };

    explicit WalletApi(HttpClient &client) : m_client(&client) {}

    QCoro::Task<Reply<BalanceResponse>> getBalance();
    QCoro::Task<Reply<TokensResponse>> getPaymentTokens();
    QCoro::Task<Reply<NetworksResponse>> getNetworks();
    QCoro::Task<Reply<PricesResponse>> getPrices();
    // Network and token go into the path as they are given.
    QCoro::Task<Reply<DepositInfoResponse>> getDepositInfo(QString network, QString token);
    QCoro::Task<Reply<TransactionsResponse>> getTransactions(int page, HistoryFilter filter = {});
    QCoro::Task<Reply<EstimateFeeResponse>> estimateWithdrawFee(QString address, QString amount, QString network,
                                                                QString token);
    // Code and message only.
    QCoro::Task<Reply<NoData>> withdraw(WithdrawRequest request);
    QCoro::Task<Reply<AddressListResponse>> getAddresses();
    QCoro::Task<Reply<WithdrawAddress>> createAddress(CreateAddressRequest request);
    QCoro::Task<Reply<WithdrawAddress>> updateAddress(qint64 id, UpdateAddressRequest request);
    // Code and message only.
    QCoro::Task<Reply<NoData>> deleteAddress(qint64 id);

private:
    template <typename T> QCoro::Task<Reply<T>> getRecord(QString path, QUrlQuery query, T (*read)(const WJsonIn &));

    QPointer<HttpClient> m_client;
};
