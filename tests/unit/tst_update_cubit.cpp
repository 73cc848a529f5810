/*
 * Drives UpdateCubit through checking, skipping, downloading and installing, with a scripted
 * service instead of a network, a clock moved by hand and preferences kept in a temporary folder.
 * A test sets the service's script fields, calls the cubit, then compares the phase, the stored
 * preferences and what the service recorded. The preferences, service and clock outlive the cubit,
 * so replacing the cubit alone stands for a restart. The script fields are read while a call runs,
 * so they must be set before the call they are meant to shape.
 */
#include "core/config/preference_keys.h"
#include "features/update/update_cubit.h"
#include "platform/preferences.h"
#include "test_util.h"

#include <QCoroSignal>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A scripted update service: what check() offers, whether a file is on disk, how a download ends.
class ScriptedUpdates final : public DesktopUpdateService {
public:
    std::optional<DesktopUpdateInfo> offer;
    bool onDisk = false;
    bool throwOnCheck = false;
    DownloadResult downloadEnd = DownloadEnd::Completed;
    int checks = 0;
    int downloads = 0;
    QList<std::optional<QString>> skippedSeen;
    std::shared_ptr<CancelToken> lastToken;
    std::function<void(UpdateDownloadProgress)> lastProgress;
    bool holdDownload = false; // waits for the token to be cancelled

    QCoro::Task<std::optional<DesktopUpdateInfo>> check(std::optional<QString> skipped) override
    {
        ++checks;
        // Recorded before the throw and the skip test, so a test can see which key the cubit
        // passed whatever the check goes on to do.
        skippedSeen.append(skipped);
        // Thrown inside the coroutine body, so the error is kept in the task and reaches the cubit
        // when it awaits the result.
        if (throwOnCheck)
            throw std::runtime_error("disk full");
        // Only an unforced release whose key equals the skipped one is withheld. With 1.4.0+57
        // skipped, release() gives nothing while release(true) is still offered.
        if (offer && !offer->forced && skipped && offer->releaseKey() == *skipped)
            co_return std::nullopt;
        std::optional<DesktopUpdateInfo> answer = offer; // co_return would move from the member
        co_return answer;
    }
    QCoro::Task<bool> isDownloaded(DesktopUpdateInfo) override { co_return onDisk; }
    QCoro::Task<DownloadResult> download(std::function<void(UpdateDownloadProgress)> progress,
                                         std::shared_ptr<CancelToken> cancel) override
    {
        ++downloads;
        // Token and callback are kept so that a test can use them after the cubit has let go of
        // the transfer.
        lastToken = cancel;
        lastProgress = progress;
        // Reported before the first suspension, so a held download already stands at 50 of 100.
        progress({50, 100});
        if (holdDownload) {
            // A wait does not see a signal emitted before it began, so a token that is already
            // cancelled must skip it. The coroutine's own shared pointer keeps the token alive
            // during the wait.
            if (!cancel->isCancelled())
                co_await qCoro(cancel.get(), &CancelToken::cancelled);
            co_return DownloadEnd::Cancelled;
        }
        progress({100, 100});
        co_return downloadEnd;
    }
    QCoro::Task<InstallResult> install() override { co_return std::unexpected(QStringLiteral("Bad state: nope")); }
};

// The size of 100 matches the total that the scripted download reports, so byte counts agree
// whether or not a transfer ran. The notes carry a tag to show that the cubit removes it.
DesktopUpdateInfo release(bool forced = false)
{
    return {QStringLiteral("1.4.0"), QStringLiteral("57"), QStringLiteral("<p>Notes</p>"), forced, 100};
}

constexpr qint64 kHour = 3600 * 1000;

} // namespace

class TstUpdateCubit final : public QObject {
    Q_OBJECT

    struct Rig {
        // The order of these members matters: the folder must exist before the preferences take a
        // path in it, and the cubit, declared last, is destroyed before the objects it was given.
        QTemporaryDir dir;
        Preferences prefs{dir.filePath(QStringLiteral("p.ini"))};
        ScriptedUpdates service;
        ManualClock clock;
        std::unique_ptr<UpdateCubit> cubit;
        // Calling this again is the restart: only what the cubit put into the preferences carries
        // over. The new cubit is built before the assignment destroys the old one.
        void open() { cubit = std::make_unique<UpdateCubit>(prefs, service, clock); }
    };

private Q_SLOTS:
    void firstStartChecksAndRemembersPending()
    {
        Rig rig;
        rig.open();
        QVERIFY(rig.cubit->autoCheckEnabled());
        rig.service.offer = release();
        await(rig.cubit->maybeAutoCheck());
        QCOMPARE(rig.cubit->phase(), UpdatePhase::Available);
        QCOMPARE(rig.cubit->notes(), QStringLiteral("Notes"));
        QCOMPARE(rig.prefs.getString(PrefKeys::updatePendingRelease), QStringLiteral("1.4.0+57"));
        // The clock has not moved since the check, so the stored time can be compared exactly.
        QCOMPARE(rig.prefs.getInt(PrefKeys::updateLastCheckedMs), rig.clock.nowMs());

        // A release still pending is looked for again at every start, however recent the check.
        rig.clock.advanceMs(kHour);
        rig.open();
        await(rig.cubit->maybeAutoCheck());
        QCOMPARE(rig.service.checks, 2);
    }

