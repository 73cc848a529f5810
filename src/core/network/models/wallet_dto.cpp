#include "core/network/models/wallet_dto.h"

#include "core/money/number_text.h"

using WalletJson::Fields;
using WalletJson::value;

namespace {

template <typename T> WJson listJson(const QList<T> &items)
{
    WJson arr = WJson::array();
    for (const T &item : items)
        arr.push_back(item.toJson());
    return arr;
}

bool sameSymbol(const std::optional<QString> &have, const QString &wanted)
{
    return have && have->toUpper() == wanted.toUpper();
}

} // namespace

TokenBalance TokenBalance::fromJson(const WJsonIn &json)
{
    const Fields f(json, "TokenBalance");
    return {f.text("token"),     f.text("name"),       f.text("balance"),  f.text("frozen"),
            f.text("available"), f.text("value_usdt"), f.whole("decimals")};
}

WJson TokenBalance::toJson() const
{
    WJson j = WJson::object();
    j["token"] = value(token);
    j["name"] = value(name);
    j["balance"] = value(balance);
    j["frozen"] = value(frozen);
    j["available"] = value(available);
    j["value_usdt"] = value(valueUsdt);
    j["decimals"] = value(decimals);
    return j;
}

BalanceResponse BalanceResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "BalanceResponse");
    BalanceResponse r;
    r.balances = f.list<TokenBalance>("balances", &TokenBalance::fromJson);
    r.totalAssetsUsdt = f.text("total_assets_usdt");
    return r;
}

WJson BalanceResponse::toJson() const
{
    WJson j = WJson::object();
    j["balances"] = listJson(balances);
    j["total_assets_usdt"] = value(totalAssetsUsdt);
    return j;
}

std::optional<TokenBalance> BalanceResponse::getToken(const QString &symbol) const
{
    for (const TokenBalance &b : balances)
        if (sameSymbol(b.token, symbol))
            return b;
    return std::nullopt;
}

PriceItem PriceItem::fromJson(const WJsonIn &json)
{
    const Fields f(json, "PriceItem");
    return {f.text("symbol"), f.anyText("price_usdt"), f.anyText("change_24h"), f.text("updated_at")};
}

WJson PriceItem::toJson() const
{
    WJson j = WJson::object();
    j["symbol"] = value(symbol);
    j["price_usdt"] = value(priceUsdt);
    j["change_24h"] = value(change24h);
    j["updated_at"] = value(updatedAt);
    return j;
}

PricesResponse PricesResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "PricesResponse");
    return {f.list<PriceItem>("prices", &PriceItem::fromJson)};
}

WJson PricesResponse::toJson() const
{
    WJson j = WJson::object();
    j["prices"] = listJson(prices);
    return j;
}

std::optional<PriceItem> PricesResponse::getPrice(const QString &symbol) const
{
    for (const PriceItem &p : prices)
        if (sameSymbol(p.symbol, symbol))
            return p;
    return std::nullopt;
}

TokenNetworkInfo TokenNetworkInfo::fromJson(const WJsonIn &json)
{
    const Fields f(json, "TokenNetworkInfo");
    return {f.text("network"), f.anyText("withdraw_fee"), f.anyText("min_withdraw"), f.anyText("min_deposit")};
}

WJson TokenNetworkInfo::toJson() const
{
    WJson j = WJson::object();
    j["network"] = value(network);
    j["withdraw_fee"] = value(withdrawFee);
    j["min_withdraw"] = value(minWithdraw);
    j["min_deposit"] = value(minDeposit);
    return j;
}

PaymentToken PaymentToken::fromJson(const WJsonIn &json)
{
    const Fields f(json, "PaymentToken");
    PaymentToken t;
    t.symbol = f.text("symbol");
    t.displayName = f.text("display_name");
    t.decimals = f.whole("decimals");
    t.priceUsdt = f.anyText("price_usdt");
    t.isStablecoin = f.flag("is_stablecoin");
    t.depositEnabled = f.flag("deposit_enabled");
    t.withdrawEnabled = f.flag("withdraw_enabled");
    t.purchaseEnabled = f.flag("purchase_enabled");
    t.isActive = f.flag("is_active");
    t.sortOrder = f.whole("sort_order");
    t.iconUrl = f.text("icon_url");
    t.networks = f.list<TokenNetworkInfo>("networks", &TokenNetworkInfo::fromJson);
    return t;
}

WJson PaymentToken::toJson() const
{
    WJson j = WJson::object();
    j["symbol"] = value(symbol);
    j["display_name"] = value(displayName);
    j["decimals"] = value(decimals);
    j["price_usdt"] = value(priceUsdt);
    j["is_stablecoin"] = value(isStablecoin);
    j["deposit_enabled"] = value(depositEnabled);
    j["withdraw_enabled"] = value(withdrawEnabled);
    j["purchase_enabled"] = value(purchaseEnabled);
    j["is_active"] = value(isActive);
    j["sort_order"] = value(sortOrder);
    j["icon_url"] = value(iconUrl);
    j["networks"] = listJson(networks);
    return j;
}

std::optional<TokenNetworkInfo> PaymentToken::getNetworkInfo(const QString &network) const
{
    for (const TokenNetworkInfo &n : networks)
        if (n.network && *n.network == network)
            return n;
    return std::nullopt;
}

TokensResponse TokensResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "TokensResponse");
    return {f.list<PaymentToken>("tokens", &PaymentToken::fromJson)};
}

WJson TokensResponse::toJson() const
{
    WJson j = WJson::object();
    j["tokens"] = listJson(tokens);
    return j;
}

