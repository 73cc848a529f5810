/*
 * Runs a checkout as a chain of coroutines over one published state. begin takes a membership
 * baseline, creates and stores the order, opens the payment page and starts the timer; resume
 * rejoins at the polling step. Each tick reads the order, and a paid one leads to verify, which
 * compares membership with the baseline. After each network wait the code checks that the object
 * still exists and that its session is still current before it touches state, because both can
 * change while it is suspended.
 */
#include "features/premium/checkout_cubit.h"

#include "core/analytics/analytics_service.h"
#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "features/premium/pending_checkout_storage.h"
#include "features/premium/premium_repository.h"

#include <QCoroTimer>
#include <QHostAddress>
#include <QPointer>

namespace {
// Detached starts from the page: an escaping error is logged, never thrown on.
void detach(QCoro::Task<> task)
{
    guardedTask(std::move(task), "Checkout");
}
} // namespace

CheckoutCubit::CheckoutCubit(PremiumRepository &repository, PendingCheckoutStorage &storage,
                             ProfileReload reloadProfile, AnalyticsService *analytics, CheckoutLauncher launcher,
                             const Clock &clock, CheckoutTimings timings, QObject *parent)
    : QObject(parent), m_repository(repository), m_storage(storage), m_reloadProfile(std::move(reloadProfile)),
      m_analytics(analytics), m_launcher(std::move(launcher)), m_clock(clock), m_timings(timings)
{
    // The timer repeats until stopped; tick itself drops a timeout that arrives while an earlier
    // poll is still waiting.
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { detach(tick()); });
}

CheckoutCubit::~CheckoutCubit()
{
    close();
}

