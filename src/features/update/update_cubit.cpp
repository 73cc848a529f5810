/*
 * Holds the update state shown to the user and moves it through checking, downloading and
 * installing, with the user's choices kept in the preferences. Plain methods start coroutines
 * through detach(); these copy state(), change the copy and publish it with emitState(). Other
 * calls can run while a coroutine waits, so after an await it tests a QPointer and m_closed before
 * going on. Downloads also compare m_downloadGeneration, which dropDownload() raises, so late
 * answers from an abandoned transfer change nothing.
 */
#include "features/update/update_cubit.h"

#include "core/config/preference_keys.h"
#include "core/utils/guarded_task.h"
#include "core/utils/html_text.h"
#include "features/update/update_dialogs.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

namespace {

// Runs work that nobody awaits; its errors are logged and dropped.
void detach(QCoro::Task<> task, const char *what)
{
    guardedTask(std::move(task), what);
}

// With nothing stored, automatic checks are on and no release is skipped. An empty skipped version
// counts as none, so skippedVersion never holds an empty key read from the preferences.
UpdateState initialState(const Preferences &prefs)
{
    UpdateState s;
    if (const auto ms = prefs.getInt(PrefKeys::updateLastCheckedMs))
        s.lastCheckedAt = QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
    s.autoCheckEnabled = prefs.getBool(PrefKeys::updateAutoCheck).value_or(true);
    if (const auto skipped = prefs.getString(PrefKeys::updateSkippedVersion); skipped && !skipped->isEmpty())
        s.skippedVersion = *skipped;
    return s;
}

} // namespace

UpdateCubit::UpdateCubit(Preferences &prefs, DesktopUpdateService &service, const Clock &clock, UpdateTimings timings,
                         QObject *parent)
    : QObject(parent), m_prefs(prefs), m_service(service), m_clock(clock), m_timings(timings),
      m_state(initialState(prefs))
{
    // A very coarse timer keeps only whole-second accuracy, which is enough here and lets the
    // system wake up less often.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { detach(maybeAutoCheck(), "Automatic update check"); });
}

UpdateCubit::~UpdateCubit()
{
    // Cancels a running transfer, so it does not go on with nobody left to take its result.
    close();
}

void UpdateCubit::emitState(UpdateState next)
{
    if (m_closed)
        return;
    // The signal depends on what publish() returns, so a state it does not report as published
    // causes no signal.
    if (m_state.publish(std::move(next)))
        Q_EMIT stateChanged();
}

QString UpdateCubit::notes() const
{
    return state().info ? htmlToPlainText(state().info->notes) : QString();
}

QString UpdateCubit::transferText() const
{
    const auto &s = state();
    if (s.phase == UpdatePhase::Downloading)
        return UpdateDialogs::formatSize(s.receivedBytes) + QStringLiteral(" / ") +
               UpdateDialogs::formatSize(s.totalBytes) + QStringLiteral(" · ") +
               QString::number(qRound(s.progress() * 100)) + QLatin1Char('%');
    if (s.phase == UpdatePhase::ReadyToInstall)
        return UpdateDialogs::formatSize(s.totalBytes);
    return {};
}

QString UpdateCubit::lastCheckedText() const
{
    return state().lastCheckedAt ? state().lastCheckedAt->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                 : QString();
}

void UpdateCubit::beginAutoChecks()
{
    if (m_closed)
        return;
    m_timer.start(m_timings.autoCheckPeriod);
    // The timer first fires after a full period, so this call makes the check that is due now.
    detach(maybeAutoCheck(), "Automatic update check");
}

QCoro::Task<> UpdateCubit::maybeAutoCheck()
{
    if (m_closed || !state().autoCheckEnabled || UpdatePhase::isBusy(state().phase))
        co_return;
    const std::optional<QString> pending = m_prefs.getString(PrefKeys::updatePendingRelease);
    // Only an empty pending key throttles, because it records that the last successful check left
    // nothing to offer. A missing key or a pending release lets the check run, so an offer comes
    // back after a restart. With a throttle of 60 minutes, for instance, an empty key and a check
    // 40 minutes ago end here.
    if (pending && pending->isEmpty() && state().lastCheckedAt &&
        state().lastCheckedAt->msecsTo(m_clock.now()) < m_timings.recheckThrottle.count())
        co_return;
    QCoro::Task<> run = check(false);
    co_await run;
}

// Leaves out the throttle of maybeAutoCheck(), so a sign-in checks even shortly after the last
// check.
void UpdateCubit::checkOnSignIn()
{
    if (m_closed || !state().autoCheckEnabled || UpdatePhase::isBusy(state().phase))
        return;
    detach(check(false), "Update check after sign-in");
}

