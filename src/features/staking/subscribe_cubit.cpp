/*
 * Turns one staking tier, a quantity and a paying token into the figures of the subscribe screen,
 * and then into a purchase. increase() and decrease() publish a copied state with a new quantity,
 * which the derived figures read. subscribe() freezes the current choice in a PurchaseOrder, hands
 * it to the confirm-billing page as an action and waits for that page with the screen marked busy.
 * When the action runs, it buys through the staking cubit and builds the receipt from the frozen
 * values and the service's answer.
 */
#include "features/staking/subscribe_cubit.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_figures.h"
#include "features/staking/staking_payment_flow.h"
#include "shared/billing/confirm_billing_args.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <cmath>

using money::Decimal;

namespace {

// The choice as it stood when the confirm page opened, so later edits cannot change what is
// bought. The QPointers turn null if their object is destroyed in the meantime.
struct PurchaseOrder {
    QPointer<SubscribeCubit> screen;
    QPointer<StakingCubit> staking;
    StakingTierItem tier;
    QString symbol;
    int quantity = 1;
    Decimal unitOrva;
    std::optional<Decimal> orvaRate;
    Decimal tokenTotal;
    std::shared_ptr<StakingNavigation> navigation;
};

// The confirm-billing page's payment: buys, then shows the receipt in that page's place.
QCoro::Task<void> purchaseAndShow(PurchaseOrder o)
{
    return payAndShowReceipt<StakingPurchaseResponse>(
        o.screen.data(), o.staking, o.navigation, QStringLiteral("/staking/subscribe-success"),
        [o](StakingCubit &staking) { return staking.purchasePackage(o.tier.id, o.symbol.toLower(), o.quantity); },
        [o](StakingPaymentCubit &screen, const StakingPurchaseResponse &result) -> QObject * {
            return new SubscribeSuccessInfo(
                screen, {o.tier.annualRate, o.symbol, o.quantity, result, o.tokenTotal, o.orvaRate, o.unitOrva},
                &screen);
        });
}

} // namespace

SubscribeSuccessInfo::SubscribeSuccessInfo(const StakingPaymentCubit &format, const Input &in, QObject *parent)
    : StakingReceipt(format, in.paymentMethod,
                     {in.result.packageNo, in.result.principal, in.result.startAt, in.result.endAt}, parent)
{
    const StakingPurchaseResponse &r = in.result;
    m_paidWithOrva = m_symbol == QLatin1String("ORVA");
    const Decimal orvaTotal = in.unitPriceOrva * Decimal(in.quantity);
    const Decimal paidByService = r.amountPaid.value_or(Decimal());
    // A positive amount from the service wins over the total the screen showed; a missing one
    // counts as 0 and falls back to that total.
    const Decimal paid = paidByService > Decimal() ? paidByService : in.tokenTotal;
    std::optional<Decimal> rate = in.orvaRate;
    // The rate follows from what was paid: 50 paid for 100 ORVA gives 0.5. Requiring both to be
    // above 0 also rules out a division by zero; otherwise the quoted rate stays.
    if (paid > Decimal() && orvaTotal > Decimal())
        rate = StakingFigures::divide(paid, orvaTotal);
    m_orvaTotal = format.fmtOrva(orvaTotal);
    m_plan = r.tierName && !r.tierName->isEmpty() ? *r.tierName : QStringLiteral("—");
    m_dailyReward = format.fmtOrva(r.dailyReward.value_or(Decimal()));
    m_apy = StakingFigures::stripped(in.annualRate.value_or(Decimal()) * Decimal(100), 2);
    m_quantity = in.quantity;
    m_unitPrice = format.fmtOrva(in.unitPriceOrva);
    m_rate = rate ? format.fmtFor(m_symbol, *rate) : QString();
    m_amountPaid = format.fmtFor(m_symbol, paid);
    m_packageId = r.packageId.value_or(0);
}

SubscribeCubit::SubscribeCubit(StakingPaymentDeps deps, std::optional<StakingTierItem> tier, QObject *parent)
    : StakingPaymentCubit(std::move(deps), parent), m_tier(std::move(tier))
{
}

QString SubscribeCubit::nodesText() const
{
    return m_tier && m_tier->nodes ? QString::number(*m_tier->nodes) : QStringLiteral("-");
}

QString SubscribeCubit::dailyRewardText() const
{
    return fmtOrva(m_tier ? m_tier->dailyReward.value_or(Decimal()) : Decimal());
}

QString SubscribeCubit::yearRewardText() const
{
    if (!m_tier)
        return fmtOrva(Decimal());
    // One unit's reward for a year, whatever the quantity: a price of 1000 at a rate of 0.12 gives
    // 120.
    return fmtOrva(m_tier->price.value_or(Decimal()) * m_tier->annualRate.value_or(Decimal()));
}

QString SubscribeCubit::apyText() const
{
    return StakingFigures::apyFromRate(m_tier ? m_tier->annualRate : std::nullopt);
}

