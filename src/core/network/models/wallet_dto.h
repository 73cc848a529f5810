#pragma once

#include "core/money/decimal.h"
#include "core/network/models/wallet_json.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <memory>
#include <optional>

// The service's wallet records. Each is read from the "data" object of a reply by its fromJson
// (throws JsonReadError for a value of the wrong kind anywhere, which makes the whole answer
// unreadable); lists default to empty, every other field is absent when missing or null. Amounts
// and prices stay decimal texts; money::Decimal::parse reads them exactly when they are compared
// or added. toJson writes the keys in the service's order, absent values as null.

struct TokenBalance final {
    std::optional<QString> token; // symbol, e.g. "USDT"
    std::optional<QString> name;
    std::optional<QString> balance;
    std::optional<QString> frozen;
    std::optional<QString> available; // the spendable part
    std::optional<QString> valueUsdt;
    std::optional<qint64> decimals;

    [[nodiscard]] static TokenBalance fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const TokenBalance &) const = default;
};

struct BalanceResponse final {
    QList<TokenBalance> balances;
    std::optional<QString> totalAssetsUsdt;

    [[nodiscard]] static BalanceResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    // First row whose symbol matches case-insensitively; rows without a symbol never match.
    std::optional<TokenBalance> getToken(const QString &symbol) const;
    bool operator==(const BalanceResponse &) const = default;
};

struct PriceItem final {
    std::optional<QString> symbol;
    std::optional<QString> priceUsdt;
    std::optional<QString> change24h;
    std::optional<QString> updatedAt;

    [[nodiscard]] static PriceItem fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const PriceItem &) const = default;
};

struct PricesResponse final {
    QList<PriceItem> prices;

    [[nodiscard]] static PricesResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    std::optional<PriceItem> getPrice(const QString &symbol) const; // case-insensitive, first match
    bool operator==(const PricesResponse &) const = default;
};

struct TokenNetworkInfo final {
    std::optional<QString> network;
    std::optional<QString> withdrawFee;
    std::optional<QString> minWithdraw;
    std::optional<QString> minDeposit;

    [[nodiscard]] static TokenNetworkInfo fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const TokenNetworkInfo &) const = default;
};

struct PaymentToken final {
    std::optional<QString> symbol;
    std::optional<QString> displayName;
    std::optional<qint64> decimals; // display precision
    std::optional<QString> priceUsdt;
    std::optional<bool> isStablecoin;
    std::optional<bool> depositEnabled;
    std::optional<bool> withdrawEnabled;
    std::optional<bool> purchaseEnabled;
    std::optional<bool> isActive;
    std::optional<qint64> sortOrder;
    std::optional<QString> iconUrl;
    QList<TokenNetworkInfo> networks;

    [[nodiscard]] static PaymentToken fromJson(const WJsonIn &json);
    WJson toJson() const;
    // The entry whose network equals `network` exactly (case-sensitive).
    std::optional<TokenNetworkInfo> getNetworkInfo(const QString &network) const;
    bool operator==(const PaymentToken &) const = default;
};

struct TokensResponse final {
    QList<PaymentToken> tokens;

    [[nodiscard]] static TokensResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const TokensResponse &) const = default;
};

struct NetworkInfo final {
    // Addresses longer than this never match: no real chain uses one, and a long text would only
    // feed a slow pattern.
    static constexpr int maxAddressLength = 256;
    // Most backtracking steps one address search may take before it counts as no match.
    static constexpr int addressMatchLimit = 20000;

    std::optional<QString> network; // identifier used in paths, queries and bodies
    std::optional<QString> name;
    std::optional<qint64> confirmations;
    std::optional<QString> addressRegex;

