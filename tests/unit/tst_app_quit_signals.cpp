#include "platform/quit_signals.h"

#include "core/utils/async_util.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <csignal>

using namespace std::chrono_literals;

// Log-out, shutdown and a terminal end the client through the window-close quit path: the signal
// becomes one request on the event loop instead of ending the process on the spot.
class TestAppQuitSignals final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalBecomesAQuitRequest_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalBecomesAQuitRequest()
    {
        QFETCH(int, signal);
        struct sigaction before {};
        ::sigaction(signal, nullptr, &before);
        {
            QuitSignals quit;
            QSignalSpy spy(&quit, &QuitSignals::quitRequested);
            QCOMPARE(::raise(signal), 0); // the default action would end this test program
            QVERIFY(spy.wait(2000));
            // Two signals before the loop runs are one request.
            ::raise(signal);
            ::raise(signal);
            QTRY_COMPARE(spy.count(), 2);
            QTest::qWait(50);
            QCOMPARE(spy.count(), 2);
        }
        // The previous handling is back once the layer is gone.
        struct sigaction after {};
        ::sigaction(signal, nullptr, &after);
        QCOMPARE(reinterpret_cast<void *>(after.sa_handler), reinterpret_cast<void *>(before.sa_handler));
    }

    // Windows ends the process once the session-end message is answered: the handler returns only
    // after the quit path ended, or after the quit limit.
    void sessionEndRunsTheQuitToItsEnd_data()
    {
        QTest::addColumn<int>("quitMs"); // -1: a quit that never ends
        QTest::addColumn<bool>("ended");
        QTest::newRow("quit ends in time") << 150 << true;
        QTest::newRow("quit at once") << 0 << true;
        QTest::newRow("quit hangs") << -1 << false;
    }

    void sessionEndRunsTheQuitToItsEnd()
    {
        QFETCH(int, quitMs);
        QFETCH(bool, ended);
        bool finished = false;
        QuitSignals quit;
        // Gone before the quit path it releases: a quit that never ends is let go when the test
        // ends, so no coroutine is left waiting on a closure that no longer exists.
        QObject hang;
        quit.setSessionEndPath(
            [&finished, &hang, quitMs]() -> QCoro::Task<> {
                if (quitMs < 0)
                    co_await sleepWhileAlive(&hang, 1h);
                else if (quitMs > 0)
                    co_await QCoro::sleepFor(std::chrono::milliseconds(quitMs));
                finished = true;
            },
            600ms);
        QElapsedTimer clock;
        clock.start();
        if (!ended)
            QTest::ignoreMessage(QtWarningMsg, "Session end: the quit did not finish in time");
        QCOMPARE(quit.runSessionEnd(), ended);
        // Returned only once the quit had ended, or once the limit had passed.
        QCOMPARE(finished, ended);
        if (!ended)
            QVERIFY(clock.elapsed() >= 590);
    }

    void sessionEndWithoutAQuitPathAsksForOne()
    {
        QuitSignals quit;
        QSignalSpy spy(&quit, &QuitSignals::quitRequested);
        QVERIFY(!quit.runSessionEnd());
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAppQuitSignals)
#include "tst_app_quit_signals.moc"
