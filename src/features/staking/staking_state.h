#pragma once

#include "core/error/failure.h"
#include "core/money/decimal.h"
#include "core/network/models/staking_dto.h"
#include "core/network/models/wallet_dto.h"

#include <QList>

#include <optional>

// What the staking holder shares: the last summary, first page of packages, tiers and ORVA price,
// and the state of the two paid mutations. Immutable; copyWith makes the next one.
struct StakingState final {
    bool isLoading = false;
    std::optional<Failure> error; // of the last failed mutation
    std::optional<StakingSummaryResponse> summary;
    std::optional<StakingPackageListResponse> packages;
    QList<StakingTierItem> tiers;
    bool isTiersLoading = false;
    bool tiersFailed = false; // the last tier load failed (with no cached list to fall back on)
    bool isPurchasing = false;
    std::optional<StakingPurchaseResponse> purchaseResult;
    bool isRenewing = false;
    std::optional<PriceItem> orvaPrice;
    bool hasPendingRenewalPackages = false;
    bool pendingRenewalDialogShown = false;

    bool operator==(const StakingState &) const = default;

    struct Changes {
        std::optional<Failure> error{}; // not given: the copy has no error
        std::optional<StakingSummaryResponse> summary{};
        std::optional<StakingPackageListResponse> packages{};
        std::optional<QList<StakingTierItem>> tiers{};
        std::optional<bool> tiersFailed{};
        std::optional<bool> isPurchasing{};
        std::optional<StakingPurchaseResponse> purchaseResult{};
        bool clearPurchaseResult = false;
        std::optional<bool> isRenewing{};
        std::optional<PriceItem> orvaPrice{};
        std::optional<bool> hasPendingRenewalPackages{};
    };

    // Every field not given keeps its value, except the error, which only a copy naming it keeps.
    [[nodiscard]] StakingState copyWith(Changes c) const
    {
        StakingState s = *this;
        s.error = std::move(c.error);
        if (c.summary)
            s.summary = std::move(c.summary);
        if (c.packages)
            s.packages = std::move(c.packages);
        if (c.tiers)
            s.tiers = std::move(*c.tiers);
        if (c.tiersFailed)
            s.tiersFailed = *c.tiersFailed;
        if (c.isPurchasing)
            s.isPurchasing = *c.isPurchasing;
        if (c.purchaseResult)
            s.purchaseResult = std::move(c.purchaseResult);
        if (c.clearPurchaseResult)
            s.purchaseResult.reset();
        if (c.isRenewing)
            s.isRenewing = *c.isRenewing;
        if (c.orvaPrice)
            s.orvaPrice = std::move(c.orvaPrice);
        if (c.hasPendingRenewalPackages)
            s.hasPendingRenewalPackages = *c.hasPendingRenewalPackages;
        return s;
    }

    // The USDT price of one ORVA, exact; none when no price has loaded or its text is unreadable.
    std::optional<money::Decimal> orvaPriceValue() const
    {
        if (!orvaPrice || !orvaPrice->priceUsdt)
            return std::nullopt;
        auto p = money::Decimal::parse(orvaPrice->priceUsdt->trimmed());
        if (!p || p->isNegative())
            return std::nullopt;
        return p;
    }
};
