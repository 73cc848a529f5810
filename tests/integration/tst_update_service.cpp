#include "fake_service.h"
#include "features/update/appcast_update_service.h"
#include "test_util.h"
#include "update_routes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Starts nothing: records what would have been started.
class RecordingRunner final : public CommandRunner {
public:
    QList<CommandLine> started;
    QList<QByteArray> startedBytes; // the file's content at the moment of the start
    QCoro::Task<CommandRunResult> run(CommandLine) override
    {
        co_return std::unexpected(PlatformError(QStringLiteral("not scripted")));
    }
    QCoro::Task<PlatformResult<void>> startStreaming(CommandLine, LineSink, LineSink) override
    {
        co_return std::unexpected(PlatformError(QStringLiteral("not scripted")));
    }
    QCoro::Task<PlatformResult<void>> startDetached(CommandLine command) override
    {
        QFile f(command.program);
        startedBytes.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        started.append(command);
        co_return PlatformResult<void>{};
    }
};

QByteArray installerBytes(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

} // namespace

class TstUpdateService final : public QObject {
    Q_OBJECT

    struct Rig {
        FakeService service;
        std::unique_ptr<HttpClient> api;
        QTemporaryDir dir;
        UpdateSigner signer = UpdateSigner::generate();
        std::shared_ptr<RecordingRunner> runner = std::make_shared<RecordingRunner>();
        int exits = 0;
        std::unique_ptr<AppcastUpdateService> updates;

        explicit Rig(const QString &running = QStringLiteral("1.0.0"), qint64 runningBuild = 100)
        {
            service.start();
            api = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
            updates = make(running, runningBuild);
        }
        std::unique_ptr<AppcastUpdateService> make(const QString &running = QStringLiteral("1.0.0"), qint64 build = 100)
        {
            AppcastUpdateConfig config;
            config.feedUrl = service.baseUrl() + kStandInFeedPath;
            config.runningVersion = running;
            config.runningBuild = build;
            config.downloadDir = dir.filePath(QStringLiteral("updates"));
            UpdateTimings t;
            t.feedTimeout = std::chrono::milliseconds(2000);
            t.receiveTimeout = std::chrono::milliseconds(2000);
            return std::make_unique<AppcastUpdateService>(
                config, Ed25519UpdateVerifier(signer.publicKeyBase64()), AppUpdateApi(*api), runner,
                [this]() -> QCoro::Task<> {
                    ++exits;
                    co_return;
                },
                t);
        }
        QString installerFile(const StandInRelease &r) const
        {
            return QDir(dir.filePath(QStringLiteral("updates")))
                .filePath(QStringLiteral("orva-vpn-update-%1-%2.exe").arg(r.version).arg(r.build));
        }
        DownloadResult download(QList<UpdateDownloadProgress> *seen = nullptr)
        {
            return await(updates->download(
                [seen](UpdateDownloadProgress p) {
                    if (seen)
                        seen->append(p);
                },
                std::make_shared<CancelToken>()));
        }
    };

private Q_SLOTS:
    void checkOffersAndForces_data()
    {
        QTest::addColumn<QString>("floor"); // body of /app/check-update
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("forced");
        QTest::newRow("not forced") << "{\"code\":0,\"data\":{\"has_update\":true,\"force_update\":false}}"
                                    << "" << true << false;
        QTest::newRow("forced") << "{\"code\":0,\"data\":{\"has_update\":true,\"force_update\":true}}"
                                << "" << true << true;
        QTest::newRow("force without has_update")
            << "{\"code\":0,\"data\":{\"has_update\":false,\"force_update\":true}}"
            << "" << true << false;
        QTest::newRow("envelope error") << "{\"code\":7,\"data\":{\"has_update\":true,\"force_update\":true}}"
                                        << "" << true << false;
        QTest::newRow("garbage floor") << "<<not json"
                                       << "" << true << false;
        QTest::newRow("wrong type in floor") << "{\"code\":0,\"data\":{\"has_update\":\"yes\",\"force_update\":true}}"
                                             << "" << true << false;
        QTest::newRow("skipped release hidden") << "{\"code\":0,\"data\":{\"has_update\":true,\"force_update\":false}}"
                                                << "9.9.0+900" << false << false;
        QTest::newRow("skipped but forced") << "{\"code\":0,\"data\":{\"has_update\":true,\"force_update\":true}}"
                                            << "9.9.0+900" << true << true;
        QTest::newRow("other release skipped") << "{\"code\":0,\"data\":{\"has_update\":false}}"
                                               << "9.8.0+800" << true << false;
    }

