/*
 * Follows the connection state to count down the free time of non-members and to watch the expiry
 * of members. A fetch sets the remaining seconds and ticks reduce them between fetches; both lead
 * to checkThresholds, whose flags keep an event from repeating until a start or stop clears them.
 * The expiry side runs through reconcilePremium, which arms a timer, asks for a fresh profile or
 * hands over to handleExpiry. Fetches are coroutines, so m_fetchGen marks the answers that a reset
 * has made obsolete.
 */
#include "features/connect/free_quota_service.h"

#include "base/logging.h"
#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/utils/guarded_task.h"
#include "features/connect/connect_cubit.h"
#include "features/node/node_repository.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {
constexpr qint64 kFiveMinutes = 300;
constexpr qint64 kOneMinute = 60;

// The result is invalid when neither form can be read; reconcilePremium then arms no timer.
QDateTime parseExpiry(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    return t;
}
} // namespace

FreeQuotaService::FreeQuotaService(NodeRepository &nodes, ConnectCubit &connect, MembershipSource &membership,
                                   Clock *clock, FreeQuotaTimings timings, QObject *parent)
    : QObject(parent), m_nodes(nodes), m_connect(&connect), m_membership(membership),
      m_clock(clock ? clock : &Clock::system()), m_timings(timings)
{
    m_fetchTimer.setInterval(m_timings.fetchPeriod);
    QObject::connect(&m_fetchTimer, &QTimer::timeout, this,
                     [this] { guardedTask(fetchOnce(), "Fetching the free time"); });
    // The countdown is what the user watches: a coarse timer would let it drift by up to 5 %.
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    m_tickTimer.setInterval(m_timings.tickPeriod);
    QObject::connect(&m_tickTimer, &QTimer::timeout, this, &FreeQuotaService::tick);
    m_expiryTimer.setSingleShot(true);
    QObject::connect(&m_expiryTimer, &QTimer::timeout, this, [this] {
        const qint64 left = m_clock->now().msecsTo(m_expiryAt);
        if (left > 0) {
            armExpiryTimer(m_expiryAt); // a long wait is armed in steps
            return;
        }
        // This only asks for a new profile. The lapse itself is acted on when reconcilePremium
        // runs again and finds the membership gone.
        guardedTask(m_membership.refresh(), "Refreshing the profile");
    });

    QObject::connect(&connect, &ConnectCubit::stateChanged, this, &FreeQuotaService::onConnectState);
    // A connection that is already up may send no further signal, so the countdown is started
    // here.
    if (connect.state().status == ConnectStatus::Connected)
        start();
}

FreeQuotaService::~FreeQuotaService() = default;

FreeQuotaService *FreeQuotaService::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<FreeQuotaService>();
}

void FreeQuotaService::refresh()
{
    guardedTask(fetchOnce(), "Fetching the free time");
}

void FreeQuotaService::onConnectState()
{
    if (!m_connect)
        return;
    const ConnectStatus status = m_connect->state().status;
    if (status == ConnectStatus::Connected) {
        m_connectionEnded = false;
        start();
        reconcilePremium();
        return;
    }
    // Noted before stop clears m_running, and kept while the tunnel goes down: Connected to
    // Disconnecting sets the flag, and the Disconnected that follows fetches once. A Disconnected
    // without a countdown before it fetches nothing.
    if (m_running)
        m_connectionEnded = true;
    stop();
    if (m_connectionEnded && (status == ConnectStatus::Disconnected || status == ConnectStatus::Error)) {
        m_connectionEnded = false;
        guardedTask(fetchOnce(), "Fetching the free time");
    }
}

void FreeQuotaService::start()
{
    // A further state change while connected must not restart a running countdown, or its warnings
    // would be raised again.
    if (m_running || isPremium())
        return;
    m_running = true;
    m_expiredRaised = m_fiveRaised = m_oneRaised = m_firstFetchDone = false;
    m_lastTick = m_clock->now();
    guardedTask(fetchOnce(), "Fetching the free time");
    m_fetchTimer.start();
    m_tickTimer.start();
}

void FreeQuotaService::stop()
{
    // The expiry watch is cleared before the m_running check, because a member's connection has an
    // expiry timer but no countdown.
    m_expiryTimer.stop();
    m_premiumExpiryHandled = false;
    m_refreshedForExpiry.reset();
    if (!m_running)
        return;
    m_running = false;
    m_expiredRaised = false;
    m_fetchTimer.stop();
    m_tickTimer.stop();
    m_lastTick.reset();
}

void FreeQuotaService::reset()
{
    stop();
    // A fetch still waiting for its answer would otherwise put the old figures back after the
    // reset.
    ++m_fetchGen;
    m_connectionEnded = false;
    m_remaining.reset();
    m_total.reset();
    m_fetchedAt.reset();
    Q_EMIT changed();
}

