#include "features/home/home_shell_controller.h"

#include "base/logging.h"
#include "core/startup/startup_gate.h"
#include "core/utils/guarded_task.h"
#include "features/home/live_activity_service.h"

#include <QCoroTimer>
#include <QUrl>
#include <QWindow>

#include <utility>

namespace {
HomeShellController *g_current = nullptr;

// QuotaEvent order.
enum QuotaEventIndex { WarningFiveMin = 0, WarningOneMin = 1 };
// ConnectStatus order.
enum StatusIndex { Disconnected = 0, Connecting, Connected, Disconnecting, Error };
} // namespace

HomeShellController::HomeShellController(HomeShellHooks hooks, StartupGate *gate, HomeShellTimings timings,
                                         QObject *parent)
    : QObject(parent), m_hooks(std::move(hooks)), m_gate(gate), m_timings(timings),
      m_liveActivity(std::make_unique<LiveActivityService>())
{
    m_pollTimer.setInterval(m_timings.unreadPoll);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] {
        if (m_hooks.fetchUnreadCount)
            m_hooks.fetchUnreadCount();
    });
}

HomeShellController::~HomeShellController()
{
    if (g_current == this)
        g_current = nullptr;
    // Whoever still waits for the start-up sync is woken to end, not left suspended for good. A
    // queued signal cannot do this: its call dies with the shell.
    m_closing = true;
    wakeSyncWaiters();
}

HomeShellController *HomeShellController::current()
{
    return g_current;
}

void HomeShellController::start()
{
    if (m_started)
        return;
    m_started = true;
    g_current = this;

    // The core sync is shared: the gate tracks it, the control-action check and the country
    // detection both wait for it.
    guardedTask(runSync(), "Home sync");
    if (m_gate)
        m_gate->track(waitForSync());
    guardedTask(syncThenHonourControlActions(false, true), "Home sync");

    QCoro::Task<> detection = detectCountry();
    if (m_gate)
        m_gate->track(std::move(detection));

    if (m_hooks.loadProfile)
        m_hooks.loadProfile();

    if (m_hooks.fetchQuota) {
        if (m_gate)
            m_gate->track(m_hooks.fetchQuota());
        else
            m_hooks.fetchQuota();
    }
    if (m_gate)
        m_gate->seal();

    QTimer::singleShot(0, this, [this] { maybeResumePendingCheckout(true); });

    if (m_hooks.reconcilePremium)
        m_hooks.reconcilePremium();
    startUnreadPoll();
}

QCoro::Task<> HomeShellController::runSync()
{
    QPointer<HomeShellController> self(this);
    if (m_hooks.syncFromSystem) {
        try {
            QCoro::Task<> sync = m_hooks.syncFromSystem();
            co_await sync;
        } catch (...) {
            qCWarning(lcUi) << "core sync failed";
        }
    }
    if (!self)
        co_return;
    m_syncDone = true;
    Q_EMIT syncSettled();
    wakeSyncWaiters();
}

QCoro::Task<> HomeShellController::waitForSync()
{
    // A named awaiter: GCC 12 destroys a braced temporary in a co_await expression twice.
    SyncSettled settled{this};
    co_await settled;
}

void HomeShellController::wakeSyncWaiters()
{
    // A woken waiter may wait again; it then finds the sync done or the shell closing.
    const std::vector<std::coroutine_handle<>> waiters = std::exchange(m_syncWaiters, {});
    for (const std::coroutine_handle<> &waiter : waiters)
        waiter.resume();
}

QCoro::Task<> HomeShellController::syncThenHonourControlActions(bool flash, bool awaitStartupSync)
{
    QPointer<HomeShellController> self(this);
    if (awaitStartupSync) {
        QCoro::Task<> wait = waitForSync();
        co_await wait;
    } else if (m_hooks.syncFromSystem) {
        QCoro::Task<> sync = m_hooks.syncFromSystem();
        co_await sync;
    }
    if (!self || m_closing)
        co_return;
    qCDebug(lcUi).noquote() << "[VpnControl] honour: flash=" << (flash ? "true" : "false")
                            << " status=" << (m_hooks.statusText ? m_hooks.statusText() : QString());
    // Hand-overs from other platform components; on the desktop each answers no.
    bool handled = false;
    if (m_hooks.consumePendingDisconnect) {
        QCoro::Task<bool> ask = m_hooks.consumePendingDisconnect();
        handled = co_await ask;
    }
    if (!self || handled)
        co_return;
    if (m_hooks.consumePendingFlash) {
        QCoro::Task<bool> ask = m_hooks.consumePendingFlash();
        handled = co_await ask;
    }
    if (!self || handled)
        co_return;
    if (m_hooks.consumePendingConnect) {
        QCoro::Task<bool> ask = m_hooks.consumePendingConnect();
        co_await ask;
    }
}

QCoro::Task<> HomeShellController::detectCountry()
{
    if (!m_hooks.autoDetect)
        co_return;
    QPointer<HomeShellController> self(this);
    std::optional<QString> suggestion;
    std::function<QCoro::Task<>()> settled = [self]() -> QCoro::Task<> {
        if (self) {
            QCoro::Task<> wait = self->waitForSync();
            co_await wait;
        }
    };
    try {
        QCoro::Task<std::optional<QString>> detection = m_hooks.autoDetect(settled);
        suggestion = co_await detection;
    } catch (...) {
        qCWarning(lcUi) << "country detection failed";
    }
    if (!self || m_closing || !suggestion)
        co_return;
    Q_EMIT countrySuggested(*suggestion);
}

