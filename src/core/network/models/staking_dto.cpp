#include "core/network/models/staking_dto.h"

using WalletJson::Fields;
using WalletJson::value;

namespace StakingJson {

Dec decimalOf(const WJsonIn *v)
{
    if (!v || v->is_null())
        return std::nullopt;
    if (v->is_number())
        return money::Decimal::parse(WalletJson::anyValueText(*v));
    if (v->is_string())
        return money::Decimal::parse(QString::fromStdString(v->text()).trimmed());
    return std::nullopt;
}

WJson decimalJson(const Dec &d)
{
    if (!d)
        return WJson(nullptr);
    if (d->scale() == 0) {
        bool ok = false;
        const qint64 whole = d->toString().toLongLong(&ok);
        if (ok)
            return WJson(whole);
    }
    return WJson(d->toDouble());
}

} // namespace StakingJson

namespace {

using StakingJson::decimalJson;

StakingJson::Dec dec(const Fields &f, const char *key)
{
    return StakingJson::decimalOf(f.find(key));
}

QString reqText(const Fields &f, const char *key)
{
    auto t = f.text(key);
    if (!t)
        f.fail(key, "a text");
    return *t;
}

qint64 reqWhole(const Fields &f, const char *key)
{
    auto n = f.whole(key);
    if (!n)
        f.fail(key, "a whole number");
    return *n;
}

template <typename T> WJson listJson(const QList<T> &items)
{
    WJson arr = WJson::array();
    for (const T &item : items)
        arr.push_back(item.toJson());
    return arr;
}

} // namespace

StakingTierItem StakingTierItem::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingTierItem");
    return {reqText(f, "id"),       reqText(f, "name"),     dec(f, "price"),         dec(f, "annual_rate"),
            dec(f, "daily_reward"), dec(f, "total_reward"), f.whole("staking_days"), f.whole("nodes"),
            f.whole("remaining"),   f.text("status"),       f.text("badge")};
}

WJson StakingTierItem::toJson() const
{
    WJson j = WJson::object();
    j["id"] = id.toStdString();
    j["name"] = name.toStdString();
    j["price"] = decimalJson(price);
    j["annual_rate"] = decimalJson(annualRate);
    j["daily_reward"] = decimalJson(dailyReward);
    j["total_reward"] = decimalJson(totalReward);
    j["staking_days"] = value(stakingDays);
    j["nodes"] = value(nodes);
    j["remaining"] = value(remaining);
    j["status"] = value(status);
    j["badge"] = value(badge);
    return j;
}

StakingTierListResponse StakingTierListResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingTierListResponse");
    return {f.list<StakingTierItem>("tiers", &StakingTierItem::fromJson)};
}

WJson StakingTierListResponse::toJson() const
{
    WJson j = WJson::object();
    j["tiers"] = listJson(tiers);
    return j;
}

StakingSummaryResponse StakingSummaryResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingSummaryResponse");
    return {f.whole("active_packages"), dec(f, "daily_reward"), dec(f, "earnings_balance"), dec(f, "total_earned"),
            dec(f, "total_staked"),     dec(f, "today_earned"), dec(f, "earned_last_24h")};
}

WJson StakingSummaryResponse::toJson() const
{
    WJson j = WJson::object();
    j["active_packages"] = value(activePackages);
    j["daily_reward"] = decimalJson(dailyReward);
    j["earnings_balance"] = decimalJson(earningsBalance);
    j["total_earned"] = decimalJson(totalEarned);
    j["total_staked"] = decimalJson(totalStaked);
    j["today_earned"] = decimalJson(todayEarned);
    j["earned_last_24h"] = decimalJson(earnedLast24h);
    return j;
}

StakingPackageItem StakingPackageItem::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingPackageItem");
    StakingPackageItem p;
    p.id = reqWhole(f, "id");
    p.packageNo = f.text("package_no");
    p.tierId = f.text("tier_id");
    p.tierName = f.text("tier_name");
    p.status = f.text("status");
    p.principal = dec(f, "principal");
    p.nodes = f.whole("nodes");
    p.dailyReward = dec(f, "daily_reward");
    p.totalEarned = dec(f, "total_earned");
    p.progressPercent = dec(f, "progress_percent");
    p.stakingDays = f.whole("staking_days");
    p.daysRemaining = f.whole("days_remaining");
    p.autoRenew = f.flag("auto_renew");
    p.renewalDeadline = f.text("renewal_deadline");
    p.startAt = f.text("start_at");
    p.endAt = f.text("end_at");
    p.redeemAmount = dec(f, "redeem_amount");
    p.annualRate = dec(f, "annual_rate");
    return p;
}

