#include "core/startup/startup_gate.h"
#include "test_util.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Short stand-ins for 500 ms and 3 s. Where the maximum must not be reached it is long, so a
// loaded machine cannot make the test flaky; where it must be reached it is short.
const StartupGateTimings kTimings{50ms, 2000ms};
const StartupGateTimings kShortMaximum{50ms, 300ms};

QCoro::Task<bool> answer(bool value)
{
    co_return value;
}

QCoro::Task<> finishAfter(std::chrono::milliseconds ms)
{
    co_await QCoro::sleepFor(ms);
}

QCoro::Task<> failAfter(std::chrono::milliseconds ms)
{
    co_await QCoro::sleepFor(ms);
    throw std::runtime_error("task failed");
}

// Ends only when the test that started it is over, so no coroutine is left suspended at exit.
class Release final : public QObject {
    Q_OBJECT
public:
    void fire() { Q_EMIT fired(); }
Q_SIGNALS:
    void fired();
};

Release &releaseAll()
{
    static Release r;
    return r;
}

QCoro::Task<> never()
{
    co_await qCoro(&releaseAll(), &Release::fired);
}

// Lower bounds allow for coarse timers, which may fire up to 5 % early.
qint64 msUntilReady(StartupGate &gate)
{
    QElapsedTimer clock;
    clock.start();
    await(gate.ready());
    return clock.elapsed();
}
} // namespace

class TstStartupGate final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { releaseAll().fire(); }

    void waitsOnlyTheMinimumWithoutCondition()
    {
        StartupGate gate([] { return answer(false); }, kTimings);
        gate.track(never());
        const qint64 ms = msUntilReady(gate);
        QVERIFY2(ms >= 45 && ms < 1500, qPrintable(QString::number(ms)));
    }

    void shortTasksEndAtTheMinimum()
    {
        StartupGate gate([] { return answer(true); }, kTimings);
        gate.track(finishAfter(20ms));
        gate.track(failAfter(10ms)); // a failed task counts as done
        gate.seal();
        const qint64 ms = msUntilReady(gate);
        QVERIFY2(ms >= 45 && ms < 1500, qPrintable(QString::number(ms)));
        QVERIFY(gate.gateCompleted());
    }

    void longerTasksAreAwaited()
    {
        StartupGate gate([] { return answer(true); }, kTimings);
        gate.track(finishAfter(150ms));
        gate.seal();
        const qint64 ms = msUntilReady(gate);
        QVERIFY2(ms >= 135 && ms < 1500, qPrintable(QString::number(ms)));
    }

    void neverEndingTasksHitTheMaximum()
    {
        StartupGate gate([] { return answer(true); }, kShortMaximum);
        gate.track(never());
        gate.seal();
        const qint64 ms = msUntilReady(gate);
        QVERIFY2(ms >= 270, qPrintable(QString::number(ms)));
        QVERIFY(!gate.gateCompleted());
    }

    void unsealedGateHitsTheMaximum()
    {
        StartupGate gate([] { return answer(true); }, kShortMaximum);
        const qint64 ms = msUntilReady(gate);
        QVERIFY2(ms >= 270, qPrintable(QString::number(ms)));
    }

    void sealingWithNothingTrackedCompletesAtOnce()
    {
        StartupGate gate([] { return answer(true); }, kTimings);
        gate.seal();
        QVERIFY(gate.gateCompleted());
        // A task tracked afterwards is not waited for.
        gate.track(never());
        QCOMPARE(gate.pending(), 0);
        const qint64 ms = msUntilReady(gate);
        QVERIFY2(ms < 1500, qPrintable(QString::number(ms)));
    }

    void failingConditionDoesNotHoldTheSplash()
    {
        StartupGate gate(
            []() -> QCoro::Task<bool> {
                co_await QCoro::sleepFor(1ms);
                throw std::runtime_error("secure store locked");
            },
            kTimings);
        gate.track(never());
        const qint64 ms = msUntilReady(gate);
        QVERIFY2(ms < 1500, qPrintable(QString::number(ms)));
    }

    void everyRequestSharesOneComputation()
    {
        int asked = 0;
        StartupGate gate(
            [&asked] {
                ++asked;
                return answer(false);
            },
            kTimings);
        gate.requestReady();
        gate.requestReady();
        await(gate.ready());
        await(gate.ready());
        QCOMPARE(asked, 1);
        QVERIFY(gate.isReady());
    }
};

QTEST_MAIN(TstStartupGate)
#include "tst_startup_gate.moc"
