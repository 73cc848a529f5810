/*
 * Maps the staking service's JSON to records and back by way of key tables, each pairing a JSON
 * key with a pointer to the member that holds its value. An answer's fromJson gives its table to
 * readRecord and its toJson gives the same table to writeRecord, so the two directions cannot
 * drift apart. Requests are only written, with their keys listed on the spot or the body built
 * directly. The tables are constants private to this unit, and calls share no mutable state.
 */
#include "core/network/models/staking_dto.h"

#include "core/network/models/record_fields.h"

using WalletJson::key;
using WalletJson::readRecord;
using WalletJson::writeRecord;

namespace {
// Order matters: the keys are written as they stand in the tuple, which is the service's order. A
// member added to the struct but not here is neither read nor written, yet the defaulted
// comparison still takes it into account.
constexpr auto stakingTierItemKeys = std::tuple{
    key("id", &StakingTierItem::id),
    key("name", &StakingTierItem::name),
    key("price", &StakingTierItem::price),
    key("annual_rate", &StakingTierItem::annualRate),
    key("daily_reward", &StakingTierItem::dailyReward),
    key("total_reward", &StakingTierItem::totalReward),
    key("staking_days", &StakingTierItem::stakingDays),
    key("nodes", &StakingTierItem::nodes),
    key("remaining", &StakingTierItem::remaining),
    key("status", &StakingTierItem::status),
    key("badge", &StakingTierItem::badge),
};
} // namespace

// The quoted name identifies the record in a read error, so keep it in step when the type is
// renamed.
StakingTierItem StakingTierItem::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingTierItem", stakingTierItemKeys);
}

// Reading and writing back does not reproduce the input exactly: keys outside the table are
// dropped, and an amount that arrived as text leaves as a number.
WJson StakingTierItem::toJson() const
{
    return writeRecord(*this, stakingTierItemKeys);
}

namespace {
// A single key still goes through a table, so the object around the list is handled like the other
// records.
constexpr auto stakingTierListResponseKeys = std::tuple{
    key("tiers", &StakingTierListResponse::tiers),
};
} // namespace

StakingTierListResponse StakingTierListResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingTierListResponse", stakingTierListResponseKeys);
}

WJson StakingTierListResponse::toJson() const
{
    return writeRecord(*this, stakingTierListResponseKeys);
}

namespace {
// Each pair is spelt out because nothing derives a key from a member name. The compiler checks the
// member but not the key text, so a mistyped key would compile and its value would simply not be
// found.
constexpr auto stakingSummaryResponseKeys = std::tuple{
    key("active_packages", &StakingSummaryResponse::activePackages),
    key("daily_reward", &StakingSummaryResponse::dailyReward),
    key("earnings_balance", &StakingSummaryResponse::earningsBalance),
    key("total_earned", &StakingSummaryResponse::totalEarned),
    key("total_staked", &StakingSummaryResponse::totalStaked),
    key("today_earned", &StakingSummaryResponse::todayEarned),
    key("earned_last_24h", &StakingSummaryResponse::earnedLast24h),
};
} // namespace

StakingSummaryResponse StakingSummaryResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingSummaryResponse", stakingSummaryResponseKeys);
}

WJson StakingSummaryResponse::toJson() const
{
    return writeRecord(*this, stakingSummaryResponseKeys);
}

namespace {
// Shares most keys with stakingPackageDetailResponseKeys but has to be a table of its own, because
// a member pointer belongs to one struct. Only this one has annual_rate; the detail adds
// hourly_reward, reward_per_minute, today_earned, earned_last_24h and renewed_from. A change to a
// shared key has to be made in both.
constexpr auto stakingPackageItemKeys = std::tuple{
    key("id", &StakingPackageItem::id),
    key("package_no", &StakingPackageItem::packageNo),
    key("tier_id", &StakingPackageItem::tierId),
    key("tier_name", &StakingPackageItem::tierName),
    key("status", &StakingPackageItem::status),
    key("principal", &StakingPackageItem::principal),
    key("nodes", &StakingPackageItem::nodes),
    key("daily_reward", &StakingPackageItem::dailyReward),
    key("total_earned", &StakingPackageItem::totalEarned),
    key("progress_percent", &StakingPackageItem::progressPercent),
    key("staking_days", &StakingPackageItem::stakingDays),
    key("days_remaining", &StakingPackageItem::daysRemaining),
    key("auto_renew", &StakingPackageItem::autoRenew),
    key("renewal_deadline", &StakingPackageItem::renewalDeadline),
    key("start_at", &StakingPackageItem::startAt),
    key("end_at", &StakingPackageItem::endAt),
    key("redeem_amount", &StakingPackageItem::redeemAmount),
    key("annual_rate", &StakingPackageItem::annualRate),
};
} // namespace

StakingPackageItem StakingPackageItem::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingPackageItem", stakingPackageItemKeys);
}

WJson StakingPackageItem::toJson() const
{
    return writeRecord(*this, stakingPackageItemKeys);
}

