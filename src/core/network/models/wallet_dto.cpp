/*
 * Maps the wallet records to and from the service's JSON, mostly through tables that pair each key
 * with a struct member. readRecord and writeRecord walk the same table for a record, so its
 * reading and writing cannot drift apart in their key names. Three records need more than a table:
 * TransactionItem tries other sender keys, while DepositInfoResponse and EstimateFeeResponse check
 * values they then drop. WithdrawRequest builds its body as text to keep the amount exact. The
 * lookups by symbol or network scan a list and return a copy of the first match, and NetworkInfo
 * tests addresses against a pattern it compiles on first use.
 */
#include "core/network/models/wallet_dto.h"

#include "core/money/number_text.h"
#include "core/network/models/record_fields.h"

using WalletJson::anyTextKey;
using WalletJson::key;
using WalletJson::readRecord;
using WalletJson::writeRecord;

namespace {

// Both sides are upper-cased, so "usdt" finds "USDT". An absent symbol matches nothing, not even
// an empty `wanted`, while a symbol that is present but empty does match an empty one.
bool sameSymbol(const std::optional<QString> &have, const QString &wanted)
{
    return have && have->toUpper() == wanted.toUpper();
}
} // namespace

namespace {
// A new member needs an entry here as well as in the struct; without one it is neither filled by
// fromJson nor written by toJson.
constexpr auto tokenBalanceKeys = std::tuple{
    key("token", &TokenBalance::token),         key("name", &TokenBalance::name),
    key("balance", &TokenBalance::balance),     key("frozen", &TokenBalance::frozen),
    key("available", &TokenBalance::available), key("value_usdt", &TokenBalance::valueUsdt),
    key("decimals", &TokenBalance::decimals),
};
} // namespace

TokenBalance TokenBalance::fromJson(const WJsonIn &json)
{
    return readRecord(json, "TokenBalance", tokenBalanceKeys);
}

WJson TokenBalance::toJson() const
{
    return writeRecord(*this, tokenBalanceKeys);
}

namespace {
constexpr auto balanceResponseKeys = std::tuple{
    key("balances", &BalanceResponse::balances),
    key("total_assets_usdt", &BalanceResponse::totalAssetsUsdt),
};
} // namespace

BalanceResponse BalanceResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "BalanceResponse", balanceResponseKeys);
}

WJson BalanceResponse::toJson() const
{
    return writeRecord(*this, balanceResponseKeys);
}

// The result is a copy, so changing it leaves the row in `balances` as it was. With rows "BTC",
// "usdt" and "USDT", asking for "USDT" returns the second row.
std::optional<TokenBalance> BalanceResponse::getToken(const QString &symbol) const
{
    for (const TokenBalance &b : balances)
        if (sameSymbol(b.token, symbol))
            return b;
    return std::nullopt;
}

namespace {
// The price and the change are bound with anyTextKey, the symbol and the time with key. The choice
// is made per field: TokenBalance binds its amounts with key, so entries should not be copied
// between tables without checking this.
constexpr auto priceItemKeys = std::tuple{
    key("symbol", &PriceItem::symbol),
    anyTextKey("price_usdt", &PriceItem::priceUsdt),
    anyTextKey("change_24h", &PriceItem::change24h),
    key("updated_at", &PriceItem::updatedAt),
};
} // namespace

PriceItem PriceItem::fromJson(const WJsonIn &json)
{
    return readRecord(json, "PriceItem", priceItemKeys);
}

WJson PriceItem::toJson() const
{
    return writeRecord(*this, priceItemKeys);
}

namespace {
constexpr auto pricesResponseKeys = std::tuple{
    key("prices", &PricesResponse::prices),
};
} // namespace

PricesResponse PricesResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "PricesResponse", pricesResponseKeys);
}

WJson PricesResponse::toJson() const
{
    return writeRecord(*this, pricesResponseKeys);
}

// Nothing is returned when the symbol is not listed, which is different from an item that is found
// but has no priceUsdt; callers have to handle both.
std::optional<PriceItem> PricesResponse::getPrice(const QString &symbol) const
{
    for (const PriceItem &p : prices)
        if (sameSymbol(p.symbol, symbol))
            return p;
    return std::nullopt;
}

namespace {
constexpr auto tokenNetworkInfoKeys = std::tuple{
    key("network", &TokenNetworkInfo::network),
    anyTextKey("withdraw_fee", &TokenNetworkInfo::withdrawFee),
    anyTextKey("min_withdraw", &TokenNetworkInfo::minWithdraw),
    anyTextKey("min_deposit", &TokenNetworkInfo::minDeposit),
};
} // namespace

TokenNetworkInfo TokenNetworkInfo::fromJson(const WJsonIn &json)
{
    return readRecord(json, "TokenNetworkInfo", tokenNetworkInfoKeys);
}

WJson TokenNetworkInfo::toJson() const
{
    return writeRecord(*this, tokenNetworkInfoKeys);
}

