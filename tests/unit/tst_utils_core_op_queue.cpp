#include "core/utils/async_util.h"
#include "test_util.h"

#include <QCoroTimer>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// The turns of the operations that start and stop the VPN core.
class TstUtilsCoreOpQueue final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Quitting from the tray while connected: the first stop holds the turn, a second stop ends at
    // once when its turn comes (the core is already down), and a third waits behind it. The second
    // release comes before the third waiter's first wake-up has run: that stale wake-up must not
    // resume the third operation again once it has moved on.
    void turnsInOrderWhenAReleaseFollowsAtOnce()
    {
        CoreOpQueue queue;
        QStringList order;
        std::unique_ptr<CoreOpQueue::Turn> held;
        await([](CoreOpQueue &q, std::unique_ptr<CoreOpQueue::Turn> &out) -> QCoro::Task<> {
            out = std::make_unique<CoreOpQueue::Turn>(co_await q.acquire());
        }(queue, held));
        QVERIFY(held);

        auto quick = [](CoreOpQueue &q, QStringList &out) -> QCoro::Task<> {
            CoreOpQueue::Turn turn = co_await q.acquire();
            out << QStringLiteral("second");
        };
        auto slow = [](CoreOpQueue &q, QStringList &out) -> QCoro::Task<> {
            {
                CoreOpQueue::Turn turn = co_await q.acquire();
                out << QStringLiteral("third");
            }
            co_await QCoro::sleepFor(200ms);
            out << QStringLiteral("third done");
        };
        QCoro::Task<> second = quick(queue, order);
        QCoro::Task<> third = slow(queue, order);
        QVERIFY(order.isEmpty());

        held.reset();
        QTRY_COMPARE(order, (QStringList{"second", "third"}));
        // The third operation is asleep now; nothing may wake it early.
        QTest::qWait(50);
        QCOMPARE(order, (QStringList{"second", "third"}));
        await(std::move(second));
        await(std::move(third));
        QCOMPARE(order, (QStringList{"second", "third", "third done"}));
        QVERIFY(queue.idle());
    }
};

QTEST_GUILESS_MAIN(TstUtilsCoreOpQueue)
#include "tst_utils_core_op_queue.moc"
