#pragma once

#include "core/error/failure.h"
#include "core/network/models/wallet_dto.h"

#include <QList>

#include <optional>

// The user's wallet as the app shares it: balances, page 1 of the whole history, and the
// reference data (tokens, networks, prices). Immutable; copyWith makes the next one.
struct WalletState final {
    bool isLoading = false;
    std::optional<BalanceResponse> balance;
    QList<TransactionItem> transactions; // first page, all tokens and types
    bool hasMore = false;
    std::optional<Failure> failure; // of the last refresh; kept until clearFailure
    QList<PaymentToken> tokens;
    QList<NetworkInfo> networks;
    QList<PriceItem> prices;
    bool refDataLoaded = false; // the reference data has loaded completely once

    bool operator==(const WalletState &) const = default;

    struct Changes {
        std::optional<bool> isLoading{};
        std::optional<BalanceResponse> balance{}; // no way back to none
        std::optional<QList<TransactionItem>> transactions{};
        std::optional<bool> hasMore{};
        std::optional<Failure> failure{};
        bool clearFailure = false; // wins over `failure`
        std::optional<QList<PaymentToken>> tokens{};
        std::optional<QList<NetworkInfo>> networks{};
        std::optional<QList<PriceItem>> prices{};
        std::optional<bool> refDataLoaded{};
    };

    // Every field not given keeps its value; the failure stays until clearFailure empties it.
    [[nodiscard]] WalletState copyWith(Changes c) const
    {
        WalletState s = *this;
        if (c.isLoading)
            s.isLoading = *c.isLoading;
        if (c.balance)
            s.balance = std::move(c.balance);
        if (c.transactions)
            s.transactions = std::move(*c.transactions);
        if (c.hasMore)
            s.hasMore = *c.hasMore;
        if (c.clearFailure)
            s.failure.reset();
        else if (c.failure)
            s.failure = std::move(c.failure);
        if (c.tokens)
            s.tokens = std::move(*c.tokens);
        if (c.networks)
            s.networks = std::move(*c.networks);
        if (c.prices)
            s.prices = std::move(*c.prices);
        if (c.refDataLoaded)
            s.refDataLoaded = *c.refDataLoaded;
        return s;
    }
};
