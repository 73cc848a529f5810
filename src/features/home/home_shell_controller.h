#pragma once

#include "core/state/state_holder.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LiveActivityService;
class StartupGate;

// What the home shell shows of itself.
struct HomeShellState final {
    int selectedTab = 0;
    bool resuming = false; // an interrupted checkout's page is open
    bool polling = false;  // the unread count is polled (the window is shown)

    bool operator==(const HomeShellState &) const = default;
};

struct HomeShellTimings {
    std::chrono::milliseconds unreadPoll{5000}; // unread-notification count while the window is shown
};

// What the home shell asks of the holders and services around it. Each hook is optional: a missing
// one means "nothing to do" (the update dialog and the checkout resume belong to later areas and
// answer that way until they exist). The registry wiring fills them from the app-wide holders.
// Hooks rather than an interface: they are the start-up steps of a dozen areas (connection, routing,
// profile, quota, notifications, checkout, router, updates), one call each, and only the composition
// root knows them all.
struct HomeShellHooks {
    // Adopt or drop a VPN core that is already running.
    std::function<QCoro::Task<>()> syncFromSystem;
    // Routing-country detection once `settled` has completed; a code when the user's country changed
    // and the user should be asked, else none.
    std::function<QCoro::Task<std::optional<QString>>(std::function<QCoro::Task<>()> settled)> autoDetect;
    std::function<void()> loadProfile;
    std::function<QCoro::Task<>()> fetchQuota;
    std::function<void()> reconcilePremium;
    std::function<void()> fetchUnreadCount;
    // Whether another platform component handed over a disconnect, a "connected" flash or a connect.
    std::function<QCoro::Task<bool>()> consumePendingDisconnect;
    std::function<QCoro::Task<bool>()> consumePendingFlash;
    std::function<QCoro::Task<bool>()> consumePendingConnect;
    // The stored pending checkout's order number (none when there is none or it is unreadable).
    std::function<QCoro::Task<std::optional<QString>>()> pendingCheckoutOrder;
    // The order the user put off during this run.
    std::function<std::optional<QString>()> dismissedCheckoutOrder;
    // How many checkout-pending screens are showing.
    std::function<int()> checkoutScreensShowing;
    // Pushes a route and completes when it is popped.
    std::function<QCoro::Task<>(QString location)> pushAndWait;
    // The automatic update dialog; completes when it closes.
    std::function<QCoro::Task<>()> showUpdateDialog;
    // The current connection status as text (for the debug line).
    std::function<QString()> statusText;
    // A warning toast (the free-time warnings).
    std::function<void(const QString &message)> showWarning;
};

// The update area's dialog opener, registered by that area when it is part of the build; completes
// when the dialog closes.
struct HomeUpdateDialog {
    std::function<QCoro::Task<>()> show;
};

// The background work of the signed-in home shell: the three start-up tasks the splash waits for
// (core sync, country detection after it, first free-quota fetch), the 5 s unread poll, the
// refreshes when the window comes back from hidden or minimised, the free-time warnings, the
// automatic update dialog and the resume of an interrupted checkout. The view (HomeShellPage) owns
// one and shows what it signals.
class HomeShellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for its page by ScreenHolders.homeShell")
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY stateChanged)
    Q_PROPERTY(bool resuming READ resuming NOTIFY stateChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY stateChanged)
public:
    static constexpr int kTabCount = 2;

    HomeShellController(HomeShellHooks hooks, StartupGate *gate, HomeShellTimings timings = {},
                        QObject *parent = nullptr);
    ~HomeShellController() override;

    // The live shell, for deep links that ask it to resume a pending checkout.
    static HomeShellController *current();

    // Start-up work; called once by the view when it is shown.
    Q_INVOKABLE void start();
    // Tab selection; indices outside the tabs are ignored.
    Q_INVOKABLE void switchTo(int index);
    // The window's QWindow::Visibility changed: back from hidden or minimised counts as a return to
    // the foreground, hidden or minimised as going to the background.
    Q_INVOKABLE void windowVisibilityChanged(int visibility);
    // Free-time events, in QuotaEvent order: warningFiveMin, warningOneMin, expired, premiumExpired.
    Q_INVOKABLE void onQuotaEvent(int event);
    // A new update state: an update offered (available or ready to install) by the periodic check
    // opens the update dialog once.
    Q_INVOKABLE void onUpdateState(bool offersUpdate, bool userInitiated);
    // Mirrors connection changes to the live-activity display (which sends nothing on the desktop).
    Q_INVOKABLE void onConnectStatus(int status, const QString &nodeName, const QString &flag, const QString &mode);
    QCoro::Task<> maybeResumePendingCheckout(bool coldStart = false);
    Q_INVOKABLE void resumePendingCheckout() { maybeResumePendingCheckout(false); }

    // Foreground and background, as the window reports them.
    void resumed();
    void paused();

    const HomeShellState &state() const { return m_state.get(); }
    int selectedTab() const { return state().selectedTab; }
    bool resuming() const { return state().resuming; }
    bool polling() const { return state().polling; }
    bool started() const { return m_started; }
    bool updateDialogOpen() const { return m_updateDialogOpen; }

Q_SIGNALS:
    void stateChanged();
    // Detection found a changed country: the view asks "Location changed".
    void countrySuggested(const QString &code);
    void syncSettled();

private:
    // Waits for the start-up sync. The shell keeps the waiters and resumes them itself, when the
    // sync settles or when the shell goes (they then find it closing and end).
    struct SyncSettled {
        HomeShellController *shell;
        bool await_ready() const noexcept { return shell->m_syncDone || shell->m_closing; }
        void await_suspend(std::coroutine_handle<> waiter) { shell->m_syncWaiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };

    QCoro::Task<> runSync();
    QCoro::Task<> waitForSync();
    void wakeSyncWaiters();
    QCoro::Task<> syncThenHonourControlActions(bool flash, bool awaitStartupSync);
    QCoro::Task<> detectCountry();
    QCoro::Task<> showUpdateDialog();
    void startUnreadPoll();
    void stopUnreadPoll();
    void emitState(HomeShellState next);

    HomeShellHooks m_hooks;
    QPointer<StartupGate> m_gate;
    HomeShellTimings m_timings;
    QTimer m_pollTimer;
    StateHolder<HomeShellState> m_state;
    int m_lastVisibility = -1;
    bool m_started = false;
    bool m_syncDone = false;
    bool m_closing = false; // in the destructor: woken waiters end at once
    bool m_updateDialogOpen = false;
    std::optional<int> m_lastStatus;
    std::vector<std::coroutine_handle<>> m_syncWaiters;
    std::unique_ptr<LiveActivityService> m_liveActivity;
};
