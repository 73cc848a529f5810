#include "core/network/api/wallet_api.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// The envelope's code and message; `obj` is the whole body.
template <typename T> ApiResponse<T> readHead(const WJsonIn &obj)
{
    if (!obj.is_object())
        throw JsonReadError(QStringLiteral("envelope: expected an object"));
    const WalletJson::Fields f(obj, "envelope");
    ApiResponse<T> r;
    if (const auto code = f.envelopeCode("code"))
        r.code = *code;
    r.message = f.text("message").value_or(QString());
    return r;
}

QString pathSegment(const QString &s)
{
    if (s == QLatin1String(".") || s == QLatin1String(".."))
        return QString(s).replace(u'.', QStringLiteral("%2E"));
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

WJsonIn bodyOf(const QByteArray &body)
{
    WJsonIn j = WalletJson::parseBody(body);
    if (j.is_null())
        return WJsonIn::object();
    return j; // moved: a conditional expression would copy the whole answer
}

} // namespace

template <typename T> ApiResponse<T> WalletApi::readEnvelope(const QByteArray &body, T (*read)(const WJsonIn &))
{
    const WJsonIn obj = bodyOf(body);
    ApiResponse<T> r = readHead<T>(obj);
    const WJsonIn *data = obj.find("data");
    if (data && !data->is_null())
        r.data = read(*data);
    return r;
}

ApiResponse<NoData> WalletApi::readCodeOnly(const QByteArray &body)
{
    return readHead<NoData>(bodyOf(body));
}

WalletApi::Reply<NoData> WalletApi::codeOnly(const HttpResult &result)
{
    if (!result)
        return std::unexpected(result.error());
    return readCodeOnly(result->body);
}

template <typename T>
QCoro::Task<WalletApi::Reply<T>> WalletApi::getRecord(QString path, QUrlQuery query, T (*read)(const WJsonIn &))
{
    const HttpResult r = co_await m_client->get(path, query);
    if (!r)
        co_return std::unexpected(r.error());
    co_return readEnvelope<T>(r->body, read);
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
    r.timeout = m_client->defaultTimeout();
    r.connectTimeout = m_client->connectTimeout();
    r.rawBody = request.toJson(); // the exact amount digits need a hand-written body
    const HttpResult result = co_await m_client->send(std::move(r));
    co_return codeOnly(result);
}

QCoro::Task<WalletApi::Reply<AddressListResponse>> WalletApi::getAddresses()
{
    return getRecord<AddressListResponse>(QStringLiteral("/wallet/addresses"), {}, &AddressListResponse::fromJson);
}

namespace {
QJsonValue addressBody(const AddressRequest &request)
{
    // The four keys are in alphabetical order, so Qt's object keeps them in the service's order.
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(request.toJson().dump(-1, ' ', false, WJson::error_handler_t::replace)))
        .object();
}
} // namespace

QCoro::Task<WalletApi::Reply<WithdrawAddress>> WalletApi::createAddress(CreateAddressRequest request)
{
    const HttpResult r = co_await m_client->post(QStringLiteral("/wallet/addresses"), addressBody(request));
    if (!r)
        co_return std::unexpected(r.error());
    co_return readEnvelope<WithdrawAddress>(r->body, &WithdrawAddress::fromJson);
}

QCoro::Task<WalletApi::Reply<WithdrawAddress>> WalletApi::updateAddress(qint64 id, UpdateAddressRequest request)
{
    const HttpResult r =
        co_await m_client->put(QStringLiteral("/wallet/addresses/") + QString::number(id), addressBody(request));
    if (!r)
        co_return std::unexpected(r.error());
    co_return readEnvelope<WithdrawAddress>(r->body, &WithdrawAddress::fromJson);
}

QCoro::Task<WalletApi::Reply<NoData>> WalletApi::deleteAddress(qint64 id)
{
    const HttpResult r = co_await m_client->del(QStringLiteral("/wallet/addresses/") + QString::number(id));
    co_return codeOnly(r);
}