void HomeShellController::emitState(HomeShellState next)
{
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

void HomeShellController::switchTo(int index)
{
    if (index < 0 || index >= kTabCount)
        return;
    HomeShellState next = state();
    next.selectedTab = index;
    emitState(std::move(next));
}

void HomeShellController::windowVisibilityChanged(int visibility)
{
    const auto hiddenLike = [](int v) { return v == QWindow::Hidden || v == QWindow::Minimized; };
    const int previous = m_lastVisibility;
    m_lastVisibility = visibility;
    if (previous < 0)
        return;
    if (hiddenLike(visibility) && !hiddenLike(previous))
        paused();
    else if (!hiddenLike(visibility) && hiddenLike(previous))
        resumed();
}

void HomeShellController::resumed()
{
    guardedTask(syncThenHonourControlActions(true, false), "Home sync");
    if (m_hooks.loadProfile)
        m_hooks.loadProfile();
    if (m_hooks.fetchQuota)
        m_hooks.fetchQuota();
    startUnreadPoll();
    guardedTask(maybeResumePendingCheckout(false), "Resuming a checkout");
}

void HomeShellController::paused()
{
    stopUnreadPoll();
}

void HomeShellController::startUnreadPoll()
{
    m_pollTimer.stop();
    if (m_hooks.fetchUnreadCount)
        m_hooks.fetchUnreadCount();
    m_pollTimer.start();
    HomeShellState next = state();
    next.polling = true;
    emitState(std::move(next));
}

void HomeShellController::stopUnreadPoll()
{
    if (!m_pollTimer.isActive())
        return;
    m_pollTimer.stop();
    HomeShellState next = state();
    next.polling = false;
    emitState(std::move(next));
}

void HomeShellController::onQuotaEvent(int event)
{
    if (!m_hooks.showWarning)
        return;
    if (event == WarningFiveMin)
        m_hooks.showWarning(tr("Only 5 minutes of free access left."));
    else if (event == WarningOneMin)
        m_hooks.showWarning(tr("1 minute of free access left."));
    // Expiry is reported by the home tab through the connection error.
}

void HomeShellController::onUpdateState(bool offersUpdate, bool userInitiated)
{
    if (m_updateDialogOpen)
        return;
    if (userInitiated || !offersUpdate)
        return;
    guardedTask(showUpdateDialog(), "Update dialog");
}

QCoro::Task<> HomeShellController::showUpdateDialog()
{
    if (!m_hooks.showUpdateDialog)
        co_return;
    QPointer<HomeShellController> self(this);
    m_updateDialogOpen = true;
    try {
        QCoro::Task<> dialog = m_hooks.showUpdateDialog();
        co_await dialog;
    } catch (...) {
        if (self)
            m_updateDialogOpen = false;
        throw;
    }
    if (self)
        m_updateDialogOpen = false;
}

QCoro::Task<> HomeShellController::maybeResumePendingCheckout(bool coldStart)
{
    if (state().resuming)
        co_return;
    if (m_hooks.checkoutScreensShowing && m_hooks.checkoutScreensShowing() > 0)
        co_return;
    if (!m_hooks.pendingCheckoutOrder || !m_hooks.pushAndWait)
        co_return;
    QPointer<HomeShellController> self(this);
    QCoro::Task<std::optional<QString>> read = m_hooks.pendingCheckoutOrder();
    const std::optional<QString> order = co_await read;
    if (!self || !order || order->isEmpty())
        co_return;
    if (!coldStart && m_hooks.dismissedCheckoutOrder && m_hooks.dismissedCheckoutOrder() == *order)
        co_return;
    if (state().resuming)
        co_return;
    HomeShellState resuming = state();
    resuming.resuming = true;
    emitState(std::move(resuming));
    const QString location =
        QStringLiteral("/checkout-pending?order=") + QString::fromUtf8(QUrl::toPercentEncoding(*order));
    try {
        QCoro::Task<> push = m_hooks.pushAndWait(location);
        co_await push;
    } catch (...) {
        if (self) {
            HomeShellState done = self->state();
            done.resuming = false;
            self->emitState(std::move(done));
        }
        throw;
    }
    if (!self)
        co_return;
    HomeShellState done = state();
    done.resuming = false;
    emitState(std::move(done));
}

void HomeShellController::onConnectStatus(int status, const QString &nodeName, const QString &flag, const QString &mode)
{
    if (m_lastStatus == status)
        return;
    const std::optional<int> previous = m_lastStatus;
    m_lastStatus = status;
    const std::optional<QString> flagOrNone = flag.isEmpty() ? std::nullopt : std::optional<QString>(flag);
    switch (status) {
    case Disconnected:
        if (previous == Connected || previous == Disconnecting)
            m_liveActivity->setDisconnected(mode);
        break;
    case Connecting:
        m_liveActivity->setConnecting(flagOrNone, mode);
        break;
    case Connected:
        if (previous == Connecting)
            m_liveActivity->setConnected(nodeName, flagOrNone, mode);
        break;
    case Error:
        m_liveActivity->setFailed();
        break;
    default:
        break;
    }
}
