/*
 * Works out what renewing a package costs or pays back and hands the renewal to the
 * confirm-billing page. The package's own data describes the old term, and the matching tier in
 * the staking state describes the new one, with the package as fallback. The sign of priceDiff()
 * decides the direction: negative means a refund, anything else a payment. beginRenew() marks the
 * screen busy and endDialog() releases it; confirmRenewal() freezes the figures into a RenewOrder,
 * whose payment later produces the RenewSuccessInfo receipt.
 */
#include "features/staking/renew_cubit.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "features/staking/staking_cubit.h"
#include "features/staking/staking_figures.h"
#include "features/staking/staking_payment_flow.h"
#include "shared/billing/confirm_billing_args.h"

#include <QCoreApplication>
#include <QJSEngine>

using money::Decimal;

namespace {

// Holds everything the payment needs, copied at confirmation, so a later change of token or tier
// on the screen cannot alter it. The screen and the staking holder are weak pointers because
// either may be gone by the time the payment runs.
struct RenewOrder {
    QPointer<RenewCubit> screen;
    QPointer<StakingCubit> staking;
    qint64 packageId = 0;
    QString symbol;
    Decimal annualRatePercent;
    QString renewFromLabel;
    std::shared_ptr<StakingNavigation> navigation;
};

// The confirm-billing page's payment: renews, then shows the receipt in that page's place.
QCoro::Task<void> renewAndShow(RenewOrder o)
{
    // The first function sends the renewal, with the symbol in lower case; the second builds the
    // receipt from the answer, as a child of the payment screen. Both carry their own copy of the
    // order.
    return payAndShowReceipt<StakingRenewResponse>(
        o.screen.data(), o.staking, o.navigation, QStringLiteral("/staking/renew-success"),
        [o](StakingCubit &staking) { return staking.renewPackage(o.packageId, o.symbol.toLower()); },
        [o](StakingPaymentCubit &screen, const StakingRenewResponse &result) -> QObject * {
            // The rate given here is the screen's own, used when the answer's rate does not apply.
            return new RenewSuccessInfo(
                screen, {o.annualRatePercent, screen.orvaIn(o.symbol), o.symbol, o.renewFromLabel, result}, &screen);
        });
}

QCoro::Task<> pushPage(std::shared_ptr<StakingNavigation> navigation, QVariant extra)
{
    // Both parameters are taken by value so that they live in the coroutine's frame until the push
    // finishes, after the caller has returned.
    co_await navigation->push(QStringLiteral("/staking/confirm-billing"), std::move(extra));
}

QString nonEmpty(const std::optional<QString> &a, const std::optional<QString> &b)
{
    // The argument order is the order of preference, and an empty text counts as missing.
    if (a && !a->isEmpty())
        return *a;
    if (b && !b->isEmpty())
        return *b;
    return QCoreApplication::translate("StakingPackages", "Plan");
}

int sensibleDays(std::optional<qint64> d)
{
    // Zero means "no usable length", which lets callers test the result directly and move on to
    // the next source. Accepted values run from 1 to 99,999.
    return d && *d > 0 && *d < 100000 ? static_cast<int>(*d) : 0;
}

} // namespace

RenewSuccessInfo::RenewSuccessInfo(const StakingPaymentCubit &format, const Input &in, QObject *parent)
    : StakingReceipt(format, in.paymentMethod,
                     {in.response.newPackageNo, in.response.principal, in.response.startAt, in.response.endAt}, parent)
{
    const StakingRenewResponse &r = in.response;
    // A missing difference counts as zero, thus as no refund. A difference of -25 shows as a
    // refund of 25, and a paid amount below zero shows as 0.
    const Decimal diff = r.priceDiff.value_or(Decimal());
    m_isRefund = diff.isNegative();
    const Decimal paid = r.amountPaid.value_or(Decimal());
    m_amountPaid = format.fmtFor(m_symbol, paid > Decimal() ? paid : Decimal());
    m_refund = format.fmtOrva(m_isRefund ? -diff : Decimal());
    m_apy = StakingFigures::stripped(in.annualRatePercent, 2);
    m_renewFrom = in.renewFromLabel;
    // The service's rate replaces the screen's only when something was paid. The rate is then
    // filled in only for a renewal without a refund, in a token other than ORVA, and with a rate
    // above zero.
    std::optional<Decimal> rate = in.exchangeRate;
    if (paid > Decimal() && r.exchangeRate)
        rate = r.exchangeRate;
    if (!m_isRefund && m_symbol != QLatin1String("ORVA") && rate && *rate > Decimal())
        m_rate = format.fmtFor(m_symbol, *rate);
}