// An absent status counts as empty text and gives false. Lower-casing lets "Pending_Renewal"
// match, but blanks are not trimmed, so a padded status does not.
bool StakingPackageItem::isPendingRenewal() const
{
    return status.value_or(QString()).toLower() == QLatin1String("pending_renewal");
}

namespace {
// A variable template, so one list of paging keys serves each item type: the member pointers are
// formed anew for StakingPage<StakingPackageItem> and StakingPage<StakingEarningsItem>.
template <typename Item>
constexpr auto stakingPageKeys = std::tuple{
    key("list", &StakingPage<Item>::list),
    key("page", &StakingPage<Item>::page),
    key("page_size", &StakingPage<Item>::pageSize),
    key("total", &StakingPage<Item>::total),
};

// The name a page's record goes by in a read error.
template <typename Item> constexpr const char *stakingPageName = nullptr;
// An item type used in a page needs a specialization here; without one the null primary value
// would reach readRecord as the record name. They must stand before the explicit instantiations
// below, which use them.
template <> constexpr const char *stakingPageName<StakingPackageItem> = "StakingPackageListResponse";
template <> constexpr const char *stakingPageName<StakingEarningsItem> = "StakingEarningsListResponse";
} // namespace

// Defined here and not in the header, which keeps the key tables private to this unit. Other units
// can link to it only for the item types instantiated below.
template <typename Item> StakingPage<Item> StakingPage<Item>::fromJson(const WJsonIn &json)
{
    return readRecord(json, stakingPageName<Item>, stakingPageKeys<Item>);
}

template <typename Item> WJson StakingPage<Item>::toJson() const
{
    return writeRecord(*this, stakingPageKeys<Item>);
}

// These emit the member functions for the two item types. They have to follow the definitions
// above, since an explicit instantiation covers only members already defined at that point. A
// further item type needs a name above and a line here, or its callers fail to link.
template struct StakingPage<StakingPackageItem>;
template struct StakingPage<StakingEarningsItem>;

namespace {
// The id is optional here, unlike StakingPackageItem::id, so an answer without one still has a
// distinct empty state.
constexpr auto stakingPackageDetailResponseKeys = std::tuple{
    key("id", &StakingPackageDetailResponse::id),
    key("package_no", &StakingPackageDetailResponse::packageNo),
    key("tier_id", &StakingPackageDetailResponse::tierId),
    key("tier_name", &StakingPackageDetailResponse::tierName),
    key("status", &StakingPackageDetailResponse::status),
    key("principal", &StakingPackageDetailResponse::principal),
    key("nodes", &StakingPackageDetailResponse::nodes),
    key("daily_reward", &StakingPackageDetailResponse::dailyReward),
    key("hourly_reward", &StakingPackageDetailResponse::hourlyReward),
    key("reward_per_minute", &StakingPackageDetailResponse::rewardPerMinute),
    key("total_earned", &StakingPackageDetailResponse::totalEarned),
    key("today_earned", &StakingPackageDetailResponse::todayEarned),
    key("earned_last_24h", &StakingPackageDetailResponse::earnedLast24h),
    key("progress_percent", &StakingPackageDetailResponse::progressPercent),
    key("staking_days", &StakingPackageDetailResponse::stakingDays),
    key("days_remaining", &StakingPackageDetailResponse::daysRemaining),
    key("auto_renew", &StakingPackageDetailResponse::autoRenew),
    key("renewed_from", &StakingPackageDetailResponse::renewedFrom),
    key("renewal_deadline", &StakingPackageDetailResponse::renewalDeadline),
    key("start_at", &StakingPackageDetailResponse::startAt),
    key("end_at", &StakingPackageDetailResponse::endAt),
    key("redeem_amount", &StakingPackageDetailResponse::redeemAmount),
};
} // namespace

StakingPackageDetailResponse StakingPackageDetailResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingPackageDetailResponse", stakingPackageDetailResponseKeys);
}

WJson StakingPackageDetailResponse::toJson() const
{
    return writeRecord(*this, stakingPackageDetailResponseKeys);
}

namespace {
// Serves two answers, the general earnings page and StakingPackageEarningsResponse, so a change
// here alters the items of both.
constexpr auto stakingEarningsItemKeys = std::tuple{
    key("id", &StakingEarningsItem::id),
    key("package_id", &StakingEarningsItem::packageId),
    key("package_no", &StakingEarningsItem::packageNo),
    key("amount", &StakingEarningsItem::amount),
    key("type", &StakingEarningsItem::type),
    key("memo", &StakingEarningsItem::memo),
    key("created_at", &StakingEarningsItem::createdAt),
};
} // namespace

StakingEarningsItem StakingEarningsItem::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingEarningsItem", stakingEarningsItemKeys);
}

WJson StakingEarningsItem::toJson() const
{
    return writeRecord(*this, stakingEarningsItemKeys);
}

namespace {
// Holds the four paging keys of stakingPageKeys with package_no in front, so it cannot use that
// template. A change to the paging keys belongs in both tables.
constexpr auto stakingPackageEarningsResponseKeys = std::tuple{
    key("package_no", &StakingPackageEarningsResponse::packageNo),
    key("list", &StakingPackageEarningsResponse::list),
    key("page", &StakingPackageEarningsResponse::page),
    key("page_size", &StakingPackageEarningsResponse::pageSize),
    key("total", &StakingPackageEarningsResponse::total),
};
} // namespace