    [[nodiscard]] static NetworkInfo fromJson(const WJsonIn &json);
    WJson toJson() const;
    // Whether the pattern matches anywhere in the address (an unanchored pattern accepts an address
    // that merely contains a match). No pattern, a pattern that does not compile, an address over
    // maxAddressLength characters, or a search that hits the engine's match limit all give false.
    // The pattern is compiled once per record. It is read with PCRE rules, which agree with the
    // ECMAScript syntax the service writes for the classes, anchors and repeats such patterns use;
    // they differ in corners no address pattern needs ("\d" is ASCII-only in both here, but "$"
    // also matches before a final newline in PCRE, so an address that ends in "\n" is refused
    // separately).
    bool matchesAddress(const QString &address) const;
    bool operator==(const NetworkInfo &o) const
    {
        return network == o.network && name == o.name && confirmations == o.confirmations &&
               addressRegex == o.addressRegex;
    }

private:
    mutable std::shared_ptr<const QRegularExpression> m_compiled; // made on first use, shared by copies
};

struct NetworksResponse final {
    QList<NetworkInfo> networks;

    [[nodiscard]] static NetworksResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const NetworksResponse &) const = default;
};

struct DepositInfoResponse final {
    std::optional<QString> address;
    std::optional<QString> token;

    // "network", "min_amount" and "confirmations" are checked for their kind and not kept.
    [[nodiscard]] static DepositInfoResponse fromJson(const WJsonIn &json);
    bool operator==(const DepositInfoResponse &) const = default;
};

struct TransactionItem final {
    std::optional<QString> id;
    std::optional<QString> type;
    std::optional<QString> status;
    std::optional<QString> amount; // may carry a sign
    std::optional<QString> currency;
    std::optional<QString> token;
    std::optional<QString> fromAddress; // first non-null of from_address, from, sender_address, sender
    std::optional<QString> toAddress;
    std::optional<QString> txHash;
    std::optional<QString> network;
    std::optional<QString> explorerUrl;
    std::optional<QString> exchangeRate;
    std::optional<QString> createdAt;

    [[nodiscard]] static TransactionItem fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const TransactionItem &) const = default;
};

struct TransactionsResponse final {
    QList<TransactionItem> list;
    std::optional<qint64> total; // may be absent
    std::optional<qint64> page;
    std::optional<qint64> pageSize;

    [[nodiscard]] static TransactionsResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const TransactionsResponse &) const = default;
};

struct EstimateFeeResponse final {
    std::optional<QString> feeAmount;
    std::optional<QString> feeToken;

    // The optional fee levels "slow", "recommended" and "fast" are checked and dropped.
    [[nodiscard]] static EstimateFeeResponse fromJson(const WJsonIn &json);
    bool operator==(const EstimateFeeResponse &) const = default;
};

struct WithdrawRequest final {
    QString address;
    money::Decimal amount; // exact: written as a JSON number in the number text form
    QString code;
    QString network;
    QString token;
    std::optional<QString> expectedFee; // written last, only when present

    // The body text; built by hand so the amount keeps its exact digits ("10.0", "1e-7").
    QByteArray toJson() const;
    bool operator==(const WithdrawRequest &) const = default;
};

struct WithdrawAddress final {
    std::optional<qint64> id;
    std::optional<QString> address;
    std::optional<QString> label;
    std::optional<QString> network;
    std::optional<QString> token;
    std::optional<QString> createdAt;

    [[nodiscard]] static WithdrawAddress fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const WithdrawAddress &) const = default;
};

struct AddressListResponse final {
    QList<WithdrawAddress> addresses;

    [[nodiscard]] static AddressListResponse fromJson(const WJsonIn &json);
    bool operator==(const AddressListResponse &) const = default;
};

// The body of the create and update calls: four keys, always written, absent values as null.
struct AddressRequest final {
    std::optional<QString> address;
    std::optional<QString> label;
    std::optional<QString> network;
    std::optional<QString> token;

    WJson toJson() const;
    bool operator==(const AddressRequest &) const = default;
};
using CreateAddressRequest = AddressRequest;
using UpdateAddressRequest = AddressRequest;
