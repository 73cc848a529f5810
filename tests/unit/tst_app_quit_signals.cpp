#include "platform/quit_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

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
};

QTEST_GUILESS_MAIN(TestAppQuitSignals)
#include "tst_app_quit_signals.moc"
