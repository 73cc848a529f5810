/*
 * Runs the reads and writes for one staking package and publishes each outcome as a whole new
 * PackageDetailState through emitState(). load() comes first: its success starts both timers and
 * the price fetch. From then on the live timer calls refresh() and the one-second timer calls
 * syncCountdown(), which may call refresh() too. The coroutines overlap, so each copies state()
 * again after its await and changes only its own fields; a copy from before the await would undo
 * what others published meanwhile.
 */
#include "features/staking/package_detail_cubit.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "features/staking/staking_repository.h"

#include <QPointer>

QString PackageDetailState::countdownFormatted() const
{
    // Both parts are padded to two digits: 65 gives "01:05", and a full hour of 3600 gives
    // "60:00".
    return QStringLiteral("%1:%2")
        .arg(countdownSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(countdownSeconds % 60, 2, 10, QLatin1Char('0'));
}

money::Decimal PackageDetailState::rewardPerHour() const
{
    if (detail && detail->hourlyReward)
        return *detail->hourlyReward;
    if (detail && detail->rewardPerMinute)
        return *detail->rewardPerMinute * money::Decimal(60);
    return {};
}

std::optional<money::Decimal> PackageDetailState::orvaPriceValue() const
{
    if (!orvaPrice || !orvaPrice->priceUsdt)
        return std::nullopt;
    return money::Decimal::parse(orvaPrice->priceUsdt->trimmed());
}

PackageDetailCubit::PackageDetailCubit(std::shared_ptr<StakingRepository> repository, qint64 packageId,
                                       const Clock &clock, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_packageId(packageId), m_clock(clock)
{
    m_live.setInterval(liveIntervalMs);
    connect(&m_live, &QTimer::timeout, this, [this] { guardedTask(refresh(), "package detail refresh"); });
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &PackageDetailCubit::syncCountdown);
}

PackageDetailCubit::~PackageDetailCubit() = default;

void PackageDetailCubit::emitState(PackageDetailState next)
{
    // Once closed, nothing is published; otherwise listeners are told only when publish() returns
    // true.
    if (m_closed)
        return;
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

QCoro::Task<> PackageDetailCubit::load()
{
    // The object can be destroyed while the request is pending, so members may be touched after
    // the await only if this pointer is still set. The local shared_ptr keeps the repository alive
    // for that same time.
    QPointer<PackageDetailCubit> self(this);
    auto repository = m_repository;
    PackageDetailState s = state();
    s.error.reset();
    s.isLoading = true;
    emitState(s);
    const auto r = co_await repository->getPackageDetail(m_packageId);
    if (!self || m_closed)
        co_return;
    s = state();
    s.isLoading = false;
    // A failed load keeps any earlier detail and starts no timer.
    if (!r) {
        s.error = r.error();
        emitState(s);
        co_return;
    }
    s.error.reset();
    s.detail = *r;
    emitState(s);
    m_live.start();
    // The countdown is synced before its timer starts, so the right value shows at once instead of
    // a second later.
    m_countdown.stop();
    syncCountdown();
    m_countdown.start();
    guardedTask(loadOrvaPrice(), "package detail price");
}

QCoro::Task<> PackageDetailCubit::refresh()
{
    QPointer<PackageDetailCubit> self(this);
    auto repository = m_repository;
    const auto r = co_await repository->getPackageDetail(m_packageId);
    // A failed background refresh is dropped without an error; the last detail stays and the next
    // tick tries again.
    if (!self || m_closed || !r)
        co_return;
    PackageDetailState s = state();
    s.error.reset();
    s.detail = *r;
    emitState(s);
}

QCoro::Task<> PackageDetailCubit::loadOrvaPrice()
{
    QPointer<PackageDetailCubit> self(this);
    auto repository = m_repository;
    const auto r = co_await repository->getOrvaPrice();
    if (!self || m_closed || !r)
        co_return;
    PackageDetailState s = state();
    s.error.reset();
    s.orvaPrice = *r;
    emitState(s);
}

void PackageDetailCubit::syncCountdown()
{
    // Only minutes and seconds of local time count: at 14:59:58 the result is 3600 - 3540 - 58 =
    // 2, at 15:00:00 it is 3600.
    const QTime t = m_clock.now().toLocalTime().time();
    const int seconds = std::clamp(3600 - 60 * t.minute() - t.second(), 0, 3600);
    // Only the step from an hour's last second into the next one fetches again.
    if (state().countdownSeconds <= 1 && seconds > 3500)
        guardedTask(refresh(), "package detail refresh");
    PackageDetailState s = state();
    s.error.reset();
    s.countdownSeconds = seconds;
    emitState(s);
}

QCoro::Task<> PackageDetailCubit::toggleAutoRenew(bool enabled)
{
    // A second toggle during a pending one is ignored, since `before` would then hold the
    // unconfirmed value and a failure would roll back to the wrong one.
    if (state().isTogglingAutoRenew)
        co_return;
    QPointer<PackageDetailCubit> self(this);
    auto repository = m_repository;
    const bool before = state().autoRenew();
    PackageDetailState s = state();
    s.error.reset();
    s.autoRenewOverride = enabled;
    s.isTogglingAutoRenew = true;
    emitState(s);
    const auto r = co_await repository->setAutoRenew(m_packageId, enabled);
    if (!self || m_closed)
        co_return;
    s = state();
    s.error.reset();
    s.isTogglingAutoRenew = false;
    if (!r) {
        s.autoRenewOverride = before;
        s.error = r.error();
    }
    emitState(s);
}

QCoro::Task<> PackageDetailCubit::redeemPackage()
{
    QPointer<PackageDetailCubit> self(this);
    auto repository = m_repository;
    PackageDetailState s = state();
    s.error.reset();
    s.isRedeeming = true;
    // Published before the request goes out, so RedemptionCubit::canConfirm() turns false while it
    // runs.
    emitState(s);
    const auto r = co_await repository->redeemPackage(m_packageId);
    if (!self || m_closed)
        co_return;
    s = state();
    s.error.reset();
    s.isRedeeming = false;
    if (r) {
        // This flag is not reset here, so every later state carries it too; listeners must react
        // to it once only.
        s.redeemSuccess = true;
        s.redeemResult = *r;
    } else {
        s.error = r.error();
    }
    emitState(s);
}

void PackageDetailCubit::clearError()
{
    PackageDetailState s = state();
    s.error.reset();
    emitState(s);
}

void PackageDetailCubit::close()
{
    // Requests already under way are not cancelled; they see m_closed after their await and
    // return. Closing is final, and repeating it changes nothing.
    m_live.stop();
    m_countdown.stop();
    m_closed = true;
}