namespace {
constexpr auto paymentTokenKeys = std::tuple{
    key("symbol", &PaymentToken::symbol),
    key("display_name", &PaymentToken::displayName),
    key("decimals", &PaymentToken::decimals),
    anyTextKey("price_usdt", &PaymentToken::priceUsdt),
    key("is_stablecoin", &PaymentToken::isStablecoin),
    key("deposit_enabled", &PaymentToken::depositEnabled),
    key("withdraw_enabled", &PaymentToken::withdrawEnabled),
    key("purchase_enabled", &PaymentToken::purchaseEnabled),
    key("is_active", &PaymentToken::isActive),
    key("sort_order", &PaymentToken::sortOrder),
    key("icon_url", &PaymentToken::iconUrl),
    key("networks", &PaymentToken::networks),
};
} // namespace

PaymentToken PaymentToken::fromJson(const WJsonIn &json)
{
    return readRecord(json, "PaymentToken", paymentTokenKeys);
}

WJson PaymentToken::toJson() const
{
    return writeRecord(*this, paymentTokenKeys);
}

// Unlike the symbol lookups there is no case folding, since the network is an identifier and not a
// display text. Entries without a network are skipped, even when `network` is empty.
std::optional<TokenNetworkInfo> PaymentToken::getNetworkInfo(const QString &network) const
{
    for (const TokenNetworkInfo &n : networks)
        if (n.network && *n.network == network)
            return n;
    return std::nullopt;
}

namespace {
constexpr auto tokensResponseKeys = std::tuple{
    key("tokens", &TokensResponse::tokens),
};
} // namespace

TokensResponse TokensResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "TokensResponse", tokensResponseKeys);
}

WJson TokensResponse::toJson() const
{
    return writeRecord(*this, tokensResponseKeys);
}

namespace {
constexpr auto networkInfoKeys = std::tuple{
    key("network", &NetworkInfo::network),
    key("name", &NetworkInfo::name),
    key("confirmations", &NetworkInfo::confirmations),
    key("address_regex", &NetworkInfo::addressRegex),
};
} // namespace

NetworkInfo NetworkInfo::fromJson(const WJsonIn &json)
{
    return readRecord(json, "NetworkInfo", networkInfoKeys);
}

WJson NetworkInfo::toJson() const
{
    return writeRecord(*this, networkInfoKeys);
}

// The cheap refusals come first, so a missing pattern or an overlong address never reaches the
// regex engine. The limit is put in front of the service's pattern because PCRE accepts such a
// setting only at the very start. The number is filled in before the pattern is appended, so a
// "%1" inside the pattern is left alone.
bool NetworkInfo::matchesAddress(const QString &address) const
{
    // An empty pattern would match every address, so it counts as no pattern.
    if (!addressRegex || addressRegex->isEmpty())
        return false;
    // An address of 256 characters is still tried and one of 257 is refused. The newline is
    // refused anywhere in the text, not only at its end.
    if (address.size() > maxAddressLength || address.contains(u'\n'))
        return false;
    // The service's pattern runs on every keystroke of the address field, once per network. The
    // engine's own limit (ten million steps) lets one runaway pattern take a fifth of a second
    // there; a few thousand steps serve every real address pattern, so the search is cut far below
    // that. A pattern can lower this limit further but not raise it.
    const QString pattern = QStringLiteral("(*LIMIT_MATCH=%1)").arg(addressMatchLimit) + *addressRegex;
    // The compiled pattern is compared with the full text, limit included, so assigning a new
    // addressRegex leads to a fresh compile on the next call. Replacing the pointer here does not
    // disturb copies of the record that still hold the old expression.
    if (!m_compiled || m_compiled->pattern() != pattern)
        m_compiled = std::make_shared<const QRegularExpression>(pattern);
    // A broken pattern stays cached too, so later calls stop here without compiling it again.
    if (!m_compiled->isValid())
        return false;
    // A search that exceeds the match limit ends without a match.
    return m_compiled->match(address).hasMatch();
}

namespace {
constexpr auto networksResponseKeys = std::tuple{
    key("networks", &NetworksResponse::networks),
};
} // namespace

NetworksResponse NetworksResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "NetworksResponse", networksResponseKeys);
}

WJson NetworksResponse::toJson() const
{
    return writeRecord(*this, networksResponseKeys);
}

DepositInfoResponse DepositInfoResponse::fromJson(const WJsonIn &json)
{
    const JsonFields f(json, "DepositInfoResponse");
    // The braces fill the members in declaration order. Both are optional texts, so swapping the
    // two reads would still compile and put the token in the address. The three reads that follow
    // matter only for the error they raise on a value of the wrong kind.
    DepositInfoResponse d{f.text("address"), f.text("token")};
    (void)f.text("network");
    (void)f.anyText("min_amount");
    (void)f.whole("confirmations");
    return d;
}

