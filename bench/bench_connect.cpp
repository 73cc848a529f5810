#include "connect_road_rig.h"
#include "test_util.h"

#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

} // namespace

// Connect and disconnect with the stand-in core (goal: under 50 ms of our own time each).
//
// Subtracting the configured waits from the wall time does not give our own time: a step may skip
// a wait (start finds no core to stop) or take one several times (readiness polls), so the rest
// came out negative. Instead each run is measured twice:
// - with the rig's short waits: wall time, and the CPU time of this process (the controller, the
//   requests, the file writes, the process start; the stand-in service runs in this process too, so
//   this is an upper bound);
// - with every fixed wait of the core control and the controller set to zero: the wall time left is
//   our own work plus the stand-in core's start and exit and the readiness poll's 30 ms steps, which
//   are the core's time, not ours. With no polite wait the stop goes on to the forced end at once.
class BenchConnect final : public QObject {
    Q_OBJECT

    static void run(ConnectRoad::RoadRig &rig, const char *label)
    {
        QBENCHMARK
        {
            QElapsedTimer timer;
            timer.start();
            double cpu = cpuMs();
            await(rig.cubit->connect());
            const qint64 connectMs = timer.restart();
            const double connectCpu = cpuMs() - cpu;
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
            cpu = cpuMs();
            await(rig.cubit->disconnect());
            const qint64 disconnectMs = timer.elapsed();
            const double disconnectCpu = cpuMs() - cpu;
            QCOMPARE(rig.cubit->state().status, ConnectStatus::Disconnected);
            qInfo("%s: connect %lld ms wall, %.1f ms CPU; disconnect %lld ms wall, %.1f ms CPU", label, connectMs,
                  connectCpu, disconnectMs, disconnectCpu);
        }
    }

private Q_SLOTS:
    void withTheRigsWaits()
    {
        ConnectRoad::RoadRig rig;
        QVERIFY(rig.setUp());
        run(rig, "rig's waits");
    }

    void withoutFixedWaits()
    {
        ConnectRoad::RoadRig rig;
        ConnectTimings c = ConnectRoad::RoadRig::fastTimings();
        c.pollInterval = 0ms;
        c.selectRetry = 0ms;
        QVERIFY(rig.setUp(c));
        TunlinkTimings t = rig.tunlink->timings();
        t.aliveCheck = 0ms;
        t.politeStopWait = 0ms;
        t.forceStopWait = 0ms;
        t.stopSettle = 0ms;
        rig.tunlink->setTimings(t);
        run(rig, "no fixed waits");
    }
};

QTEST_MAIN(BenchConnect)
#include "bench_connect.moc"
