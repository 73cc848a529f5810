/*
 * Plain value records for the staking service's requests and answers, with their JSON conversions.
 * An answer is built by its static fromJson and can be turned back by toJson, while requests have
 * toJson alone. Optional members tell an absent value from a zero, false or empty one, and callers
 * have to keep that difference. Answers compare member by member. The package list and the
 * earnings list share one page template, with the item type as its argument.
 */
#pragma once

#include "core/money/decimal.h"
#include "core/network/models/record_fields.h"

#include <QList>
#include <QString>

#include <optional>

// The staking service's records. Texts, whole numbers and flags are strict: a value of another
// JSON kind throws JsonReadError and fails the whole answer. Amounts and rates are lenient: a JSON
// number or a numeric text (blanks around it allowed) reads as an exact decimal; empty or
// non-numeric text, booleans, objects and arrays read as no value and never fail the record.
// toJson writes every key in the service's order, absent values as null, decimals as numbers.
namespace StakingJson {
using WalletJson::Dec;
using WalletJson::decimalJson;
} // namespace StakingJson

// A new member also needs an entry in stakingTierItemKeys; the comparison picks it up by itself.
// The id and name are plain texts, so unlike status and badge they have no absent state.
struct StakingTierItem final {
    QString id;
    QString name;
    StakingJson::Dec price;
    StakingJson::Dec annualRate;
    StakingJson::Dec dailyReward;
    StakingJson::Dec totalReward;
    // These counts are empty when the service gave none. Reading them with a fallback of 0 would
    // make an unknown remaining look like nothing left.
    std::optional<qint64> stakingDays;
    std::optional<qint64> nodes;
    std::optional<qint64> remaining;
    std::optional<QString> status;
    std::optional<QString> badge;

    [[nodiscard]] static StakingTierItem fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingTierItem &) const = default;
};

// The service sends an object with a "tiers" key and not a bare array, hence a record around the
// list.
struct StakingTierListResponse final {
    QList<StakingTierItem> tiers;
    [[nodiscard]] static StakingTierListResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingTierListResponse &) const = default;
};

// A difference in a single figure, or a figure present on one side only, makes two summaries
// unequal.
struct StakingSummaryResponse final {
    std::optional<qint64> activePackages;
    StakingJson::Dec dailyReward;
    StakingJson::Dec earningsBalance;
    StakingJson::Dec totalEarned;
    StakingJson::Dec totalStaked;
    StakingJson::Dec todayEarned;
    StakingJson::Dec earnedLast24h;

    [[nodiscard]] static StakingSummaryResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingSummaryResponse &) const = default;
};

struct StakingPackageItem final {
    // Not optional, whereas StakingPackageDetailResponse::id is; code that goes from a list item
    // to its detail meets both forms.
    qint64 id = 0;
    std::optional<QString> packageNo;
    std::optional<QString> tierId;
    std::optional<QString> tierName;
    std::optional<QString> status;
    StakingJson::Dec principal;
    std::optional<qint64> nodes;
    StakingJson::Dec dailyReward;
    StakingJson::Dec totalEarned;
    StakingJson::Dec progressPercent;
    std::optional<qint64> stakingDays;
    std::optional<qint64> daysRemaining;
    std::optional<bool> autoRenew;
    // This date and the two after it stay as the text received. They are not parsed here, so a
    // malformed date does not fail the record, and whoever shows or compares them has to parse
    // them.
    std::optional<QString> renewalDeadline;
    std::optional<QString> startAt;
    std::optional<QString> endAt;
    StakingJson::Dec redeemAmount;
    StakingJson::Dec annualRate;

    [[nodiscard]] static StakingPackageItem fromJson(const WJsonIn &json);
    WJson toJson() const;
    // "pending_renewal" in any case.
    bool isPendingRenewal() const;
    bool operator==(const StakingPackageItem &) const = default;
};

// One page of a staking list: its items, then where the page stands.
template <typename Item> struct StakingPage final {
    QList<Item> list;
    // The paging values are optional, so code that loads further pages has to cope with an answer
    // that leaves out the total.
    std::optional<qint64> page;
    std::optional<qint64> pageSize;
    std::optional<qint64> total;

    // Has no body in the header. It exists for StakingPackageItem and StakingEarningsItem; a page
    // of another item type compiles but fails at the link step when this is called.
    [[nodiscard]] static StakingPage fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingPage &) const = default;
};

using StakingPackageListResponse = StakingPage<StakingPackageItem>;

