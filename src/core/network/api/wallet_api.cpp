/*
 * Turns wallet operations into HTTP calls whose answers are read through exactReply. The reads go
 * through getRecord, which pairs a GET with the reader for its record; the writes call the client
 * directly, since they differ in verb and body. Text that becomes part of a path passes through
 * pathSegment first, while query values are handed to QUrlQuery. No method awaits: each returns
 * the pending task, and the client, which is not owned, must exist when the call is made.
 */
#include "core/network/api/wallet_api.h"

#include "core/network/api/exact_reply.h"

namespace {

// Percent-encoding leaves dots alone because they are unreserved in URLs, so a segment made of
// just one or two dots would come through as a path step. Those two values are written out by
// hand, ".." as "%2E%2E"; a dot inside a longer text such as "a.b" stays, and "a/b" becomes
// "a%2Fb".
QString pathSegment(const QString &s)
{
    if (s == QLatin1String(".") || s == QLatin1String(".."))
        return QString(s).replace(u'.', QStringLiteral("%2E"));
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

} // namespace

// The template is defined here and not in the header, which works because it is private and used
// in this file alone; a use from another file would not link without an instantiation.
template <typename T>
QCoro::Task<WalletApi::Reply<T>> WalletApi::getRecord(QString path, QUrlQuery query, T (*read)(const WJsonIn &))
{
    return exactReply(m_client->get(path, query), read);
}

QCoro::Task<WalletApi::Reply<BalanceResponse>> WalletApi::getBalance()
{
    return getRecord<BalanceResponse>(QStringLiteral("/wallet/balance"), {}, &BalanceResponse::fromJson);
}

QCoro::Task<WalletApi::Reply<TokensResponse>> WalletApi::getPaymentTokens()
{
    return getRecord<TokensResponse>(QStringLiteral("/wallet/tokens"), {}, &TokensResponse::fromJson);
}

QCoro::Task<WalletApi::Reply<NetworksResponse>> WalletApi::getNetworks()
{
    return getRecord<NetworksResponse>(QStringLiteral("/wallet/networks"), {}, &NetworksResponse::fromJson);
}

QCoro::Task<WalletApi::Reply<PricesResponse>> WalletApi::getPrices()
{
    return getRecord<PricesResponse>(QStringLiteral("/wallet/prices"), {}, &PricesResponse::fromJson);
}

QCoro::Task<WalletApi::Reply<DepositInfoResponse>> WalletApi::getDepositInfo(QString network, QString token)
{
    // The network can come from a link ("/deposit?network=..."): each argument stays one path
    // segment, so "/", "?", "#" or ".." in it cannot reach another endpoint. Real identifiers and
    // symbols are unchanged by this.
    return getRecord<DepositInfoResponse>(QStringLiteral("/wallet/deposit/") + pathSegment(network) + u'/' +
                                              pathSegment(token),
                                          {}, &DepositInfoResponse::fromJson);
}

// The page and the fixed size are always sent; each filter field is added only when set. A field
// set to an empty text still goes out, so "no filter" has to be nullopt. Page 3 with just a type
// gives page=3, page_size=20 and type.
QCoro::Task<WalletApi::Reply<TransactionsResponse>> WalletApi::getTransactions(int page, HistoryFilter filter)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("page"), QString::number(page));
    q.addQueryItem(QStringLiteral("page_size"), QString::number(pageSize));
    if (filter.token)
        q.addQueryItem(QStringLiteral("token"), *filter.token);
    if (filter.type)
        q.addQueryItem(QStringLiteral("type"), *filter.type);
    if (filter.startTime)
        q.addQueryItem(QStringLiteral("start_time"), *filter.startTime);
    if (filter.endTime)
        q.addQueryItem(QStringLiteral("end_time"), *filter.endTime);
    return getRecord<TransactionsResponse>(QStringLiteral("/wallet/transactions"), q, &TransactionsResponse::fromJson);
}

// All four parameters are plain texts, so a swapped pair compiles unnoticed; mind that the
// signature starts with the address while the query starts with the network. The amount is sent in
// the digits it was given in, without a conversion to a number.
QCoro::Task<WalletApi::Reply<EstimateFeeResponse>> WalletApi::estimateWithdrawFee(QString address, QString amount,
                                                                                  QString network, QString token)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("network"), network);
    q.addQueryItem(QStringLiteral("token"), token);
    q.addQueryItem(QStringLiteral("amount"), amount);
    q.addQueryItem(QStringLiteral("address"), address);
    return getRecord<EstimateFeeResponse>(QStringLiteral("/wallet/withdraw/estimate-fee"), q,
                                          &EstimateFeeResponse::fromJson);
}

QCoro::Task<WalletApi::Reply<NoData>> WalletApi::withdraw(WithdrawRequest request)
{
    HttpRequest r;
    r.method = "POST";
    r.path = QStringLiteral("/wallet/withdraw");
    // This request is put together by hand, so the client's two time limits have to be copied into
    // it here.
    r.timeout = m_client->defaultTimeout();
    r.connectTimeout = m_client->connectTimeout();
    r.rawBody = request.toJson(); // the exact amount digits need a hand-written body
    return exactReply<NoData>(m_client->send(std::move(r)));
}

QCoro::Task<WalletApi::Reply<AddressListResponse>> WalletApi::getAddresses()
{
    return getRecord<AddressListResponse>(QStringLiteral("/wallet/addresses"), {}, &AddressListResponse::fromJson);
}

QCoro::Task<WalletApi::Reply<WithdrawAddress>> WalletApi::createAddress(CreateAddressRequest request)
{
    // The four keys are in alphabetical order, so Qt's object keeps them in the service's order.
    return exactReply(m_client->post(QStringLiteral("/wallet/addresses"), requestBody(request.toJson())),
                      &WithdrawAddress::fromJson);
}

QCoro::Task<WalletApi::Reply<WithdrawAddress>> WalletApi::updateAddress(qint64 id, UpdateAddressRequest request)
{
    return exactReply(
        m_client->put(QStringLiteral("/wallet/addresses/") + QString::number(id), requestBody(request.toJson())),
        &WithdrawAddress::fromJson);
}

QCoro::Task<WalletApi::Reply<NoData>> WalletApi::deleteAddress(qint64 id)
{
    return exactReply<NoData>(m_client->del(QStringLiteral("/wallet/addresses/") + QString::number(id)));
}