void UpdateCubit::retry()
{
    // Passing false keeps a skipped release hidden on a retry, unless the service reports it as
    // forced.
    detach(check(false), "Update check");
}

QCoro::Task<> UpdateCubit::check(bool userInitiated)
{
    // There is no await between this test and publishing the Checking phase, so a second call
    // cannot slip in between them.
    if (m_closed || UpdatePhase::isBusy(state().phase))
        co_return;
    UpdateState checking = state();
    checking.phase = UpdatePhase::Checking;
    checking.errorMessage.reset();
    checking.userInitiated = userInitiated;
    emitState(checking);

    QPointer<UpdateCubit> self(this);
    // A check the user asked for passes no key, so a release skipped earlier is offered again.
    const std::optional<QString> skipped = userInitiated ? std::nullopt : state().skippedVersion;
    try {
        QCoro::Task<std::optional<DesktopUpdateInfo>> call = m_service.check(skipped);
        const std::optional<DesktopUpdateInfo> result = co_await call;
        if (!self || m_closed)
            co_return;
        const QDateTime now = m_clock.now();
        m_prefs.setInt(PrefKeys::updateLastCheckedMs, now.toMSecsSinceEpoch());
        // A skipped release can still be returned, either forced or because the user asked. It is
        // not stored as pending, or maybeAutoCheck() would stop throttling because of it.
        const bool offersSkipped = result && state().skippedVersion == result->releaseKey();
        m_prefs.setString(PrefKeys::updatePendingRelease, result && !offersSkipped ? result->releaseKey() : QString());
        bool downloaded = false;
        if (result) {
            QCoro::Task<bool> onDisk = m_service.isDownloaded(*result);
            downloaded = co_await onDisk;
        }
        // isDownloaded() was a second await, so the object may have gone or been closed since the
        // test above.
        if (!self || m_closed)
            co_return;
        // Starts from the current state and not from the copy made before the awaits, which would
        // undo a setting changed meanwhile, such as setAutoCheck().
        UpdateState next = state();
        next.phase = !result      ? UpdatePhase::UpToDate
                     : downloaded ? UpdatePhase::ReadyToInstall
                                  : UpdatePhase::Available;
        next.info = result;
        // An installer already on disk counts as fully received, so the received and total bytes
        // agree.
        next.receivedBytes = result && downloaded ? result->length : 0;
        next.totalBytes = result ? result->length : 0;
        next.lastCheckedAt = now;
        emitState(next);
    } catch (const std::exception &e) {
        if (!self || m_closed)
            co_return;
        const QDateTime now = m_clock.now();
        // A failed check also counts as the last one for the throttle. The pending key keeps its
        // old value, so a release that was pending is looked for again at the next automatic
        // check.
        m_prefs.setInt(PrefKeys::updateLastCheckedMs, now.toMSecsSinceEpoch());
        UpdateState failed = state();
        failed.phase = UpdatePhase::Failed;
        failed.lastCheckedAt = now;
        failed.errorMessage = QString::fromUtf8(e.what());
        emitState(failed);
    }
}

void UpdateCubit::startDownload()
{
    detach(startDownloadAsync(), "Update download");
}

QCoro::Task<> UpdateCubit::startDownloadAsync()
{
    // The Failed phase is let through, so a failed download can be started again as long as the
    // release is still known.
    if (m_closed || !state().info || state().phase == UpdatePhase::Downloading)
        co_return;
    const DesktopUpdateInfo info = *state().info;
    UpdateState downloading = state();
    downloading.phase = UpdatePhase::Downloading;
    downloading.receivedBytes = 0;
    downloading.totalBytes = info.length;
    downloading.errorMessage.reset();
    emitState(downloading);

    // Has to run before the generation is read. It raises the number even without a token, which
    // also turns away an earlier start still waiting in isDownloaded().
    dropDownload();
    const quint64 generation = m_downloadGeneration;
    QPointer<UpdateCubit> self(this);
    QCoro::Task<bool> onDisk = m_service.isDownloaded(info);
    const bool already = co_await onDisk;
    // No token exists yet during this wait, so cancelDownload() can stop the start only through
    // the changed generation.
    if (!self || m_closed || generation != m_downloadGeneration)
        co_return;
    if (already) {
        UpdateState ready = state();
        ready.phase = UpdatePhase::ReadyToInstall;
        ready.receivedBytes = info.length;
        emitState(ready);
        co_return;
    }
    auto token = std::make_shared<CancelToken>();
    m_download = token;
    // Holds a QPointer and the generation because the service may report late; progress of a
    // dropped transfer must not overwrite a newer state.
    std::function<void(UpdateDownloadProgress)> onProgress = [self, generation](UpdateDownloadProgress p) {
        if (!self || self->m_closed || generation != self->m_downloadGeneration)
            return;
        UpdateState next = self->state();
        next.receivedBytes = p.received;
        next.totalBytes = p.total;
        self->emitState(next);
    };
    QCoro::Task<DownloadResult> transfer = m_service.download(onProgress, token);
    const DownloadResult result = co_await transfer;
    // A transfer ended by cancelDownload() stops here, since the generation has moved on and the
    // state was already set there.
    if (!self || m_closed || generation != m_downloadGeneration)
        co_return;
    m_download.reset();
    if (!result) {
        UpdateState failed = state();
        failed.phase = UpdatePhase::Failed;
        failed.errorMessage = result.error();
        emitState(failed);
    } else if (*result == DownloadEnd::Completed && state().phase == UpdatePhase::Downloading) {
        UpdateState ready = state();
        ready.phase = UpdatePhase::ReadyToInstall;
        emitState(ready);
    }
}

