/*
 * Integration tests that drive AppcastUpdateService against a local fake HTTP server, with a
 * recording runner in place of real process starts. A test builds a Rig, scripts the feed, the
 * forced-update reply and the installer on the server, then calls check(), download() and
 * install() in that order, because the service refuses a later step when the earlier one has not
 * succeeded. The assertions combine the returned values with side effects: files left in the
 * update folder, requests counted by the server, starts recorded and exits requested.
 */
#include "fake_service.h"
#include "features/update/appcast_update_service.h"
#include "test_util.h"
#include "update_routes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts nothing: records what would have been started.
class RecordingRunner final : public CommandRunner {
public:
    // Entry n here and entry n of startedBytes belong to the same start, since startDetached
    // appends to both lists on each call.
    QList<CommandLine> started;
    QList<QByteArray> startedBytes; // the file's content at the moment of the start
    QCoro::Task<CommandRunResult> run(CommandLine) override
    {
        // Fails instead of pretending success, so a service that took this route to launch an
        // installer would get an error. Such a call leaves no trace in started.
        co_return std::unexpected(PlatformError(QStringLiteral("not scripted")));
    }
    QCoro::Task<PlatformResult<void>> startStreaming(CommandLine, LineSink, LineSink) override
    {
        co_return std::unexpected(PlatformError(QStringLiteral("not scripted")));
    }
    QCoro::Task<PlatformResult<void>> startDetached(CommandLine command) override
    {
        // The file is read during the call itself, so a test sees the bytes that a real process
        // would have been started from, even if the file changes later. A file that can't be
        // opened is recorded as an empty array, which keeps the two lists the same length.
        QFile f(command.program);
        startedBytes.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        started.append(command);
        co_return PlatformResult<void>{};
    }
};

// Builds repeatable test content: the same index gives the same byte whatever the size, so a
// shorter result is a prefix of a longer one. fileSwappedAfterVerificationNeverStarts depends on
// that.
QByteArray installerBytes(int size)
{
    QByteArray b(size, '\0');
    // The i / 251 term stops the pattern from repeating every 256 bytes. Byte 0 is 0, while byte
    // 256 is (1792 + 1) & 0xff = 1; with i * 7 alone both would be 0, and a block written at the
    // wrong offset could go unnoticed.
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

} // namespace

// QTest runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. The tests keep no state in this class: they build their own Rig,
// so servers, keys and folders are not carried from one row to the next.
class TstUpdateService final : public QObject {
    Q_OBJECT

    struct Rig {
        // Declaration order matters here: members are destroyed in reverse, so updates goes away
        // before the runner, folder, HTTP client and server it was built on.
        FakeService service;
        std::unique_ptr<HttpClient> api;
        QTemporaryDir dir;
        // A fresh key pair for each Rig, so a release signed by one Rig's signer does not verify
        // in another Rig unless publicKey is set to match.
        UpdateSigner signer = UpdateSigner::generate();
        std::shared_ptr<RecordingRunner> runner = std::make_shared<RecordingRunner>();
        // Counts calls of the exit callback that make() hands to the service, standing in for the
        // application quitting.
        int exits = 0;
        std::unique_ptr<AppcastUpdateService> updates;

