#include "../tests/integration/eng2_road_rig.h"
#include "test_util.h"

#include <QElapsedTimer>
#include <QTest>

// Connect and disconnect with the stand-in core. The fixed waits of the core control (the alive
// check, the polite stop wait and the settle pause) are subtracted, so what is left is our own
// cost: requests, file writes, process start and the controller's steps.
class BenchConnect final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void connectAndDisconnect()
    {
        eng2::RoadRig rig;
        QVERIFY(rig.setUp());
        const TunlinkTimings t = Tunlink::timings();
        const qint64 startWaits = (t.politeStopWait + t.stopSettle + t.aliveCheck).count();
        const qint64 stopWaits = (t.politeStopWait + t.stopSettle).count();
        QBENCHMARK {
            QElapsedTimer timer;
            timer.start();
            await(rig.cubit->connect());
            const qint64 connectMs = timer.restart();
            QCOMPARE(rig.cubit->state().status, ConnectStatus::connected);
            await(rig.cubit->disconnect());
            const qint64 disconnectMs = timer.elapsed();
            qInfo("connect %lld ms (%lld beyond fixed waits), disconnect %lld ms (%lld beyond)", connectMs,
                  connectMs - startWaits, disconnectMs, disconnectMs - stopWaits);
        }
    }
};

QTEST_MAIN(BenchConnect)
#include "bench_connect.moc"