bool CheckoutCubit::isOpenableCheckoutUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// Every state change goes through here, so the closed check is enough to silence coroutines that
// finish after close().
void CheckoutCubit::publish(CheckoutState next)
{
    if (m_closed)
        return;
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

bool CheckoutCubit::stale()
{
    // The session this checkout was started in has ended (sign-out, expiry, deletion): its answers
    // belong to nobody now, and nothing more is polled for it.
    if (m_storage.sessionEpoch() != m_session)
        stopPolling();
    return m_closed || m_storage.sessionEpoch() != m_session;
}

// Nothing resets m_closed, so a closed object cannot be reused. Coroutines still waiting notice it
// at their next stale() check.
void CheckoutCubit::close()
{
    stopPolling();
    m_closed = true;
}

void CheckoutCubit::stopPolling()
{
    m_pollTimer.stop();
}

void CheckoutCubit::startPolling()
{
    m_pollTimer.stop();
    if (m_closed)
        return;
    // The interval is read from the state at this moment, so a change of slowConfirmation takes
    // effect only when polling is started again.
    m_pollTimer.start(state().slowConfirmation ? m_timings.slowPoll : m_timings.poll);
}

void CheckoutCubit::launch(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    bool opened = false;
    if (isOpenableCheckoutUrl(url) && m_launcher)
        opened = m_launcher(url);
    else
        qWarning("Checkout: the payment page address is not a safe https link; not opened");
    if (!opened)
        Q_EMIT paymentPageOpenFailed();
}

QCoro::Task<> CheckoutCubit::start(MembershipPlan plan)
{
    co_await begin(plan.id, plan.duration);
}

QCoro::Task<> CheckoutCubit::startNew()
{
    if (state().planId.isEmpty())
        co_return;
    co_await begin(state().planId, state().planName);
}

// The arguments are taken by value because startNew passes strings from the current state, which
// the fresh state published below replaces.
QCoro::Task<> CheckoutCubit::begin(QString planId, QString planName)
{
    // The object can be destroyed while the coroutine is suspended. The pointer then turns null,
    // and it must be tested before stale(), which reads members.
    QPointer<CheckoutCubit> self(this);
    stopPolling();
    // The epoch is taken before the first wait, so a session change during any later request makes
    // this run stale.
    m_session = m_storage.sessionEpoch();
    CheckoutState fresh;
    fresh.planId = planId;
    fresh.planName = planName;
    publish(fresh);

    std::optional<MembershipStatusResponse> snapshot;
    // The baseline is tried twice. Without it no order is created, since verify could not tell a
    // renewed membership from the one the user already had.
    for (int attempt = 0; attempt < 2 && !snapshot; ++attempt) {
        const Result<MembershipStatusResponse> status = co_await m_repository.getMembershipStatus();
        if (!self || stale())
            co_return;
        if (status)
            snapshot = *status;
    }
    if (!snapshot) {
        CheckoutState s = current();
        s.phase = CheckoutPhase::Error;
        publish(s);
        co_return;
    }
    m_isPremiumBefore = snapshot->isPremium;
    m_expiresAtBefore = snapshot->expiresAt;

    const Result<GlimoraOrder> created = co_await m_repository.createCheckout(planId);
    if (!self || stale())
        co_return;
    if (!created) {
        const Failure &f = created.error();
        // Only a server failure supplies a code. Otherwise it stays empty, compares unequal to
        // 4007 and leaves errorCode unset.
        const std::optional<int> code = f.isServer() ? f.code : std::nullopt;
        if (code == 4007)
            m_storage.setCryptoHidden(true);
        CheckoutState s = current();
        s.phase = CheckoutPhase::Error;
        if (code)
            s.errorCode = code;
        publish(s);
        co_return;
    }
    const GlimoraOrder order = *created;
    // The age of the order counts from here, and the slow threshold is measured against it.
    m_createdAt = m_clock.now();
    // The record is stored before the browser opens, so resume can find the order and its baseline
    // later. If the save is refused, the run ends with no page opened and no polling.
    if (!m_storage.saveInSession(m_session,
                                 PendingCheckout{order.outTradeNo, planId, planName, order.amountUsdt,
                                                 order.checkoutUrl, m_createdAt, m_isPremiumBefore, m_expiresAtBefore}))
        co_return;
    CheckoutState s = current();
    s.phase = CheckoutPhase::AwaitingPayment;
    s.outTradeNo = order.outTradeNo;
    s.amountUsdt = order.amountUsdt;
    s.checkoutUrl = order.checkoutUrl;
    s.slowConfirmation = false;
    publish(s);
    launch(order.checkoutUrl);
    // Polling starts even when the page could not be opened; the user can still retry through
    // reopenPaymentPage while the order is watched.
    if (!stale())
        startPolling();
}

// Rejoins an order by its number. The stored record is used only if it is for that same order;
// otherwise the baseline is unknown, the age counts from now, and amount, link and plan stay empty
// until a poll supplies the amount and link.
QCoro::Task<> CheckoutCubit::resume(QString outTradeNo)
{
    QPointer<CheckoutCubit> self(this);
    stopPolling();
    m_session = m_storage.sessionEpoch();
    const std::optional<PendingCheckout> stored = m_storage.read();
    const bool matches = stored && stored->outTradeNo == outTradeNo;
    m_isPremiumBefore = matches ? stored->isPremiumBefore : std::nullopt;
    m_expiresAtBefore = matches ? stored->expiresAtBefore : std::nullopt;
    m_createdAt = matches ? stored->createdAt : m_clock.now();
    CheckoutState s;
    s.phase = CheckoutPhase::AwaitingPayment;
    s.outTradeNo = outTradeNo;
    if (matches) {
        s.amountUsdt = stored->amountUsdt;
        s.checkoutUrl = stored->checkoutUrl;
        s.planId = stored->planId;
        s.planName = stored->planName;
    }
    // Set before polling so that an old order starts at the slow interval. With the default
    // timings, an order created six minutes ago gives 360000 >= 300000, hence a 15 second
    // interval.
    s.slowConfirmation = m_createdAt.msecsTo(m_clock.now()) >= m_timings.slowThreshold.count();
    publish(s);
    // The first poll runs at once rather than after one interval. It may already settle the order,
    // so the timer starts only if the phase still calls for polling.
    co_await tick();
    if (!self || stale())
        co_return;
    if (state().isPolling())
        startPolling();
}

QCoro::Task<> CheckoutCubit::pollNow()
{
    if (!state().isPolling())
        co_return;
    co_await tick();
}

// Lets one poll run at a time, since the timer and pollNow can both ask. The flag is cleared on
// the exception path too; left set, it would block every later poll. It stays set through verify,
// which a paid order awaits inside the poll.
QCoro::Task<> CheckoutCubit::tick()
{
    if (m_ticking || stale() || !state().isPolling())
        co_return;
    QPointer<CheckoutCubit> self(this);
    m_ticking = true;
    try {
        co_await tickBody();
    } catch (...) {
        if (self)
            m_ticking = false;
        throw;
    }
    if (self)
        m_ticking = false;
}

QCoro::Task<> CheckoutCubit::tickBody()
{
    QPointer<CheckoutCubit> self(this);
    // Crossing the threshold restarts a running timer at the slower interval. During the first
    // poll of resume the timer is not active, and resume starts it afterwards.
    if (!state().slowConfirmation && m_createdAt.msecsTo(m_clock.now()) >= m_timings.slowThreshold.count()) {
        CheckoutState s = current();
        s.slowConfirmation = true;
        publish(s);
        if (m_pollTimer.isActive())
            startPolling();
    }
    const QString n = state().outTradeNo;
    const GlimoraOrderResult result = co_await m_repository.getGlimoraOrder(n);
    // The order number is compared again because another checkout may have replaced this one
    // during the request; an answer for the old order must not change the new one.
    if (!self || stale() || state().outTradeNo != n || !state().isPolling())
        co_return;

    // Ends the order for good: the stored record goes first, so the order is no longer there to
    // resume, and then the final phase is published.
    auto endWith = [this, n](CheckoutPhase::Value phase) {
        stopPolling();
        m_storage.clear();
        if (stale() || state().outTradeNo != n)
            return;
        CheckoutState s = current();
        s.phase = phase;
        publish(s);
    };

    // "created" and "pending" keep the timer running, "paid" moves on to verify, and "expired" and
    // "failed" are final. Any other status publishes nothing and leaves the next poll to ask
    // again.
    if (const GlimoraOrder *order = std::get_if<GlimoraOrder>(&result)) {
        const QString &status = order->status;
        CheckoutState s = current();
        s.amountUsdt = order->amountUsdt;
        if (status == QLatin1String("created") || status == QLatin1String("pending")) {
            s.phase = status == QLatin1String("created") ? CheckoutPhase::AwaitingPayment : CheckoutPhase::Confirming;
            s.checkoutUrl = order->checkoutUrl;
            publish(s);
        } else if (status == QLatin1String("paid")) {
            // The timer stops before the membership reads, which do their own spaced retries.
            stopPolling();
            publish(s);
            co_await verify();
        } else if (status == QLatin1String("expired")) {
            endWith(CheckoutPhase::Expired);
        } else if (status == QLatin1String("failed")) {
            endWith(CheckoutPhase::Failed);
        }
    } else if (std::holds_alternative<GlimoraOrderNotFound>(result)) {
        endWith(CheckoutPhase::Error);
    }
    // A passing error: the next poll asks again.
}

QCoro::Task<> CheckoutCubit::checkAgain()
{
    // Only VerifyFailed can be repeated: it is the one verify outcome that keeps the stored
    // record.
    if (state().phase != CheckoutPhase::VerifyFailed)
        co_return;
    co_await verify();
}

// Keeps a second verification from running beside the first, and clears the flag on an exception
// as tick does.
QCoro::Task<> CheckoutCubit::verify()
{
    if (m_verifying)
        co_return;
    QPointer<CheckoutCubit> self(this);
    m_verifying = true;
    try {
        co_await verifyBody();
    } catch (...) {
        if (self)
            m_verifying = false;
        throw;
    }
    if (self)
        m_verifying = false;
}

// Someone already premium must show a later expiry: before 1 March, a reading of 1 March is no
// upgrade but 31 March is. If they were not premium, or a date or the baseline is missing, being
// premium now is enough.
bool CheckoutCubit::showsUpgrade(const MembershipStatusResponse &status) const
{
    if (m_isPremiumBefore == true && m_expiresAtBefore && status.expiresAt)
        return *status.expiresAt > *m_expiresAtBefore;
    return status.isPremium;
}

QCoro::Task<> CheckoutCubit::verifyBody()
{
    QPointer<CheckoutCubit> self(this);
    {
        CheckoutState s = current();
        s.phase = CheckoutPhase::Verifying;
        publish(s);
    }
    // Records that at least one read succeeded without showing the upgrade, which decides the
    // outcome after the loop.
    bool seen = false;
    // Up to four reads with a wait before each but the first, so the default spacing adds at most
    // 9 seconds. A failed read uses up an attempt.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0) {
            co_await QCoro::sleepFor(m_timings.verifySpacing);
            if (!self || stale())
                co_return;
        }
        const Result<MembershipStatusResponse> status = co_await m_repository.getMembershipStatus();
        if (!self || stale())
            co_return;
        if (!status)
            continue;
        if (!showsUpgrade(*status)) {
            seen = true;
            continue;
        }
        m_storage.clear();
        // The profile is reloaded before Success is published, so the page does not announce the
        // upgrade ahead of that reload. The reload is another wait, hence the repeated check
        // below.
        if (m_reloadProfile)
            co_await m_reloadProfile();
        if (!self || stale())
            co_return;
        // The plan id is empty when an order was resumed without a matching record.
        if (m_analytics)
            m_analytics->logPurchaseSuccess(state().planId.isEmpty() ? QStringLiteral("unknown") : state().planId,
                                            QStringLiteral("crypto"));
        CheckoutState s = current();
        s.phase = CheckoutPhase::Success;
        if (s.planName.isEmpty())
            s.planName = status->planName.value_or(QString());
        publish(s);
        co_return;
    }
    CheckoutState s = current();
    // One successful read without the upgrade is enough for Underpaid, even if the other three
    // failed, and the record is dropped. If all four failed, nothing is known, so the record is
    // kept and checkAgain can try again.
    if (seen) {
        m_storage.clear();
        s.phase = CheckoutPhase::Underpaid;
    } else {
        s.phase = CheckoutPhase::VerifyFailed;
    }
    publish(s);
}

void CheckoutCubit::startWithPlan(const QString &planId, const QString &planName)
{
    // Only the two fields that start() reads are filled in.
    MembershipPlan plan;
    plan.id = planId;
    plan.duration = planName;
    detach(start(plan));
}

void CheckoutCubit::resumeOrder(const QString &outTradeNo)
{
    detach(resume(outTradeNo));
}

void CheckoutCubit::requestPoll()
{
    detach(pollNow());
}

void CheckoutCubit::requestCheckAgain()
{
    detach(checkAgain());
}

void CheckoutCubit::requestStartNew()
{
    detach(startNew());
}

// Remembers the order number as dismissed; the stored record and the polling are left as they are.
void CheckoutCubit::dismiss()
{
    if (!state().outTradeNo.isEmpty())
        m_storage.setDismissedOutTradeNo(state().outTradeNo);
}

void CheckoutCubit::reopenPaymentPage()
{
    // The link passes the same check in launch as the first time.
    if (!state().checkoutUrl.isEmpty())
        launch(state().checkoutUrl);
}
