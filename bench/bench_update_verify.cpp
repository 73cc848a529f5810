#include "features/update/update_verifier.h"
#include "update_routes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// Verifying a 200 MB installer: the streamed SHA-256 throughput (goal: 400 MB/s or more here) and
// the peak memory while it runs (goal: flat, i.e. independent of the file's size).
class BenchUpdateVerify final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;
    QString m_signature;
    UpdateSigner m_signer = UpdateSigner::generate();
    static constexpr qint64 kSize = 200LL * 1024 * 1024;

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
            f.write(block);
        f.close();
        const auto digest = Ed25519UpdateVerifier::sha256OfFile(m_path);
        QVERIFY(digest);
        m_signature = m_signer.signWhole(*digest);
    }

    void verify200MB()
    {
        const Ed25519UpdateVerifier verifier(m_signer.publicKeyBase64());
        const long rssBefore = peakRssKb();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(verifier.verify(m_path, m_signature));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        qInfo("one pass: %.0f MB/s (%.3f s); peak RSS before %ld KiB, after %ld KiB (file %lld MiB)",
              double(kSize) / 1e6 / std::max(seconds, 1e-9), seconds, rssBefore, peakRssKb(), kSize >> 20);
        bool ok = false;
        QBENCHMARK
        {
            ok = verifier.verify(m_path, m_signature);
        }
        QVERIFY(ok);
    }
};

QTEST_GUILESS_MAIN(BenchUpdateVerify)
#include "bench_update_verify.moc"