    void throttleAfterNothingFound()
    {
        Rig rig;
        rig.open();
        await(rig.cubit->maybeAutoCheck());
        QCOMPARE(rig.cubit->phase(), UpdatePhase::UpToDate);
        // Qt compares a null and an empty string as equal, so a missing key and a cleared one both
        // pass.
        QCOMPARE(rig.prefs.getString(PrefKeys::updatePendingRelease), QString());
        rig.clock.advanceMs(23 * kHour);
        rig.open(); // a restart within 24 h
        await(rig.cubit->maybeAutoCheck());
        QCOMPARE(rig.service.checks, 1);
        // This makes 24 hours and 1 ms since the first check. It also shows that the throttled
        // call at 23 hours left the stored time alone; had it been renewed, only an hour and 1 ms
        // would have passed and this check would be held back too.
        rig.clock.advanceMs(kHour + 1);
        await(rig.cubit->maybeAutoCheck());
        QCOMPARE(rig.service.checks, 2);
    }

    void skipRule()
    {
        Rig rig;
        rig.open();
        rig.service.offer = release();
        await(rig.cubit->check(false));
        await(rig.cubit->skipCurrentVersionAsync());
        QCOMPARE(rig.cubit->phase(), UpdatePhase::Idle);
        QVERIFY(!rig.cubit->hasInfo());
        QCOMPARE(rig.prefs.getString(PrefKeys::updateSkippedVersion), QStringLiteral("1.4.0+57"));

        await(rig.cubit->check(false)); // automatic: the skip holds
        QCOMPARE(rig.cubit->phase(), UpdatePhase::UpToDate);
        QCOMPARE(rig.service.skippedSeen.last(), std::optional<QString>(QStringLiteral("1.4.0+57")));

        await(rig.cubit->check(true)); // user-initiated: offered again, skip kept, nothing pending
        // The service withholds an unforced release whose key it is given, so reaching Available
        // shows that a user's check does not pass the skipped key on.
        QCOMPARE(rig.cubit->phase(), UpdatePhase::Available);
        QVERIFY(rig.cubit->userInitiated());
        QCOMPARE(rig.cubit->skippedVersion(), QStringLiteral("1.4.0+57"));
        QCOMPARE(rig.prefs.getString(PrefKeys::updatePendingRelease), QString());

        rig.service.offer = release(true); // forced beats the skip
        await(rig.cubit->check(false));
        QCOMPARE(rig.cubit->phase(), UpdatePhase::Available);
        QVERIFY(rig.cubit->forced());
    }

    void downloadCancelAndReady()
    {
        Rig rig;
        rig.open();
        rig.service.offer = release();
        await(rig.cubit->check(false));
        rig.service.holdDownload = true;
        // Not awaited, because the held download ends only when cancelled further down.
        rig.cubit->startDownload();
        QTRY_COMPARE(rig.cubit->phase(), UpdatePhase::Downloading);
        QCOMPARE(rig.cubit->progress(), 0.5);
        rig.cubit->cancelDownload();
        // Compared without turning the event loop: the cubit must leave Downloading within the
        // cancel call itself, not once the service's coroutine has ended.
        QCOMPARE(rig.cubit->phase(), UpdatePhase::Available);
        QCOMPARE(rig.cubit->receivedBytes(), 0);
        QVERIFY(rig.service.lastToken->isCancelled());
        rig.service.lastProgress({90, 100}); // late progress of the dropped transfer changes nothing
        QCOMPARE(rig.cubit->receivedBytes(), 0);

        // Starting again asks first whether the release is already on disk.
        rig.service.onDisk = true;
        await(rig.cubit->startDownloadAsync());
        QCOMPARE(rig.cubit->phase(), UpdatePhase::ReadyToInstall);
        QCOMPARE(rig.cubit->receivedBytes(), 100);
        // Still the cancelled transfer alone. The release found on disk led straight to
        // ReadyToInstall, and its size filled in the received bytes.
        QCOMPARE(rig.service.downloads, 1);

        // Install that fails keeps the release and shows the text.
        await(rig.cubit->installAsync());
        QCOMPARE(rig.cubit->phase(), UpdatePhase::Failed);
        QCOMPARE(rig.cubit->errorMessage(), QStringLiteral("Bad state: nope"));
        QVERIFY(rig.cubit->hasInfo());
    }