    void checkOffersAndForces()
    {
        QFETCH(QString, floor);
        QFETCH(QString, skipped);
        QFETCH(bool, offered);
        QFETCH(bool, forced);
        Rig rig;
        StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(1000));
        installUpdateRoutes(rig.service, release);
        rig.service.on("GET", QStringLiteral("/app/check-update"),
                       FakeService::Reply::raw(floor.toUtf8(), 200, "application/json"));
        const auto info = await(rig.updates->check(skipped.isEmpty() ? std::nullopt : std::optional<QString>(skipped)));
        QCOMPARE(info.has_value(), offered);
        if (!offered)
            return;
        QCOMPARE(info->version, QStringLiteral("9.9.0"));
        QCOMPARE(info->build, QStringLiteral("900"));
        QCOMPARE(info->forced, forced);
        QCOMPARE(info->length, 1000);
        QVERIFY(info->notes.contains(QLatin1String("Faster connections")));
        const auto floorCall = rig.service.requestsTo(QStringLiteral("/app/check-update")).value(0);
        QCOMPARE(floorCall.query.toString(), QStringLiteral("platform=windows&version=1.0.0&build=100"));
    }

    void checkFindsNothing()
    {
        Rig rig(QStringLiteral("9.9.0"), 900);
        StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(10));
        installUpdateRoutes(rig.service, release);
        QVERIFY(!await(rig.updates->check(std::nullopt))); // not newer
        QCOMPARE(rig.service.countTo(QStringLiteral("/app/check-update")), 0);

        Rig failing;
        failing.service.on("GET", kStandInFeedPath, FakeService::Reply::raw("gone", 500));
        QVERIFY(!await(failing.updates->check(std::nullopt)));
        failing.service.on("GET", kStandInFeedPath, FakeService::Reply::dropped());
        QVERIFY(!await(failing.updates->check(std::nullopt)));

        // An installer address that is neither https nor this machine is refused.
        Rig plain;
        plain.service.on("GET", kStandInFeedPath, [&](const FakeService::Request &) {
            return FakeService::Reply::raw(
                standInAppcast(release, QStringLiteral("http://example.com/setup.exe")).toUtf8());
        });
        QVERIFY(!await(plain.updates->check(std::nullopt)));
    }

    void downloadVerifyInstall()
    {
        Rig rig;
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(3 * 1024 * 1024 + 17));
        installUpdateRoutes(rig.service, release);
        const auto info = await(rig.updates->check(std::nullopt));
        QVERIFY(info);
        QVERIFY(!await(rig.updates->isDownloaded(*info)));

        QList<UpdateDownloadProgress> seen;
        const DownloadResult result = rig.download(&seen);
        QVERIFY2(result.has_value(), qPrintable(result ? QString() : result.error()));
        QCOMPARE(*result, DownloadEnd::Completed);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last().received, release.installer.size());
        QCOMPARE(seen.last().total, release.installer.size());
        QVERIFY(await(rig.updates->isDownloaded(*info)));
        const QFileInfo folder(rig.dir.filePath(QStringLiteral("updates")));
        QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());

        const InstallResult installed = await(rig.updates->install());
        QVERIFY(installed.has_value());
        QCOMPARE(rig.runner->started.size(), 1);
        QCOMPARE(rig.runner->started[0].program, QDir::toNativeSeparators(rig.installerFile(release)));
        QCOMPARE(rig.runner->started[0].arguments,
                 (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-"}));
        QCOMPARE(rig.runner->startedBytes[0], release.installer);
        QCOMPARE(rig.exits, 1);

        // A later run finds the verified file on disk and needs no download.
        auto again = rig.make();
        const auto info2 = await(again->check(std::nullopt));
        QVERIFY(info2);
        const int installerCalls = rig.service.countTo(kStandInInstallerPath);
        QVERIFY(await(again->isDownloaded(*info2)));
        QCOMPARE(rig.service.countTo(kStandInInstallerPath), installerCalls);
    }

    void downloadWithoutTotalUsesFeedLength()
    {
        Rig rig;
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(200000));
        installUpdateRoutes(rig.service, release, InstallerServing::WithoutLength);
        QVERIFY(await(rig.updates->check(std::nullopt)));
        QList<UpdateDownloadProgress> seen;
        const DownloadResult result = rig.download(&seen);
        QVERIFY2(result.has_value(), qPrintable(result ? QString() : result.error()));
        QVERIFY(!seen.isEmpty());
        for (const auto &p : seen)
            QCOMPARE(p.total, 200000);
    }

    void badInstallersNeverStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error"); // start of the expected text
        QTest::newRow("shorter than promised") << "short"
                                               << "Bad state: downloaded 100 bytes, the feed promised 150";
        QTest::newRow("longer than promised") << "long"
                                              << "Bad state: downloaded 100 bytes, the feed promised 50";
        QTest::newRow("truncated transfer") << "truncated"
                                            << "";
        QTest::newRow("signed whole file") << "whole"
                                           << "Bad state: signature check failed for http://127.0.0.1";
        QTest::newRow("another key") << "other-key"
                                     << "Bad state: signature check failed for";
        QTest::newRow("wrong length signature") << "sig-length"
                                                << "Bad state: signature check failed for";
        QTest::newRow("not base64") << "not-base64"
                                    << "Bad state: signature check failed for";
        QTest::newRow("no signature") << "unsigned"
                                      << "Bad state: signature check failed for";
        QTest::newRow("server error") << "http-500"
                                      << "";
    }

    void badInstallersNeverStart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        Rig rig;
        const QByteArray bytes = installerBytes(100);
        StandInRelease release = StandInRelease::signedWith(rig.signer, bytes);
        InstallerServing serving = InstallerServing::WithLength;
        if (kind == QLatin1String("short"))
            release.feedLength = 150;
        if (kind == QLatin1String("long"))
            release.feedLength = 50;
        if (kind == QLatin1String("truncated"))
            serving = InstallerServing::Truncated;
        if (kind == QLatin1String("whole"))
            release.signature = rig.signer.signWhole(bytes);
        if (kind == QLatin1String("other-key"))
            release.signature = UpdateSigner::generate().signDigestOf(bytes);
        if (kind == QLatin1String("sig-length"))
            release.signature = QString::fromLatin1(QByteArray(32, 'a').toBase64());
        if (kind == QLatin1String("not-base64"))
            release.signature = QStringLiteral("%%%not-base64%%%");
        if (kind == QLatin1String("unsigned"))
            release.signature.clear();
        installUpdateRoutes(rig.service, release, serving);
        if (kind == QLatin1String("http-500"))
            rig.service.on("GET", kStandInInstallerPath, FakeService::Reply::raw("oops", 500));
        const auto info = await(rig.updates->check(std::nullopt));
        QVERIFY(info); // offered first...
        const DownloadResult result = rig.download();
        QVERIFY(!result.has_value()); // ...then fails
        QVERIFY2(result.error().startsWith(error), qPrintable(result.error()));
        QVERIFY(!result.error().isEmpty());
        QVERIFY(!await(rig.updates->isDownloaded(*info)));
        const InstallResult installed = await(rig.updates->install());
        QCOMPARE(installed.error(), QStringLiteral("Bad state: install() before a completed download"));
        QVERIFY(rig.runner->started.isEmpty());
        QCOMPARE(rig.exits, 0);
    }

    void fileSwappedAfterVerificationNeverStarts()
    {
        Rig rig;
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(5000));
        installUpdateRoutes(rig.service, release);
        QVERIFY(await(rig.updates->check(std::nullopt)));
        QVERIFY(rig.download().has_value());
        {
            QFile f(rig.installerFile(release));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(installerBytes(4999) + "!");
        }
        const InstallResult installed = await(rig.updates->install());
        QVERIFY(!installed.has_value());
        QVERIFY(installed.error().startsWith(QLatin1String("Bad state: signature check failed")));
        QVERIFY(rig.runner->started.isEmpty());
        QVERIFY(!QFileInfo::exists(rig.installerFile(release)));
    }

    void cancelAndMisuse()
    {
        Rig rig;
        QCOMPARE(rig.download().error(), QStringLiteral("Bad state: download() before a successful check()"));
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(1000));
        installUpdateRoutes(rig.service, release, InstallerServing::WithLength, 1500);
        QVERIFY(await(rig.updates->check(std::nullopt)));
        auto token = std::make_shared<CancelToken>();
        QTimer::singleShot(100, token.get(), &CancelToken::cancel);
        const DownloadResult result = await(rig.updates->download({}, token));
        QVERIFY(result.has_value());
        QCOMPARE(*result, DownloadEnd::Cancelled);
        QVERIFY(rig.runner->started.isEmpty());
        QVERIFY(!await(rig.updates->install()).has_value());
    }
};

QTEST_GUILESS_MAIN(TstUpdateService)
#include "tst_update_service.moc"