// Stands apart from StakingPackageItem and does not derive from it. It has no isPendingRenewal, so
// a caller has to compare the status itself and ignore case to get the same answer.
struct StakingPackageDetailResponse final {
    std::optional<qint64> id;
    std::optional<QString> packageNo;
    std::optional<QString> tierId;
    std::optional<QString> tierName;
    std::optional<QString> status;
    StakingJson::Dec principal;
    std::optional<qint64> nodes;
    StakingJson::Dec dailyReward;
    StakingJson::Dec hourlyReward;
    StakingJson::Dec rewardPerMinute;
    StakingJson::Dec totalEarned;
    StakingJson::Dec todayEarned;
    StakingJson::Dec earnedLast24h;
    StakingJson::Dec progressPercent;
    std::optional<qint64> stakingDays;
    std::optional<qint64> daysRemaining;
    std::optional<bool> autoRenew;
    // Held as a whole number, the type used for package ids, while tierId is text.
    std::optional<qint64> renewedFrom;
    std::optional<QString> renewalDeadline;
    std::optional<QString> startAt;
    std::optional<QString> endAt;
    StakingJson::Dec redeemAmount;

    [[nodiscard]] static StakingPackageDetailResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingPackageDetailResponse &) const = default;
};

struct StakingEarningsItem final {
    std::optional<qint64> id;
    std::optional<qint64> packageId;
    std::optional<QString> packageNo;
    StakingJson::Dec amount;
    // Free text with no enumeration behind it, so an unknown type is kept and not refused.
    std::optional<QString> type;
    std::optional<QString> memo;
    std::optional<QString> createdAt;

    [[nodiscard]] static StakingEarningsItem fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingEarningsItem &) const = default;
};

using StakingEarningsListResponse = StakingPage<StakingEarningsItem>;

// Not a StakingPage, because packageNo comes along with the page; template code written for
// StakingPage does not accept it.
struct StakingPackageEarningsResponse final {
    std::optional<QString> packageNo;
    QList<StakingEarningsItem> list;
    std::optional<qint64> page;
    std::optional<qint64> pageSize;
    std::optional<qint64> total;

    [[nodiscard]] static StakingPackageEarningsResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingPackageEarningsResponse &) const = default;
};

// The members are plain, not optional, so the caller has to fill tierId and paymentMethod before
// toJson and choose a sensible quantity; no check is made here.
struct StakingPurchaseRequest final {
    QString tierId;
    QString paymentMethod; // lower-case token symbol
    qint64 quantity = 1;
    WJson toJson() const;
};

struct StakingPurchaseResponse final {
    std::optional<qint64> packageId;
    std::optional<QString> packageNo;
    std::optional<QString> tierId;
    std::optional<QString> tierName;
    StakingJson::Dec principal;
    StakingJson::Dec dailyReward;
    StakingJson::Dec totalReward;
    std::optional<QString> startAt;
    std::optional<QString> endAt;
    StakingJson::Dec redeemAmount;
    StakingJson::Dec amountPaid;
    std::optional<QString> token;
    StakingJson::Dec exchangeRate;

    [[nodiscard]] static StakingPurchaseResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingPurchaseResponse &) const = default;
};

struct StakingRenewRequest final {
    QString paymentMethod;
    WJson toJson() const;
};

// Both ids are optional, so a caller that moves on to the new package has to test newPackageId
// first.
struct StakingRenewResponse final {
    std::optional<qint64> oldPackageId;
    std::optional<qint64> newPackageId;
    std::optional<QString> newPackageNo;
    StakingJson::Dec principal;
    StakingJson::Dec priceDiff;
    StakingJson::Dec amountPaid;
    StakingJson::Dec exchangeRate;
    std::optional<QString> token;
    std::optional<QString> startAt;
    std::optional<QString> endAt;
    StakingJson::Dec redeemAmount;

    [[nodiscard]] static StakingRenewResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingRenewResponse &) const = default;
};

struct StakingRedeemResponse final {
    std::optional<qint64> packageId;
    // Lenient like the other amounts: an unreadable refund leaves this empty and the answer still
    // succeeds, so empty does not mean a refund of 0.
    StakingJson::Dec refundAmount;
    std::optional<QString> status;

    [[nodiscard]] static StakingRedeemResponse fromJson(const WJsonIn &json);
    WJson toJson() const;
    bool operator==(const StakingRedeemResponse &) const = default;
};

// The default false is also a real instruction: a request sent without setting the flag asks for
// renewal to be off.
struct StakingSetAutoRenewRequest final {
    bool enabled = false;
    WJson toJson() const;
};

// Unlike the other requests this yields finished bytes and not a WJson. Send them as they are; a
// trip through a JSON tree that stores numbers as doubles could lose digits.
struct StakingTransferRequest final {
    money::Decimal amount; // exact: written as a JSON number in the number text form

    // The body text; built by hand so the amount keeps every digit the user is moving.
    QByteArray toJson() const;
};