NetworkInfo NetworkInfo::fromJson(const WJsonIn &json)
{
    const Fields f(json, "NetworkInfo");
    NetworkInfo n;
    n.network = f.text("network");
    n.name = f.text("name");
    n.confirmations = f.whole("confirmations");
    n.addressRegex = f.text("address_regex");
    return n;
}

WJson NetworkInfo::toJson() const
{
    WJson j = WJson::object();
    j["network"] = value(network);
    j["name"] = value(name);
    j["confirmations"] = value(confirmations);
    j["address_regex"] = value(addressRegex);
    return j;
}

bool NetworkInfo::matchesAddress(const QString &address) const
{
    if (!addressRegex || addressRegex->isEmpty())
        return false;
    if (address.size() > maxAddressLength || address.contains(u'\n'))
        return false;
    if (!m_compiled || m_compiled->pattern() != *addressRegex)
        m_compiled = std::make_shared<const QRegularExpression>(*addressRegex);
    if (!m_compiled->isValid())
        return false;
    // A search that exceeds the engine's match limit ends without a match.
    return m_compiled->match(address).hasMatch();
}

NetworksResponse NetworksResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "NetworksResponse");
    return {f.list<NetworkInfo>("networks", &NetworkInfo::fromJson)};
}

WJson NetworksResponse::toJson() const
{
    WJson j = WJson::object();
    j["networks"] = listJson(networks);
    return j;
}

DepositInfoResponse DepositInfoResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "DepositInfoResponse");
    DepositInfoResponse d{f.text("address"), f.text("token")};
    (void)f.text("network");
    (void)f.anyText("min_amount");
    (void)f.whole("confirmations");
    return d;
}

TransactionItem TransactionItem::fromJson(const WJsonIn &json)
{
    const Fields f(json, "TransactionItem");
    TransactionItem t;
    t.id = f.anyText("id");
    t.type = f.text("type");
    t.status = f.text("status");
    t.amount = f.anyText("amount");
    t.currency = f.text("currency");
    t.token = f.text("token");
    for (const char *key : {"from_address", "from", "sender_address", "sender"}) {
        if (f.find(key)) {
            t.fromAddress = f.text(key); // the first non-null value decides, even of a wrong kind
            break;
        }
    }
    t.toAddress = f.text("to_address");
    t.txHash = f.text("tx_hash");
    t.network = f.text("network");
    t.explorerUrl = f.text("explorer_url");
    t.exchangeRate = f.anyText("exchange_rate");
    t.createdAt = f.text("created_at");
    return t;
}

WJson TransactionItem::toJson() const
{
    WJson j = WJson::object();
    j["id"] = value(id);
    j["type"] = value(type);
    j["status"] = value(status);
    j["amount"] = value(amount);
    j["currency"] = value(currency);
    j["token"] = value(token);
    j["from_address"] = value(fromAddress);
    j["to_address"] = value(toAddress);
    j["tx_hash"] = value(txHash);
    j["network"] = value(network);
    j["explorer_url"] = value(explorerUrl);
    j["exchange_rate"] = value(exchangeRate);
    j["created_at"] = value(createdAt);
    return j;
}

TransactionsResponse TransactionsResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "TransactionsResponse");
    TransactionsResponse r;
    r.list = f.list<TransactionItem>("list", &TransactionItem::fromJson);
    r.total = f.whole("total");
    r.page = f.whole("page");
    r.pageSize = f.whole("page_size");
    return r;
}

WJson TransactionsResponse::toJson() const
{
    WJson j = WJson::object();
    j["list"] = listJson(list);
    j["total"] = value(total);
    j["page"] = value(page);
    j["page_size"] = value(pageSize);
    return j;
}

EstimateFeeResponse EstimateFeeResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "EstimateFeeResponse");
    EstimateFeeResponse r{f.anyText("fee_amount"), f.text("fee_token")};
    for (const char *level : {"slow", "recommended", "fast"}) {
        if (const WJsonIn *v = f.find(level)) {
            const Fields l(*v, "FeeLevel");
            (void)l.anyText("fee_amount");
            (void)l.text("fee_token");
        }
    }
    return r;
}

QByteArray WithdrawRequest::toJson() const
{
    auto str = [](const QString &s) {
        return WJson(s.toStdString()).dump(-1, ' ', false, WJson::error_handler_t::replace);
    };
    std::string body = "{\"address\":" + str(address);
    body += ",\"amount\":" + amount.toNumberText().toStdString();
    body += ",\"code\":" + str(code);
    body += ",\"network\":" + str(network);
    body += ",\"token\":" + str(token);
    if (expectedFee)
        body += ",\"expected_fee\":" + str(*expectedFee);
    body += '}';
    return QByteArray::fromStdString(body);
}

WithdrawAddress WithdrawAddress::fromJson(const WJsonIn &json)
{
    const Fields f(json, "WithdrawAddress");
    return {f.whole("id"),     f.text("address"), f.text("label"),
            f.text("network"), f.text("token"),   f.text("created_at")};
}

WJson WithdrawAddress::toJson() const
{
    WJson j = WJson::object();
    j["id"] = value(id);
    j["address"] = value(address);
    j["label"] = value(label);
    j["network"] = value(network);
    j["token"] = value(token);
    j["created_at"] = value(createdAt);
    return j;
}

AddressListResponse AddressListResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "AddressListResponse");
    return {f.list<WithdrawAddress>("addresses", &WithdrawAddress::fromJson)};
}

WJson AddressRequest::toJson() const
{
    WJson j = WJson::object();
    j["address"] = value(address);
    j["label"] = value(label);
    j["network"] = value(network);
    j["token"] = value(token);
    return j;
}