    void downloadEnds_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("completed") << false;
        QTest::newRow("failed") << true;
    }

    void downloadEnds()
    {
        QFETCH(bool, fails);
        Rig rig;
        rig.open();
        rig.service.offer = release();
        // A failed download arrives as an error value, not as an exception, and its text must
        // reach errorMessage unchanged.
        if (fails)
            rig.service.downloadEnd = std::unexpected(QStringLiteral("Bad state: signature check failed for x"));
        await(rig.cubit->check(false));
        await(rig.cubit->startDownloadAsync());
        QCOMPARE(rig.cubit->phase(), fails ? UpdatePhase::Failed : UpdatePhase::ReadyToInstall);
        QCOMPARE(rig.cubit->errorMessage(),
                 fails ? QStringLiteral("Bad state: signature check failed for x") : QString());
        QVERIFY(rig.cubit->hasInfo());
    }

    void alreadyDownloadedAndFailures()
    {
        Rig rig;
        rig.open();
        rig.service.offer = release();
        rig.service.onDisk = true;
        await(rig.cubit->check(false));
        // The check itself asks whether the file is on disk, so no download call is needed to get
        // here.
        QCOMPARE(rig.cubit->phase(), UpdatePhase::ReadyToInstall);
        QCOMPARE(rig.cubit->receivedBytes(), rig.cubit->totalBytes());

        rig.service.throwOnCheck = true;
        // Moves the clock so that the last comparison can tell the two checks apart; without it,
        // the time stored by the first check would pass even if the failing one stored nothing.
        rig.clock.advanceMs(5000);
        await(rig.cubit->check(true));
        QCOMPARE(rig.cubit->phase(), UpdatePhase::Failed);
        QCOMPARE(rig.cubit->errorMessage(), QStringLiteral("disk full"));
        QVERIFY(rig.cubit->hasInfo()); // every failure keeps the release
        QCOMPARE(rig.prefs.getInt(PrefKeys::updateLastCheckedMs), rig.clock.nowMs());
    }

    void skipHoldsWhenPreferencesCannotBeWritten()
    {
        QTemporaryDir dir;
        // A folder where the preferences file should be: nothing can be written to the store.
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        QVERIFY(QDir().mkpath(path));
        Preferences prefs(path);
        ScriptedUpdates service;
        ManualClock clock;
        UpdateCubit cubit(prefs, service, clock);
        service.offer = release();
        await(cubit.check(false));
        // Reads back although the file cannot be written, so the preferences object serves the
        // value from memory.
        QCOMPARE(prefs.getString(PrefKeys::updatePendingRelease), QStringLiteral("1.4.0+57"));

        // Must be registered before the call that logs. The test also fails if the warning never
        // comes, so this checks that the user's skip is reported as lasting for this run only.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Skipping .*1\\.4\\.0\\+57.*this run only")));
        await(cubit.skipCurrentVersionAsync());
        QCOMPARE(cubit.phase(), UpdatePhase::Idle);
        QCOMPARE(cubit.skippedVersion(), QStringLiteral("1.4.0+57"));
        // Both were written although the store refused the first: the release no longer counts as
        // pending, so this run's automatic checks keep their throttle.
        QCOMPARE(prefs.getString(PrefKeys::updateSkippedVersion), QStringLiteral("1.4.0+57"));
        QCOMPARE(prefs.getString(PrefKeys::updatePendingRelease), QString());
        clock.advanceMs(kHour);
        await(cubit.maybeAutoCheck());
        QCOMPARE(service.checks, 1);
    }

    void autoCheckOff()
    {
        Rig rig;
        rig.open();
        rig.cubit->setAutoCheck(false);
        QCOMPARE(rig.prefs.getBool(PrefKeys::updateAutoCheck), false);
        await(rig.cubit->maybeAutoCheck());
        rig.cubit->checkOnSignIn();
        // checkOnSignIn gives nothing to await, so the event loop runs briefly to let a check it
        // might have started show up in the counter.
        QTest::qWait(10);
        QCOMPARE(rig.service.checks, 0);
        await(rig.cubit->check(true)); // the user's own check still runs
        QCOMPARE(rig.service.checks, 1);
        rig.open(); // remembered across runs
        QVERIFY(!rig.cubit->autoCheckEnabled());
    }

    void closedHolderPublishesNothing()
    {
        Rig rig;
        rig.open();
        // Attached before close(), so a signal from closing itself would be counted as well.
        QSignalSpy spy(rig.cubit.get(), &UpdateCubit::stateChanged);
        rig.cubit->close();
        await(rig.cubit->check(true));
        rig.cubit->setAutoCheck(false);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(rig.service.checks, 0);
    }
};

QTEST_GUILESS_MAIN(TstUpdateCubit)
#include "tst_update_cubit.moc"
