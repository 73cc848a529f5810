#include "connect_road_rig.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

// Core log lines at 10,000 per second for 10 s through the log store (and on to the log file):
// CPU share, peak memory, and the row updates that reach a view, which are coalesced per frame.
// Once as console lines (disconnected) and once as the core's live log stream (connected), served
// here over loopback; the serving side's small cost is in the figure too.
class BenchLogIngest final : public QObject {
    Q_OBJECT

    static double cpuSeconds()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    // BENCH_SECONDS sets the length of each run (default 10; 2 with ORVA_BENCH_SHORT=1).
    static int seconds()
    {
        const int s = qEnvironmentVariableIntValue("BENCH_SECONDS");
        if (s > 0)
            return s;
        return qEnvironmentVariableIntValue("ORVA_BENCH_SHORT") == 1 ? 2 : 10;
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
        ConnectRoad::RoadRig rig; // the controller stays disconnected, so console lines are filed
        QVERIFY(rig.setUp());
        ClashLogStore &store = *rig.logStore;
        int rowUpdates = 0;
        connect(store.model(), &QAbstractItemModel::rowsInserted, this, [&] { ++rowUpdates; });
        const int seconds = BenchLogIngest::seconds();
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

    void streamTenThousandPerSecond()
    {
        ConnectRoad::RoadRig rig;
        QVERIFY(rig.setUp());
        const int seconds = BenchLogIngest::seconds();
        const int total = seconds * 10000;
        QList<QByteArray> pool;
        for (int i = 0; i < 1000; ++i)
            pool
                << QStringLiteral(
                       R"({"type":"info","payload":"[%1] router: outbound/vless[n1]: inbound connection to 93.184.216.34:443"})"
                       "\n")
                       .arg(i)
                       .toUtf8();

        // The core's log endpoint: one streamed answer, 10 lines per elapsed millisecond, written every 10 ms.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QPointer<QTcpSocket> client;
        QElapsedTimer pace;
        int sent = 0;
        QTimer writer;
        writer.setInterval(10);
        connect(&writer, &QTimer::timeout, this, [&] {
            if (!client)
                return;
            const int due = qMin<int>(total, int(pace.elapsed() * 10));
            QByteArray chunk;
            while (sent < due)
                chunk += pool.at(sent++ % pool.size());
            client->write(chunk);
        });
        connect(&server, &QTcpServer::newConnection, this, [&] {
            client = server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [&] {
                client->readAll();
                if (pace.isValid())
                    return;
                client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
                pace.start();
                writer.start();
            });
        });
        // A store of the rig's connection that reads the log stream of this endpoint.
        ClashLogStore store(*rig.cubit, *rig.logFile, {},
                            ClashLogSource{QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()), QString()});

        int rowUpdates = 0;
        connect(store.model(), &QAbstractItemModel::rowsInserted, this, [&] { ++rowUpdates; });
        const long rssBefore = maxRssKb();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QBENCHMARK_ONCE
        {
            store.start();
            QTRY_VERIFY_WITH_TIMEOUT(sent >= total, (seconds + 5) * 1000);
            QTest::qWait(50); // the last chunk is read
        }
        const double cpu = cpuSeconds() - cpuBefore;
        const double elapsed = double(wall.elapsed()) / 1000.0;
        qInfo("stream lines: %d, rows: %d, row updates: %d, CPU share: %.1f %%, peak RSS growth: %ld kB, error: %s",
              total, store.count(), rowUpdates, 100.0 * cpu / elapsed, maxRssKb() - rssBefore,
              qPrintable(store.errorText()));
        QVERIFY(store.streaming());
        QCOMPARE(store.count(), ClashLogStore::kMaxEntries);
        store.stop();
        writer.stop();
        pace.invalidate();
    }
};

QTEST_MAIN(BenchLogIngest)
#include "bench_log_ingest.moc"
