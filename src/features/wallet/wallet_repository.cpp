/*
 * Passes wallet calls on to the API object and sends their answers through record, or through done
 * where success carries no data. Most methods hand back the resulting task directly. The token
 * list, withdraw and createAddress wait for it themselves, because a success there has a further
 * effect: filling the token registry or logging an event.
 */
#include "features/wallet/wallet_repository.h"

#include "core/analytics/analytics_service.h"
#include "core/network/api_reply_rules.h"
#include "core/utils/token_registry.h"

using namespace ApiReplies;

// The API object is required, as the methods use it unchecked. The registry and the analytics
// service may be null; their step is then skipped and the result stays the same.
WalletRepository::WalletRepository(std::shared_ptr<WalletApi> api, std::shared_ptr<TokenRegistry> registry,
                                   std::shared_ptr<AnalyticsService> analytics)
    : m_api(std::move(api)), m_registry(std::move(registry)), m_analytics(std::move(analytics))
{
}

QCoro::Task<Result<BalanceResponse>> WalletRepository::getBalance()
{
    return record(m_api->getBalance());
}

QCoro::Task<Result<TokensResponse>> WalletRepository::getPaymentTokens()
{
    // A local copy, so the code after the wait needs neither this object nor its members. The
    // registry is filled before the caller receives the tokens, and a failed answer leaves its
    // earlier contents in place.
    auto registry = m_registry;
    auto result = co_await record(m_api->getPaymentTokens());
    if (result && registry)
        registry->setTokens(result->tokens);
    co_return result;
}

QCoro::Task<Result<NetworksResponse>> WalletRepository::getNetworks()
{
    return record(m_api->getNetworks());
}

QCoro::Task<Result<PricesResponse>> WalletRepository::getPrices()
{
    return record(m_api->getPrices());
}

QCoro::Task<Result<DepositInfoResponse>> WalletRepository::getDepositInfo(QString network, QString token)
{
    return record(m_api->getDepositInfo(std::move(network), std::move(token)));
}

QCoro::Task<Result<TransactionsResponse>> WalletRepository::getTransactions(int page, HistoryFilter filter)
{
    return record(m_api->getTransactions(page, std::move(filter)));
}

QCoro::Task<Result<EstimateFeeResponse>> WalletRepository::estimateWithdrawFee(QString address, QString amount,
                                                                               QString network, QString token)
{
    return record(
        m_api->estimateWithdrawFee(std::move(address), std::move(amount), std::move(network), std::move(token)));
}

QCoro::Task<Result<Unit>> WalletRepository::withdraw(WithdrawRequest request)
{
    auto analytics = m_analytics;
    // The values for the log are copied first because the request is moved into the call below and
    // must not be read after that.
    const QString amount = request.amount.toNumberText();
    const QString network = request.network;
    const QString token = request.token;
    auto result = co_await done(m_api->withdraw(std::move(request)));
    // Logged only once the service has accepted the withdrawal; a failure goes back to the caller
    // without an event.
    if (result && analytics)
        analytics->logWithdrawSuccess(amount, network, token);
    co_return result;
}

QCoro::Task<Result<AddressListResponse>> WalletRepository::getAddresses()
{
    return record(m_api->getAddresses());
}

QCoro::Task<Result<WithdrawAddress>> WalletRepository::createAddress(CreateAddressRequest request)
{
    auto analytics = m_analytics;
    // Read before the request is moved away; a request without a network is logged with an empty
    // text.
    const QString network = request.network.value_or(QString());
    auto result = co_await record(m_api->createAddress(std::move(request)));
    if (result && analytics)
        analytics->logAddAddress(network);
    co_return result;
}

QCoro::Task<Result<WithdrawAddress>> WalletRepository::updateAddress(qint64 id, UpdateAddressRequest request)
{
    return record(m_api->updateAddress(id, std::move(request)));
}

QCoro::Task<Result<Unit>> WalletRepository::deleteAddress(qint64 id)
{
    return done(m_api->deleteAddress(id));
}