QCoro::Task<> FreeQuotaService::fetchOnce()
{
    if (isPremium())
        co_return;
    QPointer<FreeQuotaService> self(this);
    const quint64 gen = m_fetchGen;
    const auto answer = co_await m_nodes.getFreeQuota();
    // The service may have been destroyed or reset during the wait, so this check comes before any
    // member is used.
    if (!self || gen != m_fetchGen)
        co_return;
    if (!answer) {
        qCDebug(lcVpn) << "free quota fetch failed:" << answer.error().toString();
        co_return;
    }
    if (answer->isPremium == true) {
        reset();
        co_return;
    }
    // An answer without a remaining figure counts as no time left.
    m_remaining = answer->remainingSeconds.value_or(0);
    m_total = answer->totalSeconds;
    m_fetchedAt = m_clock->now();
    Q_EMIT changed();
    if (!m_firstFetchDone) {
        m_firstFetchDone = true;
        // A warning whose moment had already passed when the countdown began is not shown.
        if (*m_remaining <= kFiveMinutes)
            m_fiveRaised = true;
        if (*m_remaining <= kOneMinute)
            m_oneRaised = true;
        // With time left the ticks take over: a first answer of 200 s marks the five-minute
        // warning as given and leaves the one-minute warning for 60 s. A first answer of 0 goes on
        // to checkThresholds, because tick returns early at zero and would not raise the expiry.
        if (*m_remaining > 0)
            co_return;
    }
    checkThresholds();
}

void FreeQuotaService::tick()
{
    if (!m_running || !m_remaining || *m_remaining <= 0)
        return;
    const QDateTime now = m_clock->now();
    // Measured by the clock instead of counted per tick, so a gap of 90 s between two ticks takes
    // off 90 s.
    const qint64 elapsed = m_lastTick ? m_lastTick->msecsTo(now) / 1000 : 1;
    m_lastTick = now;
    if (elapsed <= 0)
        return;
    // Stops at zero: 3 s left after a gap of 10 s gives 0, not -7.
    m_remaining = *m_remaining - qMin(elapsed, *m_remaining);
    Q_EMIT changed();
    checkThresholds();
}

void FreeQuotaService::checkThresholds()
{
    // The ranges do not overlap, so one call raises at most one event: a drop from 400 s to 30 s
    // raises the one-minute warning alone.
    const qint64 left = m_remaining.value_or(0);
    if (left > kOneMinute && left <= kFiveMinutes && !m_fiveRaised) {
        m_fiveRaised = true;
        raise(QuotaEvent::WarningFiveMin);
    }
    if (left > 0 && left <= kOneMinute && !m_oneRaised) {
        m_oneRaised = true;
        raise(QuotaEvent::WarningOneMin);
    }
    if (left < 1 && !m_expiredRaised) {
        m_expiredRaised = true;
        raise(QuotaEvent::Expired);
        if (m_connect)
            guardedTask(m_connect->disconnectForQuotaExpiry(), "Disconnecting at the end of the free time");
    }
}

void FreeQuotaService::raise(QuotaEvent event)
{
    // The service is the context object, so an event still queued when it is destroyed is dropped.
    QMetaObject::invokeMethod(
        this, [this, event] { Q_EMIT quotaEvent(event); }, Qt::QueuedConnection);
}

std::optional<qint64> FreeQuotaService::freshRemainingSeconds() const
{
    if (!m_remaining)
        return std::nullopt;
    if (m_running)
        return m_remaining;
    if (!m_fetchedAt)
        return std::nullopt;
    // With the default limit a figure fetched exactly 120 s ago still counts; a later moment gives
    // nullopt.
    if (m_fetchedAt->msecsTo(m_clock->now()) <= m_timings.freshness.count())
        return m_remaining;
    return std::nullopt;
}

void FreeQuotaService::reconcilePremium()
{
    // The old moment may no longer hold, so the timer is stopped first and armed again only for a
    // valid expiry that is not past.
    m_expiryTimer.stop();
    // Without a profile nothing is concluded, so a connection is not ended merely because the
    // membership is still unknown.
    if (!m_membership.hasProfile())
        return;
    if (!isPremium()) {
        handleExpiry();
        return;
    }
    m_premiumExpiryHandled = false;
    const std::optional<QString> text = m_membership.premiumExpiresAt();
    if (!text || text->isEmpty())
        return;
    const QDateTime at = parseExpiry(*text);
    if (!at.isValid())
        return;
    if (at < m_clock->now()) {
        // The same past expiry asks for at most one refresh.
        if (m_refreshedForExpiry != text) {
            // Stored before the call, so that coming back here with the same text does not ask
            // again and again.
            m_refreshedForExpiry = text;
            guardedTask(m_membership.refresh(), "Refreshing the profile");
        }
        return;
    }
    m_refreshedForExpiry.reset();
    armExpiryTimer(at);
}

void FreeQuotaService::armExpiryTimer(const QDateTime &at)
{
    m_expiryAt = at;
    const qint64 left = qMax<qint64>(0, m_clock->now().msecsTo(at));
    // With the default limit a wait of 60 hours is armed as 24, 24 and 12 hours. The cap also
    // keeps the milliseconds within an int, which ends at about 24.8 days.
    m_expiryTimer.start(int(qMin<qint64>(left, m_timings.longestTimer.count())));
}

void FreeQuotaService::handleExpiry()
{
    if (m_premiumExpiryHandled || !m_connect)
        return;
    const ConnectState &s = m_connect->state();
    if (s.status != ConnectStatus::Connected)
        return;
    // Only a premium node is given up; on any other node the connection stays. The flag is set
    // before disconnecting, so repeated calls raise the event once until stop or a renewed
    // membership clears it.
    if (s.selectedNode && s.selectedNode->isPremium == true) {
        m_premiumExpiryHandled = true;
        raise(QuotaEvent::PremiumExpired);
        guardedTask(m_connect->disconnectForMembershipExpiry(), "Disconnecting a lapsed membership");
    }
}