WJson StakingPackageItem::toJson() const
{
    WJson j = WJson::object();
    j["id"] = id;
    j["package_no"] = value(packageNo);
    j["tier_id"] = value(tierId);
    j["tier_name"] = value(tierName);
    j["status"] = value(status);
    j["principal"] = decimalJson(principal);
    j["nodes"] = value(nodes);
    j["daily_reward"] = decimalJson(dailyReward);
    j["total_earned"] = decimalJson(totalEarned);
    j["progress_percent"] = decimalJson(progressPercent);
    j["staking_days"] = value(stakingDays);
    j["days_remaining"] = value(daysRemaining);
    j["auto_renew"] = value(autoRenew);
    j["renewal_deadline"] = value(renewalDeadline);
    j["start_at"] = value(startAt);
    j["end_at"] = value(endAt);
    j["redeem_amount"] = decimalJson(redeemAmount);
    j["annual_rate"] = decimalJson(annualRate);
    return j;
}

bool StakingPackageItem::isPendingRenewal() const
{
    return status.value_or(QString()).toLower() == QLatin1String("pending_renewal");
}

StakingPackageListResponse StakingPackageListResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingPackageListResponse");
    return {f.list<StakingPackageItem>("list", &StakingPackageItem::fromJson), f.whole("page"), f.whole("page_size"),
            f.whole("total")};
}

WJson StakingPackageListResponse::toJson() const
{
    WJson j = WJson::object();
    j["list"] = listJson(list);
    j["page"] = value(page);
    j["page_size"] = value(pageSize);
    j["total"] = value(total);
    return j;
}

StakingPackageDetailResponse StakingPackageDetailResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingPackageDetailResponse");
    StakingPackageDetailResponse p;
    p.id = f.whole("id");
    p.packageNo = f.text("package_no");
    p.tierId = f.text("tier_id");
    p.tierName = f.text("tier_name");
    p.status = f.text("status");
    p.principal = dec(f, "principal");
    p.nodes = f.whole("nodes");
    p.dailyReward = dec(f, "daily_reward");
    p.hourlyReward = dec(f, "hourly_reward");
    p.rewardPerMinute = dec(f, "reward_per_minute");
    p.totalEarned = dec(f, "total_earned");
    p.todayEarned = dec(f, "today_earned");
    p.earnedLast24h = dec(f, "earned_last_24h");
    p.progressPercent = dec(f, "progress_percent");
    p.stakingDays = f.whole("staking_days");
    p.daysRemaining = f.whole("days_remaining");
    p.autoRenew = f.flag("auto_renew");
    p.renewedFrom = f.whole("renewed_from");
    p.renewalDeadline = f.text("renewal_deadline");
    p.startAt = f.text("start_at");
    p.endAt = f.text("end_at");
    p.redeemAmount = dec(f, "redeem_amount");
    return p;
}

WJson StakingPackageDetailResponse::toJson() const
{
    WJson j = WJson::object();
    j["id"] = value(id);
    j["package_no"] = value(packageNo);
    j["tier_id"] = value(tierId);
    j["tier_name"] = value(tierName);
    j["status"] = value(status);
    j["principal"] = decimalJson(principal);
    j["nodes"] = value(nodes);
    j["daily_reward"] = decimalJson(dailyReward);
    j["hourly_reward"] = decimalJson(hourlyReward);
    j["reward_per_minute"] = decimalJson(rewardPerMinute);
    j["total_earned"] = decimalJson(totalEarned);
    j["today_earned"] = decimalJson(todayEarned);
    j["earned_last_24h"] = decimalJson(earnedLast24h);
    j["progress_percent"] = decimalJson(progressPercent);
    j["staking_days"] = value(stakingDays);
    j["days_remaining"] = value(daysRemaining);
    j["auto_renew"] = value(autoRenew);
    j["renewed_from"] = value(renewedFrom);
    j["renewal_deadline"] = value(renewalDeadline);
    j["start_at"] = value(startAt);
    j["end_at"] = value(endAt);
    j["redeem_amount"] = decimalJson(redeemAmount);
    return j;
}

StakingEarningsItem StakingEarningsItem::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingEarningsItem");
    return {f.whole("id"),  f.whole("package_id"), f.text("package_no"), dec(f, "amount"),
            f.text("type"), f.text("memo"),        f.text("created_at")};
}

WJson StakingEarningsItem::toJson() const
{
    WJson j = WJson::object();
    j["id"] = value(id);
    j["package_id"] = value(packageId);
    j["package_no"] = value(packageNo);
    j["amount"] = decimalJson(amount);
    j["type"] = value(type);
    j["memo"] = value(memo);
    j["created_at"] = value(createdAt);
    return j;
}

StakingEarningsListResponse StakingEarningsListResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingEarningsListResponse");
    return {f.list<StakingEarningsItem>("list", &StakingEarningsItem::fromJson), f.whole("page"), f.whole("page_size"),
            f.whole("total")};
}