        explicit Rig(const QString &running = QStringLiteral("1.0.0"), qint64 runningBuild = 100)
        {
            // The server has to be started first, because both the client and the feed address in
            // make() are built from its base URL.
            service.start();
            api = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
            updates = make(running, runningBuild);
        }
        // Read by make() at the time of the call. The constructor has already built updates with
        // this 1 GiB default, so a test that changes ceiling or publicKey must assign updates =
        // make() again for it to take effect.
        qint64 ceiling = 1024LL * 1024 * 1024;
        QString publicKey; // the signer's when empty
        // Builds another service over the same server, folder and runner. A second instance shares
        // the files on disk but none of the first one's memory, which is how the tests imitate a
        // later run of the application.
        std::unique_ptr<AppcastUpdateService> make(const QString &running = QStringLiteral("1.0.0"), qint64 build = 100)
        {
            AppcastUpdateConfig config;
            config.maxDownloadBytes = ceiling;
            config.feedUrl = service.baseUrl() + kStandInFeedPath;
            config.runningVersion = running;
            config.runningBuild = build;
            // The folder is named but not created here. That leaves the service to make it, or
            // lets a test put something else at that path first.
            config.downloadDir = dir.filePath(QStringLiteral("updates"));
            UpdateTimings t;
            t.feedTimeout = std::chrono::milliseconds(2000);
            t.receiveTimeout = std::chrono::milliseconds(2000);
            return std::make_unique<AppcastUpdateService>(
                config, Ed25519UpdateVerifier(publicKey.isEmpty() ? signer.publicKeyBase64() : publicKey),
                AppUpdateApi(*api), runner,
                [this]() -> QCoro::Task<> {
                    ++exits;
                    co_return;
                },
                t);
        }
        QString folder() const { return dir.filePath(QStringLiteral("updates")); }
        // Mirrors the name the service gives its download, so version 9.9.0 with build 900 ends in
        // -9.9.0-900.exe. The two must stay in step: with a different name here, the checks that a
        // rejected file is gone would pass without proving anything. downloadVerifyInstall
        // compares this path with the one actually started.
        QString installerFile(const StandInRelease &r) const
        {
            return QDir(folder()).filePath(QStringLiteral("orva-vpn-update-%1-%2.exe").arg(r.version).arg(r.build));
        }
        // Runs a download to its end with a token that nobody cancels. Progress is appended to
        // seen when a list is given, and dropped when it is null.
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
    // An update is forced when the reply has code 0 and both flags are the boolean true. Any other
    // reply in these rows, even an unreadable one, still leaves the feed's release on offer, just
    // not forced.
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
        // A skipped release is named as version+build, so 9.9.0+900 matches the release in the
        // feed exactly. The next row shows that force overrides the skip, and the last that
        // skipping 9.8.0+800 does not hide 9.9.0+900.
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
        // Registered after installUpdateRoutes, because the test relies on the later handler for a
        // path being the one that answers.
        rig.service.on("GET", QStringLiteral("/app/check-update"),
                       FakeService::Reply::raw(floor.toUtf8(), 200, "application/json"));
        // An empty column means that no release was skipped, which is passed as nullopt and not as
        // an empty string.
        const auto info = await(rig.updates->check(skipped.isEmpty() ? std::nullopt : std::optional<QString>(skipped)));
        QCOMPARE(info.has_value(), offered);
        // The rows that expect no offer end here, since info holds nothing to dereference.
        if (!offered)
            return;
        QCOMPARE(info->version, QStringLiteral("9.9.0"));
        QCOMPARE(info->build, QStringLiteral("900"));
        QCOMPARE(info->forced, forced);
        QCOMPARE(info->length, 1000);
        QVERIFY(info->notes.contains(QLatin1String("Faster connections")));
        const auto floorCall = rig.service.requestsTo(QStringLiteral("/app/check-update")).value(0);
        // The version and build are the Rig's defaults, so this pins that the running release is
        // reported, not the one on offer.
        QCOMPARE(floorCall.query.toString(), QStringLiteral("platform=windows&version=1.0.0&build=100"));
    }

    void checkFindsNothing()
    {
        // The running version and build equal the ones in the feed, which is the boundary case:
        // equal does not count as newer.
        Rig rig(QStringLiteral("9.9.0"), 900);
        StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(10));
        installUpdateRoutes(rig.service, release);
        QVERIFY(!await(rig.updates->check(std::nullopt))); // not newer
        // With nothing newer in the feed, the forced-update question is not asked at all.
        QCOMPARE(rig.service.countTo(QStringLiteral("/app/check-update")), 0);

