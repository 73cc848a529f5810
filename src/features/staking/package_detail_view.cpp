/*
 * Translates the state of a PackageDetailCubit into values that QML can bind to. The getters
 * compute their result from the current state on each call, so nothing here can go stale; the last
 * announced failure is the only state of its own. Cubit changes pass through onState(), which
 * deals with failures before it emits stateChanged, and that signal makes QML read the properties
 * again. Commands go the other way, as tasks started on the cubit whose outcome comes back through
 * the same signal.
 */
#include "features/staking/package_detail_view.h"

#include "core/error/failure_helpers.h"
#include "core/utils/guarded_task.h"
#include "core/utils/token_registry.h"
#include "features/staking/package_detail_cubit.h"
#include "features/staking/staking_figures.h"

#include <QUrlQuery>

#include <algorithm>

using money::Decimal;

namespace {

const QString orva = QStringLiteral("ORVA");
const QString usdt = QStringLiteral("USDT");

} // namespace

PackageDetailView::PackageDetailView(std::unique_ptr<PackageDetailCubit> cubit, const TokenRegistry &tokens,
                                     QObject *parent)
    : QObject(parent), m_cubit(std::move(cubit)), m_tokens(tokens)
{
    connect(m_cubit.get(), &PackageDetailCubit::stateChanged, this, &PackageDetailView::onState);
    // Amounts are formatted with the registry's data, so its changes must refresh the texts even
    // when the package stays the same.
    connect(&m_tokens, &TokenRegistry::tokensChanged, this, &PackageDetailView::stateChanged);
}

PackageDetailView::~PackageDetailView()
{
    // Closing first silences the timers and pending answers before the members are torn down.
    m_cubit->close();
}

void PackageDetailView::startLoad()
{
    guardedTask(m_cubit->load(), "package detail load");
}

void PackageDetailView::toggleAutoRenew(bool enabled)
{
    guardedTask(m_cubit->toggleAutoRenew(enabled), "package auto-renew");
}

void PackageDetailView::onState()
{
    // This refers to the live state, which clearError() replaces, so the text is made before that
    // call. m_lastError is also set before it, because clearError() emits stateChanged and
    // re-enters this method; the inner call finds no error and resets m_lastError, so the same
    // failure can be announced again later.
    const auto &error = m_cubit->state().error;
    if (error && error != m_lastError) {
        m_lastError = error;
        const QString text = describeFailure(*error);
        m_cubit->clearError();
        Q_EMIT failed(text);
    } else if (!error) {
        m_lastError.reset();
    }
    Q_EMIT stateChanged();
}

qint64 PackageDetailView::packageId() const
{
    return m_cubit->packageId();
}

bool PackageDetailView::isLoading() const
{
    return m_cubit->state().isLoading;
}

bool PackageDetailView::hasDetail() const
{
    return m_cubit->state().detail.has_value();
}

QString PackageDetailView::title() const
{
    const auto &d = m_cubit->state().detail;
    const QString name = d && d->tierName && !d->tierName->isEmpty() ? *d->tierName : QStringLiteral("Package");
    return name + QStringLiteral(" #") + (d && d->packageNo ? *d->packageNo : QString());
}

PackageStatus::Value PackageDetailView::status() const
{
    // Matching ignores case. A missing or empty status arrives here as "active", so the result is
    // Active even before a detail has loaded.
    const QString s = statusText().toLower();
    if (s == QLatin1String("active"))
        return PackageStatus::Active;
    if (s == QLatin1String("pending_renewal"))
        return PackageStatus::PendingRenewal;
    if (s == QLatin1String("completed"))
        return PackageStatus::Completed;
    return PackageStatus::Other;
}

QString PackageDetailView::statusText() const
{
    const auto &d = m_cubit->state().detail;
    return d && d->status && !d->status->isEmpty() ? *d->status : QStringLiteral("active");
}