namespace {
// Only "from_address" is listed for the sender. The other spellings are handled in fromJson, so
// toJson writes the sender under this one key whichever key it came from.
constexpr auto transactionItemKeys = std::tuple{
    anyTextKey("id", &TransactionItem::id),
    key("type", &TransactionItem::type),
    key("status", &TransactionItem::status),
    anyTextKey("amount", &TransactionItem::amount),
    key("currency", &TransactionItem::currency),
    key("token", &TransactionItem::token),
    key("from_address", &TransactionItem::fromAddress),
    key("to_address", &TransactionItem::toAddress),
    key("tx_hash", &TransactionItem::txHash),
    key("network", &TransactionItem::network),
    key("explorer_url", &TransactionItem::explorerUrl),
    anyTextKey("exchange_rate", &TransactionItem::exchangeRate),
    key("created_at", &TransactionItem::createdAt),
};
} // namespace

TransactionItem TransactionItem::fromJson(const WJsonIn &json)
{
    TransactionItem t = readRecord(json, "TransactionItem", transactionItemKeys);
    // The other keys are looked at only when "from_address" gave nothing. With "from" null,
    // "sender_address" "A" and "sender" "B", the loop skips "from", takes "A" and stops, so
    // "sender" is not even checked for its kind.
    if (!t.fromAddress) {
        const JsonFields f(json, "TransactionItem");
        for (const char *key : {"from", "sender_address", "sender"}) {
            if (f.has(key)) {
                t.fromAddress = f.text(key); // the first non-null value decides, even of a wrong kind
                break;
            }
        }
    }
    return t;
}

WJson TransactionItem::toJson() const
{
    return writeRecord(*this, transactionItemKeys);
}

namespace {
constexpr auto transactionsResponseKeys = std::tuple{
    key("list", &TransactionsResponse::list),
    key("total", &TransactionsResponse::total),
    key("page", &TransactionsResponse::page),
    key("page_size", &TransactionsResponse::pageSize),
};
} // namespace

TransactionsResponse TransactionsResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "TransactionsResponse", transactionsResponseKeys);
}

WJson TransactionsResponse::toJson() const
{
    return writeRecord(*this, transactionsResponseKeys);
}

EstimateFeeResponse EstimateFeeResponse::fromJson(const WJsonIn &json)
{
    const JsonFields f(json, "EstimateFeeResponse");
    EstimateFeeResponse r{f.anyText("fee_amount"), f.text("fee_token")};
    // A level that is absent is skipped, but one that is present is read in full, so a wrong kind
    // inside it fails the whole estimate although nothing of it is kept.
    for (const char *level : {"slow", "recommended", "fast"}) {
        if (const auto l = f.fields(level, "FeeLevel")) {
            (void)l->anyText("fee_amount");
            (void)l->text("fee_token");
        }
    }
    return r;
}

QByteArray WithdrawRequest::toJson() const
{
    // Gives the text quoted and escaped, ready to be placed in the body. Characters outside ASCII
    // stay as UTF-8, and the replace handler substitutes invalid bytes where the default handler
    // would throw.
    auto str = [](const QString &s) {
        return WJson(s.toStdString()).dump(-1, ' ', false, WJson::error_handler_t::replace);
    };
    std::string body = "{\"address\":" + str(address);
    // The amount goes in without quotes, as a JSON number. Passing it through a double would round
    // an amount with more digits than a double can hold.
    body += ",\"amount\":" + amount.toNumberText().toStdString();
    body += ",\"code\":" + str(code);
    body += ",\"network\":" + str(network);
    body += ",\"token\":" + str(token);
    // Each field after the first brings its own leading comma, so this one can be left out without
    // breaking the JSON. Unlike the amount, the fee is sent as a quoted text.
    if (expectedFee)
        body += ",\"expected_fee\":" + str(*expectedFee);
    body += '}';
    return QByteArray::fromStdString(body);
}

namespace {
// The id here is an integer bound with key, whereas a transaction's id is a text bound with
// anyTextKey.
constexpr auto withdrawAddressKeys = std::tuple{
    key("id", &WithdrawAddress::id),       key("address", &WithdrawAddress::address),
    key("label", &WithdrawAddress::label), key("network", &WithdrawAddress::network),
    key("token", &WithdrawAddress::token), key("created_at", &WithdrawAddress::createdAt),
};
} // namespace

WithdrawAddress WithdrawAddress::fromJson(const WJsonIn &json)
{
    return readRecord(json, "WithdrawAddress", withdrawAddressKeys);
}

WJson WithdrawAddress::toJson() const
{
    return writeRecord(*this, withdrawAddressKeys);
}

// The table is written in place because this record is only read and nothing else shares it.
AddressListResponse AddressListResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "AddressListResponse", std::tuple{key("addresses", &AddressListResponse::addresses)});
}

// This body is only written, so its table has no reader to stay in step with. Create and update
// are aliases of this one type, so a key added here goes into both calls.
WJson AddressRequest::toJson() const
{
    return writeRecord(*this,
                       std::tuple{key("address", &AddressRequest::address), key("label", &AddressRequest::label),
                                  key("network", &AddressRequest::network), key("token", &AddressRequest::token)});
}