WJson StakingEarningsListResponse::toJson() const
{
    WJson j = WJson::object();
    j["list"] = listJson(list);
    j["page"] = value(page);
    j["page_size"] = value(pageSize);
    j["total"] = value(total);
    return j;
}

StakingPackageEarningsResponse StakingPackageEarningsResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingPackageEarningsResponse");
    return {f.text("package_no"), f.list<StakingEarningsItem>("list", &StakingEarningsItem::fromJson), f.whole("page"),
            f.whole("page_size"), f.whole("total")};
}

WJson StakingPackageEarningsResponse::toJson() const
{
    WJson j = WJson::object();
    j["package_no"] = value(packageNo);
    j["list"] = listJson(list);
    j["page"] = value(page);
    j["page_size"] = value(pageSize);
    j["total"] = value(total);
    return j;
}

WJson StakingPurchaseRequest::toJson() const
{
    WJson j = WJson::object();
    j["tier_id"] = tierId.toStdString();
    j["payment_method"] = paymentMethod.toStdString();
    j["quantity"] = quantity;
    return j;
}

StakingPurchaseResponse StakingPurchaseResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingPurchaseResponse");
    StakingPurchaseResponse r;
    r.packageId = f.whole("package_id");
    r.packageNo = f.text("package_no");
    r.tierId = f.text("tier_id");
    r.tierName = f.text("tier_name");
    r.principal = dec(f, "principal");
    r.dailyReward = dec(f, "daily_reward");
    r.totalReward = dec(f, "total_reward");
    r.startAt = f.text("start_at");
    r.endAt = f.text("end_at");
    r.redeemAmount = dec(f, "redeem_amount");
    r.amountPaid = dec(f, "amount_paid");
    r.token = f.text("token");
    r.exchangeRate = dec(f, "exchange_rate");
    return r;
}

WJson StakingPurchaseResponse::toJson() const
{
    WJson j = WJson::object();
    j["package_id"] = value(packageId);
    j["package_no"] = value(packageNo);
    j["tier_id"] = value(tierId);
    j["tier_name"] = value(tierName);
    j["principal"] = decimalJson(principal);
    j["daily_reward"] = decimalJson(dailyReward);
    j["total_reward"] = decimalJson(totalReward);
    j["start_at"] = value(startAt);
    j["end_at"] = value(endAt);
    j["redeem_amount"] = decimalJson(redeemAmount);
    j["amount_paid"] = decimalJson(amountPaid);
    j["token"] = value(token);
    j["exchange_rate"] = decimalJson(exchangeRate);
    return j;
}

WJson StakingRenewRequest::toJson() const
{
    WJson j = WJson::object();
    j["payment_method"] = paymentMethod.toStdString();
    return j;
}

StakingRenewResponse StakingRenewResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingRenewResponse");
    StakingRenewResponse r;
    r.oldPackageId = f.whole("old_package_id");
    r.newPackageId = f.whole("new_package_id");
    r.newPackageNo = f.text("new_package_no");
    r.principal = dec(f, "principal");
    r.priceDiff = dec(f, "price_diff");
    r.amountPaid = dec(f, "amount_paid");
    r.exchangeRate = dec(f, "exchange_rate");
    r.token = f.text("token");
    r.startAt = f.text("start_at");
    r.endAt = f.text("end_at");
    r.redeemAmount = dec(f, "redeem_amount");
    return r;
}

WJson StakingRenewResponse::toJson() const
{
    WJson j = WJson::object();
    j["old_package_id"] = value(oldPackageId);
    j["new_package_id"] = value(newPackageId);
    j["new_package_no"] = value(newPackageNo);
    j["principal"] = decimalJson(principal);
    j["price_diff"] = decimalJson(priceDiff);
    j["amount_paid"] = decimalJson(amountPaid);
    j["exchange_rate"] = decimalJson(exchangeRate);
    j["token"] = value(token);
    j["start_at"] = value(startAt);
    j["end_at"] = value(endAt);
    j["redeem_amount"] = decimalJson(redeemAmount);
    return j;
}

StakingRedeemResponse StakingRedeemResponse::fromJson(const WJsonIn &json)
{
    const Fields f(json, "StakingRedeemResponse");
    return {f.whole("package_id"), dec(f, "refund_amount"), f.text("status")};
}

WJson StakingRedeemResponse::toJson() const
{
    WJson j = WJson::object();
    j["package_id"] = value(packageId);
    j["refund_amount"] = decimalJson(refundAmount);
    j["status"] = value(status);
    return j;
}

WJson StakingSetAutoRenewRequest::toJson() const
{
    WJson j = WJson::object();
    j["enabled"] = enabled;
    return j;
}

WJson StakingTransferRequest::toJson() const
{
    return WJson{{"amount", StakingJson::decimalJson(amount)}};
}