        Rig failing;
        // A server error and then a dropped connection on the feed both come back as no update;
        // check() has no separate error result for them.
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
        // The extra 17 bytes give 3145745, which is not a multiple of any usual buffer size, so
        // the last block is a partial one and a lost tail would show.
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(3 * 1024 * 1024 + 17));
        installUpdateRoutes(rig.service, release);
        const auto info = await(rig.updates->check(std::nullopt));
        QVERIFY(info);
        QVERIFY(!await(rig.updates->isDownloaded(*info)));

        QList<UpdateDownloadProgress> seen;
        const DownloadResult result = rig.download(&seen);
        // The message picks error() only when the download failed: calling it on a result that
        // holds a value is undefined, and the macro may evaluate its message even on success.
        QVERIFY2(result.has_value(), qPrintable(result ? QString() : result.error()));
        QCOMPARE(*result, DownloadEnd::Completed);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last().received, release.installer.size());
        QCOMPARE(seen.last().total, release.installer.size());
        QVERIFY(await(rig.updates->isDownloaded(*info)));
        const QFileInfo folder(rig.dir.filePath(QStringLiteral("updates")));
        // The masked bits must all be clear: group and others can't list the folder, and others
        // can't write to it.
        QCOMPARE(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());

        const InstallResult installed = await(rig.updates->install());
        QVERIFY(installed.has_value());
        QCOMPARE(rig.runner->started.size(), 1);
        QCOMPARE(rig.runner->started[0].program, QDir::toNativeSeparators(rig.installerFile(release)));
        QCOMPARE(rig.runner->started[0].arguments,
                 (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-"}));
        // Compares what was on disk when the start was requested, not just the path, so a wrong
        // file under the right name would fail here.
        QCOMPARE(rig.runner->startedBytes[0], release.installer);
        QCOMPARE(rig.exits, 1);

        // A later run finds the verified file on disk and needs no download.
        auto again = rig.make();
        const auto info2 = await(again->check(std::nullopt));
        QVERIFY(info2);
        // Taken after the second check() so that the comparison below covers isDownloaded() alone:
        // it must answer from the file on disk without another request for the installer.
        const int installerCalls = rig.service.countTo(kStandInInstallerPath);
        QVERIFY(await(again->isDownloaded(*info2)));
        QCOMPARE(rig.service.countTo(kStandInInstallerPath), installerCalls);
    }

    void standInReleaseInstallsInTheLocalBuild()
    {
        // What `scripts/run --local` serves, read by a client built with the stand-in's key.
        Rig rig;
        rig.publicKey = QStringLiteral(ORVA_STAND_IN_UPDATE_PUBLIC_KEY);
        // Rebuilt because the service made by the constructor already holds a verifier for the
        // Rig's own random key.
        rig.updates = rig.make();
        // The public key compiled into the build and the seed the server signs with must form a
        // pair. Checking this first makes a mismatch show up here and not later as a failed
        // signature.
        QCOMPARE(UpdateSigner::fromSeed(kStandInSigningSeed).publicKeyBase64(), rig.publicKey);
        installHappyPath(rig.service);
        const auto info = await(rig.updates->check(std::nullopt));
        QVERIFY(info);
        QCOMPARE(info->version, QStringLiteral("9.9.0"));
        const DownloadResult result = rig.download();
        QVERIFY2(result.has_value(), qPrintable(result ? QString() : result.error()));
        QVERIFY(await(rig.updates->install()).has_value());
        QCOMPARE(rig.runner->started.size(), 1);
        QVERIFY(rig.runner->startedBytes[0].startsWith("#!/bin/sh"));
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
        // The server sends no length, so the total of 200000 can only come from the feed. It has
        // to be present in every progress report, not just the last.
        for (const auto &p : seen)
            QCOMPARE(p.total, 200000);
    }

    // Rows with an empty expected text accept any message, because every string starts with an
    // empty one. The test then still demands a failure with a message that is not empty.
    void badInstallersNeverStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error"); // start of the expected text
        QTest::newRow("shorter than promised") << "short"
                                               << "Bad state: downloaded 100 bytes, the feed promised 150";
        QTest::newRow("longer than promised") << "long"
                                              << "Bad state: the download went past the 50 bytes the feed promised";
        QTest::newRow("truncated transfer") << "truncated"
                                            << "";
        // Signs the file's bytes directly with the right key. The service expects a signature over
        // the file's digest, so this one must be refused even though the key and the content are
        // both genuine.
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
        // The body has 100 bytes. A promise of 150 can only be found broken once the transfer
        // ends, while a promise of 50 is broken as soon as byte 51 arrives, hence the two
        // different error texts.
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
        // An Ed25519 signature has 64 bytes. This is valid base64 that decodes to 32, so it gets
        // past decoding and fails on length.
        if (kind == QLatin1String("sig-length"))
            release.signature = QString::fromLatin1(QByteArray(32, 'a').toBase64());
        if (kind == QLatin1String("not-base64"))
            release.signature = QStringLiteral("%%%not-base64%%%");
        if (kind == QLatin1String("unsigned"))
            release.signature.clear();
        installUpdateRoutes(rig.service, release, serving);
        // Has to follow installUpdateRoutes, which registers the normal installer reply for the
        // same path.
        if (kind == QLatin1String("http-500"))
            rig.service.on("GET", kStandInInstallerPath, FakeService::Reply::raw("oops", 500));
        const auto info = await(rig.updates->check(std::nullopt));
        // Signatures and lengths are not judged by check(); a bad release is offered and caught
        // during the download.
        QVERIFY(info); // offered first...
        const DownloadResult result = rig.download();
        QVERIFY(!result.has_value()); // ...then fails
        QVERIFY2(result.error().startsWith(error), qPrintable(result.error()));
        QVERIFY(!result.error().isEmpty());
        QVERIFY(!QFileInfo::exists(rig.installerFile(release))); // what failed is not kept
        QVERIFY(!await(rig.updates->isDownloaded(*info)));
        const InstallResult installed = await(rig.updates->install());
        // A failed download leaves the service in the same state as no download, so install()
        // refuses before it looks for a file.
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
            // The inner scope closes the file, which flushes the new content to disk before
            // install() reads it.
            QFile f(rig.installerFile(release));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Keeps the size at 5000 and changes just the last byte, from 196 to the 33 of the
            // exclamation mark. A check of the length alone would miss it, so install() has to
            // verify the content again.
            f.write(installerBytes(4999) + "!");
        }
        const InstallResult installed = await(rig.updates->install());
        QVERIFY(!installed.has_value());
        QVERIFY(installed.error().startsWith(QLatin1String("Bad state: signature check failed")));
        QVERIFY(rig.runner->started.isEmpty());
        QVERIFY(!QFileInfo::exists(rig.installerFile(release)));
    }

    // A promised length sets the limit, and the configured ceiling of 100000 applies when the feed
    // promises none. The 4 MiB body is far past both, while 90000 bytes fit under the ceiling and
    // must complete.
    void downloadStopsAtItsLimit_data()
    {
        QTest::addColumn<qint64>("feedLength"); // 0: the feed promises none
        QTest::addColumn<bool>("withLengthHeader");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("error"); // "" when it completes
        const QString promised = QStringLiteral("Bad state: the download went past the 1000 bytes the feed promised");
        const QString ceiling = QStringLiteral("Bad state: the download went past the limit of 100000 bytes");
        QTest::newRow("past the promised length") << 1000LL << true << 4 * 1024 * 1024 << promised;
        QTest::newRow("past the promise, no length header") << 1000LL << false << 4 * 1024 * 1024 << promised;
        QTest::newRow("no promise, past the ceiling") << 0LL << false << 4 * 1024 * 1024 << ceiling;
        QTest::newRow("no promise, within the ceiling") << 0LL << false << 90000 << QString();
    }

    void downloadStopsAtItsLimit()
    {
        QFETCH(qint64, feedLength);
        QFETCH(bool, withLengthHeader);
        QFETCH(int, size);
        QFETCH(QString, error);
        Rig rig;
        rig.ceiling = 100000;
        // Needed for the lower ceiling to reach the service, which copied the old value into its
        // configuration when the Rig was built.
        rig.updates = rig.make();
        StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(size));
        release.feedLength = feedLength;
        installUpdateRoutes(rig.service, release,
                            withLengthHeader ? InstallerServing::WithLength : InstallerServing::WithoutLength);
        QVERIFY(await(rig.updates->check(std::nullopt)));
        const QString file = rig.installerFile(release);
        // The limit expected for this row: 1000 when the feed promises 1000, otherwise 100000.
        const qint64 limit = feedLength > 0 ? feedLength : rig.ceiling;
        qint64 largestOnDisk = 0;
        const DownloadResult result = await(rig.updates->download(
            [&](UpdateDownloadProgress) { largestOnDisk = std::max(largestOnDisk, QFileInfo(file).size()); },
            std::make_shared<CancelToken>()));
        // Checked for failing rows too: the excess must be refused before it is written, not
        // trimmed or deleted afterwards.
        QVERIFY(largestOnDisk <= limit);
        if (error.isEmpty()) {
            QVERIFY2(result.has_value(), qPrintable(result ? QString() : result.error()));
            QCOMPARE(QFileInfo(file).size(), size);
            return;
        }
        QVERIFY(!result.has_value());
        QCOMPARE(result.error(), error);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!await(rig.updates->install()).has_value());
        QVERIFY(rig.runner->started.isEmpty());
    }

    // Each row breaks one rule and keeps the others, so a refusal can be put down to that rule.
    // The linked folder and the foreign one both have mode 0700.
    void downloadFolderMustBePrivate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("world-writable") << "0777";
        QTest::newRow("readable by the group") << "0750";
        QTest::newRow("link to a private folder") << "link";
        QTest::newRow("owned by another user") << "foreign";
    }

    void downloadFolderMustBePrivate()
    {
        QFETCH(QString, kind);
        // Only root can give a folder away with chown, so this row is skipped for ordinary users.
        if (kind == QLatin1String("foreign") && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        Rig rig;
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(5000));
        installUpdateRoutes(rig.service, release);
        const QByteArray folder = QFile::encodeName(rig.folder());
        if (kind == QLatin1String("link")) {
            const QString real = rig.dir.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QDir().mkpath(real));
            QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0700), 0);
            QVERIFY(QFile::link(real, rig.folder()));
        } else {
            QVERIFY(QDir().mkpath(rig.folder()));
            // The mode is set explicitly because mkpath leaves it to the process's umask.
            QCOMPARE(::chmod(folder.constData(), kind == QLatin1String("0750")   ? 0750
                                                 : kind == QLatin1String("0777") ? 0777
                                                                                 : 0700),
                     0);
            if (kind == QLatin1String("foreign"))
                QCOMPARE(::chown(folder.constData(), 65534, 65534), 0);
        }
        struct stat before {};
        // lstat describes the link itself where stat would follow it, so the comparison at the end
        // also notices a link that was replaced by a real folder.
        QCOMPARE(::lstat(folder.constData(), &before), 0);
        // Someone put an installer with the right bytes there: it is not taken either.
        {
            QFile planted(rig.installerFile(release));
            QVERIFY(planted.open(QIODevice::WriteOnly));
            planted.write(release.installer);
        }

        const auto info = await(rig.updates->check(std::nullopt));
        QVERIFY(info);
        // The planted file would pass the signature check, so it is the folder alone that
        // disqualifies it.
        QVERIFY(!await(rig.updates->isDownloaded(*info)));
        const DownloadResult result = rig.download();
        QVERIFY(!result.has_value());
        QVERIFY2(result.error().contains(QLatin1String("is not private")), qPrintable(result.error()));
        // The folder is judged before the network is used: no request for the installer goes out.
        QCOMPARE(rig.service.countTo(kStandInInstallerPath), 0);
        QVERIFY(!await(rig.updates->install()).has_value());
        QVERIFY(rig.runner->started.isEmpty());
        // Refused as found: the client does not change a folder it did not make.
        struct stat after {};
        QCOMPARE(::lstat(folder.constData(), &after), 0);
        // st_mode holds the file type as well as the permission bits, so a tightened mode and a
        // changed type would both fail here.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
    }

    void plantedLinksAreNeverFollowed()
    {
        Rig rig;
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(5000));
        installUpdateRoutes(rig.service, release);
        const auto info = await(rig.updates->check(std::nullopt));
        QVERIFY(info);
        const QString installer = rig.installerFile(release);
        QVERIFY(QDir().mkpath(rig.folder()));
        // The folder must pass the privacy check, or the download would be refused before it ever
        // met the link.
        QCOMPARE(::chmod(QFile::encodeName(rig.folder()).constData(), 0700), 0);

        // A link at the installer's name before the download: replaced, never written through.
        const QString victim = rig.dir.filePath(QStringLiteral("victim.txt"));
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("victim");
        }
        QVERIFY(QFile::link(victim, installer));
        const DownloadResult downloaded = rig.download();
        QVERIFY2(downloaded.has_value(), qPrintable(downloaded ? QString() : downloaded.error()));
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Had the download opened the link for writing, the installer's bytes would have ended
            // up in this file.
            QCOMPARE(f.readAll(), QByteArray("victim"));
        }
        QVERIFY(!QFileInfo(installer).isSymLink());

        // Swapped for a link after the check, even to a file with the very same bytes: not started.
        const QString copy = rig.dir.filePath(QStringLiteral("copy.exe"));
        {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(release.installer);
        }
        // QFile::link does not overwrite an existing name, so the downloaded file has to go first.
        QVERIFY(QFile::remove(installer));
        QVERIFY(QFile::link(copy, installer));
        // The content behind the link would verify, so the refusal must come from the path being a
        // link. It is reported with the same text as a bad signature.
        const InstallResult installed = await(rig.updates->install());
        QVERIFY(!installed.has_value());
        QVERIFY2(installed.error().startsWith(QLatin1String("Bad state: signature check failed")),
                 qPrintable(installed.error()));
        QVERIFY(rig.runner->started.isEmpty());

        // A later run does not take the link for a downloaded installer, and takes the link away.
        auto again = rig.make();
        const auto info2 = await(again->check(std::nullopt));
        QVERIFY(info2);
        QVERIFY(!await(again->isDownloaded(*info2)));
        QVERIFY(!QFileInfo(installer).isSymLink());
        // Removing the link must leave its target alone.
        QVERIFY(QFileInfo::exists(copy));
    }

    void cancelAndMisuse()
    {
        Rig rig;
        // Comes before any route is installed: without a successful check() there is no release to
        // fetch, so the order of calls is what is refused.
        QCOMPARE(rig.download().error(), QStringLiteral("Bad state: download() before a successful check()"));
        const StandInRelease release = StandInRelease::signedWith(rig.signer, installerBytes(1000));
        installUpdateRoutes(rig.service, release, InstallerServing::WithLength, 1500);
        QVERIFY(await(rig.updates->check(std::nullopt)));
        auto token = std::make_shared<CancelToken>();
        // The timer fires from the event loop that runs while await() waits, so the cancel arrives
        // during the download. The token is its context object, so the timer is dropped if the
        // token is destroyed first.
        QTimer::singleShot(100, token.get(), &CancelToken::cancel);
        // The empty callback also covers a caller that wants no progress reports.
        const DownloadResult result = await(rig.updates->download({}, token));
        QVERIFY(result.has_value());
        // Cancelling is a normal end and comes back as a value, not as an error. It still does not
        // count as a completed download, so install() refuses below.
        QCOMPARE(*result, DownloadEnd::Cancelled);
        QVERIFY(rig.runner->started.isEmpty());
        QVERIFY(!await(rig.updates->install()).has_value());
    }
};

// Runs the tests on a QCoreApplication, so they need no display. The moc output is included
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TstUpdateService)
#include "tst_update_service.moc"
