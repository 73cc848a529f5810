#include "core/network/tcp_probe.h"
#include "test_util.h"

#include <QTcpServer>
#include <QTest>

// 1,000 TCP probes against loopback ports, open and refused mixed. Probes run in batches, so the
// wall time is bound by the number of batches and the open sockets by the batch size.
class BenchProbes final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thousandProbes()
    {
        QTcpServer open;
        QVERIFY(open.listen(QHostAddress::LocalHost, 0));
        open.setMaxPendingConnections(1000);
        connect(&open, &QTcpServer::newConnection, &open, [&open] {
            while (QTcpSocket *s = open.nextPendingConnection()) {
                s->close();
                s->deleteLater();
            }
        });
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        const int refused = gone.serverPort();
        gone.close();

        QList<PingTarget> targets;
        for (int i = 0; i < 1000; ++i)
            targets << PingTarget{QStringLiteral("127.0.0.1"), i % 2 ? int(open.serverPort()) : refused};

        QList<std::optional<int>> results;
        TcpPing::resetPeak();
        QBENCHMARK
        {
            results = await(TcpPing::pingAll(targets));
        }
        QCOMPARE(results.size(), 1000);
        qInfo("peak open probe sockets: %d (batch size %d)", TcpPing::peakOpenSockets(), TcpProbeTimings{}.batchSize);
        QVERIFY(TcpPing::peakOpenSockets() <= TcpProbeTimings{}.batchSize);
    }
};

QTEST_GUILESS_MAIN(BenchProbes)
#include "bench_probes.moc"