RenewCubit::RenewCubit(StakingPaymentDeps deps, std::optional<StakingPackageItem> package, QObject *parent)
    : StakingPaymentCubit(std::move(deps), parent), m_package(std::move(package))
{
}

std::optional<StakingTierItem> RenewCubit::tier() const
{
    // Looked up again on each call, so the result follows the staking state's current list. With
    // no match, callers fall back to the package's own values.
    if (!m_package || !m_package->tierId || !m_deps.staking)
        return std::nullopt;
    for (const StakingTierItem &t : m_deps.staking->state().tiers)
        if (t.id == *m_package->tierId)
            return t;
    return std::nullopt;
}

Decimal RenewCubit::oldPrincipal() const
{
    return m_package ? m_package->principal.value_or(Decimal()) : Decimal();
}

Decimal RenewCubit::newPrincipal() const
{
    if (const auto t = tier())
        return t->price.value_or(Decimal());
    // With no tier the new principal equals the old one.
    return oldPrincipal();
}

Decimal RenewCubit::amountToPayOrva() const
{
    // This and refundOrva() split one signed figure, so at most one of them is above zero: 30
    // means pay 30 and refund 0, -30 means pay 0 and refund 30.
    const Decimal d = priceDiff();
    return d.isNegative() ? Decimal() : d;
}

Decimal RenewCubit::refundOrva() const
{
    const Decimal d = priceDiff();
    return d.isNegative() ? -d : Decimal();
}

QString RenewCubit::previousName() const
{
    const auto t = tier();
    // The old term prefers the name stored with the package, while newName() prefers the tier's,
    // so a renamed tier shows both names.
    return nonEmpty(m_package ? m_package->tierName : std::nullopt, t ? std::optional(t->name) : std::nullopt);
}

QString RenewCubit::newName() const
{
    const auto t = tier();
    return nonEmpty(t ? std::optional(t->name) : std::nullopt, m_package ? m_package->tierName : std::nullopt);
}

QString RenewCubit::planName() const
{
    return previousName();
}

QString RenewCubit::packageNoText() const
{
    return m_package && m_package->packageNo && !m_package->packageNo->isEmpty() ? *m_package->packageNo
                                                                                 : QStringLiteral("—");
}

int RenewCubit::newDays() const
{
    const auto t = tier();
    // Tier first, then package, then 180 days. A tier with 0 days and a package with 90 gives 90.
    if (const int d = sensibleDays(t ? t->stakingDays : std::nullopt))
        return d;
    if (const int d = sensibleDays(m_package ? m_package->stakingDays : std::nullopt))
        return d;
    return 180;
}

int RenewCubit::previousDays() const
{
    // Falling through means the package has no usable length, so newDays() yields the tier's or
    // the default.
    if (const int d = sensibleDays(m_package ? m_package->stakingDays : std::nullopt))
        return d;
    return newDays();
}

QString RenewCubit::previousDates() const
{
    // The dash replaces the range only when both ends are missing; with one present, localDate()
    // handles the other.
    if (!m_package ||
        ((!m_package->startAt || m_package->startAt->isEmpty()) && (!m_package->endAt || m_package->endAt->isEmpty())))
        return QStringLiteral("—");
    return StakingFigures::localDate(m_package->startAt) + QStringLiteral(" – ") +
           StakingFigures::localDate(m_package->endAt);
}

