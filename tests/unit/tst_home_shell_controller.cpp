#include "core/startup/startup_gate.h"
#include "features/home/home_shell_controller.h"
#include "shared/toast_center.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {
QCoro::Task<> after(int ms)
{
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await t;
}

struct Calls {
    int sync = 0;
    int syncRunning = 0; // started and not yet ended: a test waits for 0 before it ends
    int detect = 0;
    int profile = 0;
    int quota = 0;
    int unread = 0;
    int premium = 0;
    int pushes = 0;
    QStringList pushed;
    int updateDialogs = 0;
};
QCoro::Task<> syncFromSystem(Calls &c)
{
    ++c.sync;
    ++c.syncRunning;
    co_await after(20);
    --c.syncRunning;
}

QCoro::Task<std::optional<QString>> autoDetect(Calls &c, std::optional<QString> suggestion,
                                               std::function<QCoro::Task<>()> settled)
{
    co_await settled();
    ++c.detect;
    co_return suggestion;
}
} // namespace

class TstHomeShellController final : public QObject {
    Q_OBJECT

    HomeShellHooks hooks(Calls &c, std::optional<QString> suggestion = std::nullopt)
    {
        HomeShellHooks h;
        // The hooks hand their work to coroutines that hold what they use as parameters: a coroutine
        // lambda reads its captures through the lambda object, which goes with the shell, while
        // the work it started may still run.
        h.syncFromSystem = [&c]() { return syncFromSystem(c); };
        h.autoDetect = [&c, suggestion](std::function<QCoro::Task<>()> settled) {
            return autoDetect(c, suggestion, std::move(settled));
        };
        h.loadProfile = [&c] { ++c.profile; };
        h.fetchQuota = [&c]() -> QCoro::Task<> {
            ++c.quota;
            co_return;
        };
        h.fetchUnreadCount = [&c] { ++c.unread; };
        h.reconcilePremium = [&c] { ++c.premium; };
        return h;
    }

private Q_SLOTS:
    void startTracksThreeTasksAndSeals()
    {
        Calls c;
        StartupGate gate([]() -> QCoro::Task<bool> { co_return true; },
                         {std::chrono::milliseconds(1), std::chrono::milliseconds(5000)});
        HomeShellController shell(hooks(c, QStringLiteral("TH")), &gate, {std::chrono::milliseconds(50)});
        QSignalSpy suggested(&shell, &HomeShellController::countrySuggested);
        shell.start();
        QCOMPARE(HomeShellController::current(), &shell);
        QCOMPARE(c.sync, 1);
        QCOMPARE(c.detect, 0); // waits for the core sync
        QCOMPARE(c.profile, 1);
        QCOMPARE(c.quota, 1);
        QCOMPARE(c.premium, 1);
        QCOMPARE(c.unread, 1);
        QVERIFY(shell.polling());
        gate.requestReady();
        QTRY_VERIFY(gate.isReady());
        QCOMPARE(c.detect, 1);
        QCOMPARE(suggested.count(), 1);
        QCOMPARE(suggested.at(0).at(0).toString(), QStringLiteral("TH"));
        shell.start(); // once only
        QCOMPARE(c.sync, 1);
        // The sync still counts into `c` when it ends: it must end before `c` goes.
        QTRY_COMPARE(c.syncRunning, 0);
    }

