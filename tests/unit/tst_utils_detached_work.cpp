#include "core/utils/async_util.h"
#include "core/utils/guarded_task.h"
#include "core/utils/session_end_watch.h"
#include "test_util.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

class Emitter final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void happened();
};

// A holder that starts work nobody awaits, the way a page's holder starts a sign-out.
class Owner final : public QObject {
public:
    QCoro::Task<> work(std::shared_ptr<QStringList> log, bool fail)
    {
        QPointer<Owner> self(this);
        co_await QCoro::sleepFor(30ms);
        *log << (self ? QStringLiteral("owner alive") : QStringLiteral("owner gone"));
        if (fail)
            throw std::runtime_error("service refused");
        *log << QStringLiteral("done");
    }
};

} // namespace

// Work started without being awaited: its errors are logged, never thrown on, and it runs to its
// end after whoever started it is gone. Session ends are tracked so that a quit can wait for them.
class TstUtilsDetachedWork final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guardedWorkOutlivesItsOwner_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("ends well") << false;
        QTest::newRow("throws after its owner is gone") << true;
    }

    void guardedWorkOutlivesItsOwner()
    {
        QFETCH(bool, fail);
        auto log = std::make_shared<QStringList>();
        {
            auto owner = std::make_unique<Owner>();
            guardedTask(owner->work(log, fail), "Signing out");
        }
        if (fail)
            QTest::ignoreMessage(QtWarningMsg, "Signing out failed: service refused");
        QTRY_VERIFY(!log->isEmpty());
        QCOMPARE(log->value(0), QStringLiteral("owner gone"));
        QTest::qWait(10);
        QCOMPARE(log->size(), fail ? 1 : 2);
    }

    void anErrorThatIsNoExceptionIsContained()
    {
        QTest::ignoreMessage(QtWarningMsg, "Odd work failed");
        await(guardedTask(
            []() -> QCoro::Task<> {
                co_await QCoro::sleepFor(1ms);
                throw 42;
            }(),
            "Odd work"));
    }

    void quitWaitsForEverySessionEnd()
    {
        SessionEndWatch watch;
        await(watch.settled()); // none under way: at once
        auto first = watch.begin();
        auto second = watch.begin();
        QCOMPARE(watch.running(), 2);
        bool settled = false;
        guardedTask(
            [](SessionEndWatch &w, bool &out) -> QCoro::Task<> {
                co_await w.settled();
                out = true;
            }(watch, settled),
            "waiting");
        first.reset();
        QTest::qWait(20);
        QVERIFY(!settled);
        second.reset();
        QTRY_VERIFY(settled);
        QCOMPARE(watch.running(), 0);
    }

    // A wait for a holder's signal ends however the holder goes: the signal, the signal with the
    // holder destroyed before the event loop turns again, or the holder's end alone. A wait that
    // never ends keeps its coroutine, and all that awaits it, for the rest of the process.
    void signalWaitEndsWithItsSender_data()
    {
        QTest::addColumn<bool>("fires");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("signal") << true << false;
        QTest::newRow("signal, then the sender goes") << true << true;
        QTest::newRow("the sender goes") << false << true;
    }

    void signalWaitEndsWithItsSender()
    {
        QFETCH(bool, fires);
        QFETCH(bool, destroy);
        auto sender = std::make_unique<Emitter>();
        auto ended = std::make_shared<bool>(false);
        guardedTask(
            [](Emitter *e, std::shared_ptr<bool> out) -> QCoro::Task<> {
                co_await signalWhileAlive(e, &Emitter::happened);
                *out = true;
            }(sender.get(), ended),
            "waiting");
        QVERIFY(!*ended);
        if (fires)
            Q_EMIT sender->happened();
        if (destroy)
            sender.reset();
        QTRY_VERIFY(*ended);
    }

    void aHoldMayOutliveTheWatch()
    {
        SessionEndWatch::Hold hold;
        {
            SessionEndWatch watch;
            hold = watch.begin();
        }
        hold.reset(); // no watch to tell: nothing happens
    }
};

QTEST_GUILESS_MAIN(TstUtilsDetachedWork)
#include "tst_utils_detached_work.moc"