// Cancels without waiting for the transfer to end. The raised generation makes its later result
// and progress count for nothing.
void UpdateCubit::dropDownload()
{
    ++m_downloadGeneration;
    if (m_download) {
        m_download->cancel();
        m_download.reset();
    }
}

void UpdateCubit::cancelDownload()
{
    // Runs in whatever phase, while the state goes back to Available only from Downloading.
    // Otherwise a late cancel would overwrite a finished or failed result.
    dropDownload();
    if (state().phase != UpdatePhase::Downloading)
        return;
    UpdateState next = state();
    next.phase = UpdatePhase::Available;
    next.receivedBytes = 0;
    next.errorMessage.reset();
    emitState(next);
}

void UpdateCubit::skipCurrentVersion()
{
    detach(skipCurrentVersionAsync(), "Skipping an update");
}

QCoro::Task<> UpdateCubit::skipCurrentVersionAsync()
{
    if (m_closed || !state().info)
        co_return;
    const QString key = state().info->releaseKey();
    dropDownload();
    // Each is written whatever became of the other: a skip that could not be stored must still stop
    // the release from counting as pending in this run.
    m_prefs.setString(PrefKeys::updateSkippedVersion, key);
    const bool skipStored = m_prefs.sync();
    m_prefs.setString(PrefKeys::updatePendingRelease, QString());
    const bool pendingStored = m_prefs.sync();
    if (!skipStored || !pendingStored)
        qCWarning(lcUpdate) << "Skipping" << key << "holds for this run only: the preferences could not be written";
    // check() takes the skipped key from the state and not from the preferences, so the skip holds
    // in this run even when writing failed.
    UpdateState next = state();
    next.phase = UpdatePhase::Idle;
    next.skippedVersion = key;
    next.info.reset();
    next.receivedBytes = 0;
    next.totalBytes = 0;
    emitState(next);
}

void UpdateCubit::install()
{
    detach(installAsync(), "Installing an update");
}

QCoro::Task<> UpdateCubit::installAsync()
{
    // The phase changes to Installing before the first await, so a second click fails this test
    // and cannot start the installer twice.
    if (m_closed || state().phase != UpdatePhase::ReadyToInstall)
        co_return;
    UpdateState installing = state();
    installing.phase = UpdatePhase::Installing;
    installing.errorMessage.reset();
    emitState(installing);
    QPointer<UpdateCubit> self(this);
    QCoro::Task<InstallResult> run = m_service.install();
    const InstallResult result = co_await run;
    if (!self || m_closed)
        co_return;
    UpdateState next = state();
    // A success seen here means the client is still running after the installer started. The
    // release is cleared so it is not offered again from this state.
    if (result) {
        next.phase = UpdatePhase::Idle;
        next.info.reset();
    } else {
        next.phase = UpdatePhase::Failed;
        next.errorMessage = result.error();
    }
    emitState(next);
}

// The timer is left running either way: maybeAutoCheck() tests the flag at each tick, so switching
// it back on needs no restart of the timer.
void UpdateCubit::setAutoCheck(bool enabled)
{
    m_prefs.setBool(PrefKeys::updateAutoCheck, enabled);
    UpdateState next = state();
    next.autoCheckEnabled = enabled;
    emitState(next);
}

void UpdateCubit::close()
{
    if (m_closed)
        return;
    dropDownload();
    m_timer.stop();
    // From here on emitState() drops new states and waiting coroutines stop at their next test.
    // Nothing here sets the flag back, so closing is final, and a second close() does nothing.
    m_closed = true;
}