    void tabs()
    {
        Calls c;
        HomeShellController shell(hooks(c), nullptr);
        QSignalSpy changed(&shell, &HomeShellController::stateChanged);
        shell.switchTo(-1);
        shell.switchTo(2);
        QCOMPARE(shell.selectedTab(), 0);
        shell.switchTo(1);
        QCOMPARE(shell.selectedTab(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void foregroundReturnsRestartOnePoll()
    {
        Calls c;
        HomeShellController shell(hooks(c), nullptr, {std::chrono::milliseconds(40)});
        shell.start();
        QTRY_COMPARE(c.detect, 1);
        shell.windowVisibilityChanged(QWindow::Windowed);
        // Focus changes and repeated "shown" reports are not returns.
        shell.windowVisibilityChanged(QWindow::Windowed);
        QCOMPARE(c.profile, 1);
        shell.windowVisibilityChanged(QWindow::Minimized);
        QVERIFY(!shell.polling());
        const int before = c.unread;
        shell.windowVisibilityChanged(QWindow::Windowed);
        QCOMPARE(c.unread, before + 1);
        QCOMPARE(c.profile, 2);
        QCOMPARE(c.quota, 2);
        QTRY_COMPARE(c.sync, 2);
        shell.windowVisibilityChanged(QWindow::Hidden);
        shell.windowVisibilityChanged(QWindow::Windowed);
        QCOMPARE(c.unread, before + 2);
        QVERIFY(shell.polling());
        // One timer: over ~3 periods the count grows by about 3, not 6.
        const int mark = c.unread;
        QTest::qWait(130);
        QVERIFY2(c.unread - mark <= 4, qPrintable(QString::number(c.unread - mark)));
        QVERIFY(c.unread - mark >= 2);
        QTRY_COMPARE(c.syncRunning, 0);
    }

    void quotaWarnings()
    {
        Calls c;
        ToastCenter center(nullptr);
        HomeShellHooks h = hooks(c);
        h.showWarning = [&center](const QString &m) { center.show(ToastCenter::Kind::Warning, m); };
        HomeShellController shell(h, nullptr);
        shell.onQuotaEvent(0);
        shell.onQuotaEvent(1);
        shell.onQuotaEvent(2);
        shell.onQuotaEvent(3);
        const QVariantList toasts = center.toasts();
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.at(0).toMap().value("message").toString(),
                 QStringLiteral("Only 5 minutes of free access left."));
        QCOMPARE(toasts.at(1).toMap().value("message").toString(), QStringLiteral("1 minute of free access left."));
        QCOMPARE(toasts.at(0).toMap().value("kind").toInt(), int(ToastCenter::Kind::Warning));
    }

    void updateDialogOncePerOpening()
    {
        Calls c;
        HomeShellHooks h = hooks(c);
        bool release = false;
        h.showUpdateDialog = [&c, &release]() -> QCoro::Task<> {
            ++c.updateDialogs;
            while (!release)
                co_await after(5);
        };
        HomeShellController shell(h, nullptr);
        shell.onUpdateState(true, true); // the user's own check
        QCOMPARE(c.updateDialogs, 0);
        shell.onUpdateState(false, false); // checking, say
        QCOMPARE(c.updateDialogs, 0);
        shell.onUpdateState(true, false);
        shell.onUpdateState(true, false);
        QCOMPARE(c.updateDialogs, 1);
        QVERIFY(shell.updateDialogOpen());
        release = true;
        QTRY_VERIFY(!shell.updateDialogOpen());
        shell.onUpdateState(true, false);
        QCOMPARE(c.updateDialogs, 2);
    }

    void pendingCheckoutResume()
    {
        Calls c;
        HomeShellHooks h = hooks(c);
        std::optional<QString> stored = QStringLiteral("A 1&2");
        std::optional<QString> dismissed;
        int showing = 0;
        bool popped = false;
        h.pendingCheckoutOrder = [&stored]() -> QCoro::Task<std::optional<QString>> {
            std::optional<QString> copy = stored; // a copy: the stored record stays
            co_return copy;
        };
        h.dismissedCheckoutOrder = [&dismissed] { return dismissed; };
        h.checkoutScreensShowing = [&showing] { return showing; };
        h.pushAndWait = [&c, &popped](QString location) -> QCoro::Task<> {
            ++c.pushes;
            c.pushed.append(location);
            while (!popped)
                co_await after(5);
        };
        HomeShellController shell(h, nullptr);
        shell.maybeResumePendingCheckout(true);
        QCOMPARE(c.pushes, 1);
        QCOMPARE(c.pushed.first(), QStringLiteral("/checkout-pending?order=A%201%262"));
        QVERIFY(shell.resuming());
        // A deep link while the screen shows does nothing.
        shell.resumePendingCheckout();
        QCOMPARE(c.pushes, 1);
        popped = true;
        QTRY_VERIFY(!shell.resuming());

        // Put off during this run: a foreground return does not reopen it, a cold start does.
        dismissed = stored;
        shell.maybeResumePendingCheckout(false);
        QCOMPARE(c.pushes, 1);
        shell.maybeResumePendingCheckout(true);
        QCOMPARE(c.pushes, 2);

        // A screen already showing, or an empty order, pushes nothing.
        showing = 1;
        shell.maybeResumePendingCheckout(true);
        showing = 0;
        stored = QString();
        shell.maybeResumePendingCheckout(true);
        stored.reset();
        shell.maybeResumePendingCheckout(true);
        QCOMPARE(c.pushes, 2);
    }

    void teardownClearsCurrent()
    {
        Calls c;
        {
            HomeShellController shell(hooks(c), nullptr);
            shell.start();
            QCOMPARE(HomeShellController::current(), &shell);
        }
        QCOMPARE(HomeShellController::current(), nullptr);
        // What waited for the sync was woken when the shell went, and ran to its end (the country
        // detection once), instead of staying suspended for good.
        QCOMPARE(c.detect, 1);
        // The sync it started ends on its own and finds the shell gone.
        QTRY_COMPARE(c.syncRunning, 0);
    }
};

QTEST_MAIN(TstHomeShellController)
#include "tst_home_shell_controller.moc"