StakingPackageEarningsResponse StakingPackageEarningsResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingPackageEarningsResponse", stakingPackageEarningsResponseKeys);
}

WJson StakingPackageEarningsResponse::toJson() const
{
    return writeRecord(*this, stakingPackageEarningsResponseKeys);
}

// The keys are listed inline because a request has no fromJson to share a table with. They go out
// in this order, and quantity is sent even when it is the default 1.
WJson StakingPurchaseRequest::toJson() const
{
    return writeRecord(*this, std::tuple{key("tier_id", &StakingPurchaseRequest::tierId),
                                         key("payment_method", &StakingPurchaseRequest::paymentMethod),
                                         key("quantity", &StakingPurchaseRequest::quantity)});
}

namespace {
// The two kinds of member fail differently. An amount_paid of "12.50" reads like the number 12.50,
// and "n/a" reads as no value with the rest of the record intact, but a number under token fails
// the whole answer.
constexpr auto stakingPurchaseResponseKeys = std::tuple{
    key("package_id", &StakingPurchaseResponse::packageId),
    key("package_no", &StakingPurchaseResponse::packageNo),
    key("tier_id", &StakingPurchaseResponse::tierId),
    key("tier_name", &StakingPurchaseResponse::tierName),
    key("principal", &StakingPurchaseResponse::principal),
    key("daily_reward", &StakingPurchaseResponse::dailyReward),
    key("total_reward", &StakingPurchaseResponse::totalReward),
    key("start_at", &StakingPurchaseResponse::startAt),
    key("end_at", &StakingPurchaseResponse::endAt),
    key("redeem_amount", &StakingPurchaseResponse::redeemAmount),
    key("amount_paid", &StakingPurchaseResponse::amountPaid),
    key("token", &StakingPurchaseResponse::token),
    key("exchange_rate", &StakingPurchaseResponse::exchangeRate),
};
} // namespace

StakingPurchaseResponse StakingPurchaseResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingPurchaseResponse", stakingPurchaseResponseKeys);
}

WJson StakingPurchaseResponse::toJson() const
{
    return writeRecord(*this, stakingPurchaseResponseKeys);
}

// The body carries the payment method alone and does not say which package is renewed.
WJson StakingRenewRequest::toJson() const
{
    return writeRecord(*this, std::tuple{key("payment_method", &StakingRenewRequest::paymentMethod)});
}

namespace {
// The order differs from the purchase answer: exchange_rate comes before token here and after it
// there. Copying one table to the other would change the written order.
constexpr auto stakingRenewResponseKeys = std::tuple{
    key("old_package_id", &StakingRenewResponse::oldPackageId),
    key("new_package_id", &StakingRenewResponse::newPackageId),
    key("new_package_no", &StakingRenewResponse::newPackageNo),
    key("principal", &StakingRenewResponse::principal),
    key("price_diff", &StakingRenewResponse::priceDiff),
    key("amount_paid", &StakingRenewResponse::amountPaid),
    key("exchange_rate", &StakingRenewResponse::exchangeRate),
    key("token", &StakingRenewResponse::token),
    key("start_at", &StakingRenewResponse::startAt),
    key("end_at", &StakingRenewResponse::endAt),
    key("redeem_amount", &StakingRenewResponse::redeemAmount),
};
} // namespace

StakingRenewResponse StakingRenewResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingRenewResponse", stakingRenewResponseKeys);
}

WJson StakingRenewResponse::toJson() const
{
    return writeRecord(*this, stakingRenewResponseKeys);
}

namespace {
// The status is kept as received, with no mapping to known states, so an unfamiliar text passes
// through and toJson writes it back unchanged.
constexpr auto stakingRedeemResponseKeys = std::tuple{
    key("package_id", &StakingRedeemResponse::packageId),
    key("refund_amount", &StakingRedeemResponse::refundAmount),
    key("status", &StakingRedeemResponse::status),
};
} // namespace

StakingRedeemResponse StakingRedeemResponse::fromJson(const WJsonIn &json)
{
    return readRecord(json, "StakingRedeemResponse", stakingRedeemResponseKeys);
}

WJson StakingRedeemResponse::toJson() const
{
    return writeRecord(*this, stakingRedeemResponseKeys);
}

// Builds the one-key object without a table. The flag is written when false too, so switching off
// is an explicit value and not a missing key.
WJson StakingSetAutoRenewRequest::toJson() const
{
    WJson j = WJson::object();
    j["enabled"] = enabled;
    return j;
}

// The number text is put in without quotes: a text of 12.5 gives {"amount":12.5}. It has to be a
// valid JSON number by itself, because the assembled body is not parsed again here. Latin-1 holds
// digits, sign, point and exponent without loss.
QByteArray StakingTransferRequest::toJson() const
{
    return QByteArrayLiteral("{\"amount\":") + amount.toNumberText().toLatin1() + '}';
}
