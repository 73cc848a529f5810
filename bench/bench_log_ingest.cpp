#include "../tests/integration/eng2_road_rig.h"

#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

// Console lines at 10,000 per second for 10 s through the log store (and on to the log file):
// CPU share, peak memory, and the row updates that reach a view, which are coalesced per frame.
class BenchLogIngest final : public QObject {
    Q_OBJECT

    static double cpuSeconds()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    static long maxRssKb()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u.ru_maxrss;
    }

private Q_SLOTS:
    void ingestTenThousandPerSecond()
    {
        eng2::RoadRig rig; // the controller stays disconnected, so console lines are filed
        QVERIFY(rig.setUp());
        ClashLogStore &store = *rig.logStore;
        int rowUpdates = 0;
        connect(store.model(), &QAbstractItemModel::rowsInserted, this, [&] { ++rowUpdates; });
        const int seconds =
            qEnvironmentVariableIntValue("BENCH_SECONDS") > 0 ? qEnvironmentVariableIntValue("BENCH_SECONDS") : 10;
        // Lines are made up front and cycled, so the CPU measured is the client's, not the bench's.
        QStringList pool;
        for (int i = 0; i < 1000; ++i)
            pool << QStringLiteral("INFO[%1] router: outbound/vless[n1]: inbound connection to 93.184.216.34:443")
                        .arg(i);
        const long rssBefore = maxRssKb();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QBENCHMARK_ONCE
        {
            // Paced by the wall clock, 10 lines per elapsed millisecond in bursts every 10 ms, so the
            // rate stays 10,000 a second however long the handling takes.
            QElapsedTimer pace;
            pace.start();
            int sent = 0;
            const int total = seconds * 10000;
            while (sent < total) {
                const int due = qMin<int>(total, int(pace.elapsed() * 10));
                while (sent < due)
                    store.onTunnelLine(pool.at(sent++ % pool.size()));
                QTest::qWait(10);
            }
        }
        const double cpu = cpuSeconds() - cpuBefore;
        const double elapsed = double(wall.elapsed()) / 1000.0;
        qInfo("lines: %d, rows: %d, row updates: %d, CPU share: %.1f %%, peak RSS growth: %ld kB", seconds * 10000,
              store.count(), rowUpdates, 100.0 * cpu / elapsed, maxRssKb() - rssBefore);
        QCOMPARE(store.count(), ClashLogStore::kMaxEntries);
    }
};

QTEST_MAIN(BenchLogIngest)
#include "bench_log_ingest.moc"