int PackageDetailView::nodes() const
{
    const auto &d = m_cubit->state().detail;
    // The clamp comes before the narrowing to int, so 3,000,000,000 becomes 1,000,000,000 rather
    // than an overflowed number, and a negative count becomes 0.
    return d && d->nodes ? static_cast<int>(std::clamp<qint64>(*d->nodes, 0, 1'000'000'000)) : 0;
}

// Reads one decimal member of the detail by name and gives zero when the detail or that member is
// absent. It is undefined again after its last use below.
#define DETAIL_DEC(field) (m_cubit->state().detail ? m_cubit->state().detail->field.value_or(Decimal()) : Decimal())

QString PackageDetailView::rewardPerMinuteText() const
{
    return StakingFigures::amount(m_tokens, orva, DETAIL_DEC(rewardPerMinute)) + QStringLiteral(" ORVA");
}

QString PackageDetailView::rewardPerHourText() const
{
    return StakingFigures::amount(m_tokens, orva, m_cubit->state().rewardPerHour()) + QStringLiteral(" ORVA");
}

QString PackageDetailView::countdownText() const
{
    return m_cubit->state().countdownFormatted();
}

double PackageDetailView::countdownProgress() const
{
    return m_cubit->state().countdownProgress();
}

QString PackageDetailView::startDate() const
{
    const auto &d = m_cubit->state().detail;
    // Without a detail the helper gets nullopt, the same as for a detail without a date, so both
    // cases read alike.
    return StakingFigures::statedDate(d ? d->startAt : std::nullopt);
}

QString PackageDetailView::endDate() const
{
    const auto &d = m_cubit->state().detail;
    return StakingFigures::statedDate(d ? d->endAt : std::nullopt);
}

int PackageDetailView::daysRemaining() const
{
    const auto &d = m_cubit->state().detail;
    // Unlike nodes(), this lets negative values through, within a range that fits an int.
    return d ? static_cast<int>(std::clamp<qint64>(d->daysRemaining.value_or(0), -1'000'000, 1'000'000)) : 0;
}

QString PackageDetailView::principalText() const
{
    return StakingFigures::amount(m_tokens, orva, DETAIL_DEC(principal)) + QStringLiteral(" ORVA");
}

QString PackageDetailView::dailyRewardText() const
{
    return StakingFigures::amount(m_tokens, orva, DETAIL_DEC(dailyReward)) + QStringLiteral(" ORVA");
}

QString PackageDetailView::dailyValueText() const
{
    const auto price = m_cubit->state().orvaPriceValue();
    // The product is taken only with a price above zero: a daily reward of 12 at 0.5 is worth 6.
    // Without such a price the text shows a zero value, where orvaPriceText() shows "--".
    const Decimal value = price && *price > Decimal() ? DETAIL_DEC(dailyReward) * *price : Decimal();
    return QStringLiteral("≈ ") + StakingFigures::amount(m_tokens, usdt, value) + QStringLiteral(" USDT");
}

QString PackageDetailView::totalEarnedText() const
{
    return StakingFigures::amount(m_tokens, orva, DETAIL_DEC(totalEarned)) + QStringLiteral(" ORVA");
}

QString PackageDetailView::earnedLast24hText() const
{
    return StakingFigures::amount(m_tokens, orva, DETAIL_DEC(earnedLast24h)) + QStringLiteral(" ORVA");
}

QString PackageDetailView::orvaPriceText() const
{
    const auto price = m_cubit->state().orvaPriceValue();
    return price && *price > Decimal() ? StakingFigures::amount(m_tokens, usdt, *price) : QStringLiteral("--");
}

namespace {
Decimal changeOf(const PackageDetailState &s)
{
    // An absent change counts as zero, which is not negative, so it gets a plus sign and counts as
    // rising.
    if (!s.orvaPrice || !s.orvaPrice->change24h)
        return {};
    return Decimal::parseOr0(s.orvaPrice->change24h->trimmed());
}
} // namespace

QString PackageDetailView::changeText() const
{
    const Decimal c = changeOf(m_cubit->state());
    // Only the plus is added here; a negative number brings its own minus sign from toFixed().
    return (c.isNegative() ? QString() : QStringLiteral("+")) + c.toFixed(2) + u'%';
}

bool PackageDetailView::changeRising() const
{
    return !changeOf(m_cubit->state()).isNegative();
}

QString PackageDetailView::progressText() const
{
    return DETAIL_DEC(progressPercent).toFixed(1) + u'%';
}

// The bar needs 0 to 1: 42.5 percent gives 0.425 and 130 percent gives 1. progressText() does not
// clamp, so it would still show 130.
double PackageDetailView::progressFraction() const
{
    return std::clamp(DETAIL_DEC(progressPercent).toDouble() / 100.0, 0.0, 1.0);
}

#undef DETAIL_DEC

bool PackageDetailView::autoRenew() const
{
    return m_cubit->state().autoRenew();
}

bool PackageDetailView::isTogglingAutoRenew() const
{
    return m_cubit->state().isTogglingAutoRenew;
}

bool PackageDetailView::isRedeeming() const
{
    return m_cubit->state().isRedeeming;
}

QString PackageDetailView::renewalDeadline() const
{
    const auto &d = m_cubit->state().detail;
    // Passed on as received, without the date formatting that startDate() and endDate() apply.
    return d ? d->renewalDeadline.value_or(QString()) : QString();
}

QString PackageDetailView::endAt() const
{
    const auto &d = m_cubit->state().detail;
    return d ? d->endAt.value_or(QString()) : QString();
}

QString PackageDetailView::historyLocation() const
{
    const auto &d = m_cubit->state().detail;
    // The id in the detail wins; until one has loaded, the id this page was opened with is used.
    const qint64 id = d && d->id ? *d->id : packageId();
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("packageId"), QString::number(id));
    // QUrlQuery expects values that are already encoded. Without this step, a number such as "A&1"
    // would split into two items; encoded, it travels as "A%261". A missing or empty number is
    // left out of the link.
    if (d && d->packageNo && !d->packageNo->isEmpty())
        q.addQueryItem(QStringLiteral("packageNo"), QString::fromLatin1(QUrl::toPercentEncoding(*d->packageNo)));
    return QStringLiteral("/staking/history?") + q.toString(QUrl::FullyEncoded);
}

QString PackageDetailView::redeemLocation() const
{
    return QStringLiteral("/staking/redeem?id=") + QString::number(packageId());
}
