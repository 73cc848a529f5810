#include "features/update/installer_file.h"
#include "features/update/update_verifier.h"
#include "test_util.h"
#include "update_routes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/evp.h>
#include <sys/resource.h>

#include <algorithm>

namespace {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// CPU time of the whole process, user and system: the worker's reads and hashing while the main
// thread sleeps in its event loop.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What the machine's SHA-256 gives on 16 KB blocks held in memory, measured the way the OpenSSL
// speed tool does by default: one whole digest per block, back to back, over CPU time (so time the
// thread spends waiting for a core on a shared machine does not count).
double referenceMBps(double cpuBudget)
{
    constexpr int kBlock = 16384;
    QByteArray block(kBlock, '\x5a');
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    qint64 bytes = 0;
    const double start = cpuSeconds();
    while (cpuSeconds() - start < cpuBudget) {
        for (int i = 0; i < 64; ++i)
            EVP_Digest(block.constData(), kBlock, digest, &size, EVP_sha256(), nullptr);
        bytes += 64LL * kBlock;
    }
    return double(bytes) / 1e6 / (cpuSeconds() - start);
}

} // namespace

// Verifying a 200 MB installer the way the updater does (opened without following links, hashed on
// a worker thread while the caller's event loop runs), beside the machine's own SHA-256 speed on
// 16 KB blocks in the same run, both per CPU second. Goal: at least 80 % of that reference, and flat
// memory (independent of the file's size). Passes alternate between the two so a busy machine
// weighs on both alike; the best pass of each counts. The wall-clock figure is printed beside.
class BenchUpdateVerify final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;
    QString m_signature;
    UpdateSigner m_signer = UpdateSigner::generate();
    static constexpr qint64 kSize = 200LL * 1024 * 1024;
    static constexpr int kPasses = 3;

private Q_SLOTS:
    void initTestCase()
    {
        m_path = m_dir.filePath(QStringLiteral("installer.exe"));
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 131);
        for (qint64 written = 0; written < kSize; written += block.size())
            QCOMPARE(f.write(block), block.size());
        f.close();
        const auto digest = Ed25519UpdateVerifier::sha256OfFile(m_path);
        QVERIFY(digest);
        m_signature = m_signer.signWhole(*digest);
    }

    void verify200MB()
    {
        const Ed25519UpdateVerifier verifier(m_signer.publicKeyBase64());
        const long rssBefore = peakRssKb();
        double best = 0;
        double bestWall = 0;
        double reference = 0;
        for (int pass = 0; pass < kPasses; ++pass) {
            reference = std::max(reference, referenceMBps(0.5));
            const auto opened = OpenedInstaller::open(m_path);
            QVERIFY(opened);
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = cpuSeconds();
            QVERIFY(await(verifier.verifyInBackground(*opened, m_signature)));
            const double cpu = cpuSeconds() - cpuStart;
            const double wall = double(timer.nsecsElapsed()) / 1e9;
            const double mbps = double(kSize) / 1e6 / std::max(cpu, 1e-9);
            const double wallMbps = double(kSize) / 1e6 / std::max(wall, 1e-9);
            qInfo("pass %d: %.0f MB per CPU second, %.0f MB/s wall (%.3f s)", pass + 1, mbps, wallMbps, wall);
            best = std::max(best, mbps);
            bestWall = std::max(bestWall, wallMbps);
        }
        const double ratio = best / std::max(reference, 1e-9);
        qInfo("installer verification: %.0f MB/s (%.0f MB/s wall); SHA-256 on 16 KB blocks: %.0f MB/s; "
              "ratio %.0f %% (goal >= 80 %%)",
              best, bestWall, reference, ratio * 100.0);
        qInfo("peak RSS before %ld KiB, after %ld KiB (file %lld MiB; goal: flat)", rssBefore, peakRssKb(),
              kSize >> 20);
    }
};

QTEST_GUILESS_MAIN(BenchUpdateVerify)
#include "bench_update_verify.moc"
