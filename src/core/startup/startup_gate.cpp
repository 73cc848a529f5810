/*
 * Holds the splash until two things are true: the minimum time has passed and the wait for
 * start-up tasks is over. m_pending counts the tasks, and settle() completes the gate once it is
 * sealed and none is left. compute() decides whether to wait for the gate at all, and
 * maybeFinish() emits readyChanged when both conditions hold.
 */
#include "core/startup/startup_gate.h"

#include "base/logging.h"
#include "core/utils/async_util.h"

#include <QCoroSignal>
#include <QPointer>

StartupGate::StartupGate(WaitCondition waitCondition, StartupGateTimings timings, QObject *parent)
    : QObject(parent), m_waitCondition(std::move(waitCondition)), m_timings(timings)
{
    m_minimumTimer.setSingleShot(true);
    m_maximumTimer.setSingleShot(true);
    connect(&m_minimumTimer, &QTimer::timeout, this, [this] {
        m_minimumElapsed = true;
        maybeFinish();
    });
    connect(&m_maximumTimer, &QTimer::timeout, this, [this] {
        qCInfo(lcApp) << "Start-up tasks still running after the longest wait; letting the splash go";
        // Only the wait ends here. The gate itself stays open, and settle() can still complete it
        // later.
        m_waitDone = true;
        maybeFinish();
    });
}

void StartupGate::track(QCoro::Task<> task)
{
    if (m_gateCompleted)
        return;
    // Counted first, because runTask() may reach its decrement within this very call when the task
    // has already finished.
    ++m_pending;
    runTask(std::move(task));
}

QCoro::Task<> StartupGate::runTask(QCoro::Task<> task)
{
    QPointer<StartupGate> self(this);
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        qCInfo(lcApp) << "A start-up task failed:" << e.what();
    } catch (...) {
        qCInfo(lcApp) << "A start-up task failed";
    }
    if (!self)
        co_return;
    --m_pending;
    settle();
}

void StartupGate::begin()
{
    if (!m_gateCompleted)
        ++m_pending;
}

void StartupGate::end()
{
    --m_pending;
    settle();
}

void StartupGate::seal()
{
    m_sealed = true;
    settle();
}

void StartupGate::settle()
{
    // Without the seal, a first task that ends before the second is tracked (1, then 0) would
    // complete the gate too early.
    if (m_sealed && m_pending <= 0 && !m_gateCompleted) {
        m_gateCompleted = true;
        Q_EMIT gateCompletedSignal();
        // An inactive timer means compute() is not waiting now; if it is still to decide, it sees
        // m_gateCompleted and skips the wait.
        if (m_maximumTimer.isActive()) {
            m_maximumTimer.stop();
            m_waitDone = true;
            maybeFinish();
        }
    }
}

void StartupGate::requestReady()
{
    if (m_readyStarted)
        return;
    m_readyStarted = true;
    compute();
}

QCoro::Task<> StartupGate::compute()
{
    QPointer<StartupGate> self(this);
    m_minimumTimer.start(m_timings.minimum);
    bool wait = false;
    try {
        if (m_waitCondition)
            wait = co_await m_waitCondition();
    } catch (...) {
        // An unreadable condition must not keep the splash up: treat it as nothing to wait for.
        wait = false;
    }
    if (!self)
        co_return;
    if (wait && !m_gateCompleted) {
        m_maximumTimer.start(m_timings.maximum);
    } else {
        m_waitDone = true;
        maybeFinish();
    }
}

void StartupGate::maybeFinish()
{
    if (m_readyDone || !m_waitDone || !m_minimumElapsed)
        return;
    m_readyDone = true;
    Q_EMIT readyChanged();
}

QCoro::Task<> StartupGate::ready()
{
    requestReady();
    // readyChanged is emitted only once, so a later caller must return here instead of waiting for
    // it.
    if (m_readyDone)
        co_return;
    co_await signalWhileAlive(this, &StartupGate::readyChanged);
}