QString RenewCubit::newDates() const
{
    // The new term is shown as starting today in local time, not at the old term's end.
    const QDateTime now = (m_deps.clock ? m_deps.clock->now() : QDateTime::currentDateTimeUtc()).toLocalTime();
    const QString f = QStringLiteral("yyyy/MM/dd");
    return now.toString(f) + QStringLiteral(" – ") + now.addDays(newDays()).toString(f);
}

std::optional<Decimal> RenewCubit::annualRate() const
{
    if (const auto t = tier(); t && t->annualRate)
        return t->annualRate;
    return m_package ? m_package->annualRate : std::nullopt;
}

QString RenewCubit::apyText() const
{
    return StakingFigures::apyFromRate(annualRate());
}

QString RenewCubit::previousNodesText() const
{
    return m_package && m_package->nodes ? QString::number(*m_package->nodes) : QStringLiteral("—");
}

QString RenewCubit::newNodesText() const
{
    const auto t = tier();
    if (t && t->nodes)
        return QString::number(*t->nodes);
    return previousNodesText();
}

QString RenewCubit::previousDailyText() const
{
    return fmtOrva(m_package ? m_package->dailyReward.value_or(Decimal()) : Decimal());
}

QString RenewCubit::newDailyText() const
{
    if (const auto t = tier())
        return fmtOrva(t->dailyReward.value_or(Decimal()));
    return previousDailyText();
}

int RenewCubit::diffSign() const
{
    const Decimal d = priceDiff();
    return d.isZero() ? 0 : (d.isNegative() ? -1 : 1);
}

bool RenewCubit::canRenew() const
{
    return hasPackage() && ready() && !busy() && !insufficient() && !priceUnavailable();
}

bool RenewCubit::beginRenew()
{
    // A true result leaves the screen busy, which makes canRenew() false until endDialog() is
    // called; a false result changes nothing.
    if (!canRenew())
        return false;
    setBusy(true);
    return true;
}

void RenewCubit::endDialog()
{
    setBusy(false);
}

void RenewCubit::confirmRenewal()
{
    // The price is checked again because it may have become unavailable since the dialog opened.
    // canRenew() would not do here, as it is false while the screen is busy.
    if (!m_package || !m_deps.navigation || priceUnavailable())
        return;
    const QString symbol = selectedSymbol();
    // An equal price counts as paying, with nothing due.
    const bool paying = !priceDiff().isNegative();
    const Decimal total = paying ? totalInToken().value_or(Decimal()) : Decimal();
    const Decimal balance = selectedBalance();
    const QString balanceText = fmt(balance) + u' ' + symbol;
    const QString name = previousName();
    const QString planLabel = name + QStringLiteral(" / ") +
                              QCoreApplication::translate("StakingPackages", "Staking Time (%1 day)").arg(newDays());
    const QString amountText =
        paying ? fmt(total) + u' ' + symbol : u'+' + fmtOrva(refundOrva()) + QStringLiteral(" ORVA");
    // When paying 30 from a balance of 100, the page shows 70 left. For a refund the selected
    // token's balance is shown unchanged, and the refund appears as a plus amount in ORVA.
    const QString afterText = paying ? fmt(balance - total) + u' ' + symbol : balanceText;
    // The rate is a fraction and the receipt wants percent, so 0.12 becomes 12. The label joins
    // name and number, as in "Gold//#A12".
    RenewOrder order{this,
                     m_deps.staking,
                     m_package->id,
                     symbol,
                     annualRate().value_or(Decimal()) * Decimal(100),
                     name + QStringLiteral("//#") + packageNoText(),
                     m_deps.navigation};
    ConfirmBillingArgs::Action action = [order]() { return renewAndShow(order); };
    auto *args = new ConfirmBillingArgs(planLabel, amountText, balanceText, afterText, std::move(action), this);
    // The arguments object belongs to this screen as its parent; without this call the QML engine
    // could take ownership and garbage-collect it while still in use.
    QJSEngine::setObjectOwnership(args, QJSEngine::CppOwnership);
    // Not awaited: the renew screen is usable again once the dialog has closed.
    guardedTask(pushPage(m_deps.navigation, QVariant::fromValue<QObject *>(args)), "staking renew confirmation");
}