int SubscribeCubit::stakingDays() const
{
    // Accepts 1 to 99999 days, which keeps the narrowing to int exact; a missing or out-of-range
    // value becomes 180.
    if (m_tier && m_tier->stakingDays && *m_tier->stakingDays > 0 && *m_tier->stakingDays < 100000)
        return static_cast<int>(*m_tier->stakingDays);
    return 180;
}

QString SubscribeCubit::periodText() const
{
    const QDateTime now = (m_deps.clock ? m_deps.clock->now() : QDateTime::currentDateTimeUtc()).toLocalTime();
    // Widened to qint64 before multiplying, because 99999 days are 8,639,913,600 seconds, more
    // than a 32-bit int holds.
    const QDateTime end = now.addSecs(qint64(stakingDays()) * 24 * 3600);
    const QString f = QStringLiteral("yyyy/MM/dd");
    return now.toString(f) + QStringLiteral(" – ") + end.toString(f);
}

int SubscribeCubit::maxQuantity() const
{
    // A stock of 250 gives 99 and a negative one gives 0; an unknown stock does not limit below
    // 99.
    if (m_tier && m_tier->remaining)
        return static_cast<int>(std::clamp<qint64>(*m_tier->remaining, 0, 99));
    return 99;
}

bool SubscribeCubit::soldOut() const
{
    // No tier counts as sold out, while a tier with an unknown stock does not.
    return !m_tier || (m_tier->remaining && *m_tier->remaining < 1);
}

Decimal SubscribeCubit::unitPriceOrva() const
{
    return m_tier ? m_tier->price.value_or(Decimal()) : Decimal();
}

bool SubscribeCubit::canSubscribe() const
{
    return ready() && !busy() && !soldOut() && !priceUnavailable() && !insufficient();
}

QString SubscribeCubit::periodLabel() const
{
    const int days = stakingDays();
    if (days < 30)
        return QCoreApplication::translate("StakingPackages", "Staking Time (%1 day)").arg(days);
    // Rounds to the nearest 30-day month, halves upwards: 44 days give 1, 45 give 2 and 180 give
    // 6.
    const auto months = static_cast<long>(std::lround(days / 30.0));
    if (months == 1)
        return QCoreApplication::translate("StakingPackages", "1 month");
    return QCoreApplication::translate("StakingPackages", "%1 months").arg(months);
}

void SubscribeCubit::increase()
{
    if (!canIncrease())
        return;
    StakingPaymentState next = state();
    ++next.quantity;
    emitState(std::move(next));
}

void SubscribeCubit::decrease()
{
    if (!canDecrease())
        return;
    StakingPaymentState next = state();
    --next.quantity;
    emitState(std::move(next));
}

void SubscribeCubit::startSubscribe()
{
    guardedTask(subscribe(), "staking subscribe");
}

QCoro::Task<> SubscribeCubit::subscribe()
{
    if (!canSubscribe() || !m_tier || !m_deps.navigation)
        co_return;
    // Set before the first suspension, so a second call fails canSubscribe() while the page is
    // open.
    setBusy(true);
    QPointer<SubscribeCubit> self(this);
    QPointer<StakingCubit> staking(m_deps.staking);
    const QString symbol = selectedSymbol();
    const Decimal balance = selectedBalance();
    const Decimal total = *totalInToken();
    const int quantity = state().quantity;
    const Decimal unitOrva = unitPriceOrva();
    const std::optional<Decimal> orvaRate = orvaIn(symbol);
    const Decimal tokenTotal = isOrvaSelected() ? Decimal() : total;
    const StakingTierItem tier = *m_tier;
    PurchaseOrder order{self,
                        staking,
                        tier,
                        symbol,
                        quantity,
                        unitOrva,
                        symbol != QLatin1String("ORVA") ? orvaRate : std::nullopt,
                        tokenTotal,
                        m_deps.navigation};
    // Not a coroutine itself: the purchase's frame keeps its own copy, whatever happens to this one.
    ConfirmBillingArgs::Action action = [order]() { return purchaseAndShow(order); };
    auto *args = new ConfirmBillingArgs(tier.name + QStringLiteral(" / ") + periodLabel(), fmt(total) + u' ' + symbol,
                                        fmt(balance) + u' ' + symbol, fmt(balance - total) + u' ' + symbol,
                                        std::move(action), this);
    // Keeps the QML garbage collector from deleting the object; its parent, this screen, frees it.
    QJSEngine::setObjectOwnership(args, QJSEngine::CppOwnership);
    try {
        co_await m_deps.navigation->push(QStringLiteral("/staking/confirm-billing"),
                                         QVariant::fromValue<QObject *>(args));
    } catch (...) {
        // The screen may have been destroyed during the wait, so self is tested before any member
        // is touched. Busy is cleared on failure too, or the screen could not subscribe again.
        if (self)
            self->setBusy(false);
        throw;
    }
    if (self)
        setBusy(false);
}
