/*
 * Drives the redemption of one package through a PackageDetailCubit that it owns. start() must
 * have loaded a detail before redeem() does anything. All results come back through
 * onDetailChanged(), which passes on state changes, announces a failure, and on the first success
 * runs the caller's callback before it emits redeemed with the figures for the success page.
 */
#include "features/staking/redemption_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "core/utils/wallet_formatter.h"
#include "features/staking/package_detail_cubit.h"

using money::Decimal;

RedemptionCubit::RedemptionCubit(std::shared_ptr<StakingRepository> repository, std::shared_ptr<TokenRegistry> tokens,
                                 qint64 packageId, const Clock &clock, AfterRedeem afterRedeem, QObject *parent)
    : QObject(parent), m_detail(std::make_unique<PackageDetailCubit>(std::move(repository), packageId, clock)),
      m_tokens(std::move(tokens)), m_afterRedeem(std::move(afterRedeem))
{
    connect(m_detail.get(), &PackageDetailCubit::stateChanged, this, &RedemptionCubit::onDetailChanged);
}

RedemptionCubit::~RedemptionCubit()
{
    // The page may have called close() already; a second call does no harm.
    m_detail->close();
}

void RedemptionCubit::start()
{
    guardedTask(m_detail->load(), "redemption detail load");
}

void RedemptionCubit::redeem()
{
    // Checked here as well as in the page, so a second press during a running redemption sends no
    // second request.
    if (!canConfirm())
        return;
    guardedTask(m_detail->redeemPackage(), "redemption");
}

void RedemptionCubit::close()
{
    m_detail->close();
}

void RedemptionCubit::onDetailChanged()
{
    const PackageDetailState &s = m_detail->state();
    Q_EMIT stateChanged();
    if (s.error && s.error != m_lastError) {
        // Stored before clearError(), which re-enters this method through stateChanged and resets
        // it. That inner call has handled the cleared state in full, hence the return below.
        m_lastError = s.error;
        const QString message = describeFailure(*s.error);
        m_detail->clearError();
        Q_EMIT failed(message);
        return;
    }
    if (!s.error)
        m_lastError.reset();
    // The detail keeps updating after a redemption and its success flag stays set, so m_done holds
    // the callback and the signal to one run. It is set before the callback, which could itself
    // cause another state change.
    if (s.redeemSuccess && !m_done) {
        m_done = true;
        if (m_afterRedeem)
            m_afterRedeem();
        const auto &d = s.detail;
        RedemptionSuccessRoute route;
        route.packageNo = d && d->packageNo ? *d->packageNo : QString();
        if (d && d->tierName)
            route.tierName = *d->tierName;
        // The service's answer without an amount shows as nothing refunded, as the page always did.
        route.refund = s.redeemResult && s.redeemResult->refundAmount ? *s.redeemResult->refundAmount : Decimal();
        route.earned = d && d->totalEarned ? *d->totalEarned : Decimal();
        Q_EMIT redeemed(route);
    }
}

bool RedemptionCubit::showSpinner() const
{
    // The spinner is for a load with nothing to show yet; a reload keeps the present figures on
    // screen.
    return m_detail->state().isLoading && !m_detail->state().detail;
}

bool RedemptionCubit::hasDetail() const
{
    return m_detail->state().detail.has_value();
}

bool RedemptionCubit::isRedeeming() const
{
    return m_detail->state().isRedeeming;
}

QString RedemptionCubit::tierName() const
{
    const auto &d = m_detail->state().detail;
    return d && d->tierName ? *d->tierName : QString();
}

QString RedemptionCubit::packageNo() const
{
    const auto &d = m_detail->state().detail;
    return d && d->packageNo ? *d->packageNo : QString();
}

namespace {

QString orva(const std::shared_ptr<TokenRegistry> &tokens, const Decimal &amount)
{
    // Without a registry the formatter gets no decimals count and applies its own default.
    return WalletFormat::formatAmount(amount, tokens ? tokens->decimals(QStringLiteral("ORVA")) : std::optional<int>());
}

} // namespace

QString RedemptionCubit::principalText() const
{
    const auto &d = m_detail->state().detail;
    return orva(m_tokens, d && d->principal ? *d->principal : Decimal());
}

QString RedemptionCubit::totalEarnedText() const
{
    const auto &d = m_detail->state().detail;
    return orva(m_tokens, d && d->totalEarned ? *d->totalEarned : Decimal());
}

QString RedemptionCubit::actualAmountText() const
{
    const auto &d = m_detail->state().detail;
    const Decimal principal = d && d->principal ? *d->principal : Decimal();
    const Decimal earned = d && d->totalEarned ? *d->totalEarned : Decimal();
    // Earnings already received are taken off the principal: 1000 with 50 earned shows 950. This
    // is worked out here before the redemption, while the success page shows the refund from the
    // service's answer.
    return orva(m_tokens, principal - earned);
}
