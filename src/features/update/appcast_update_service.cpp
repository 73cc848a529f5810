/*
 * Finds a newer installer in an RSS feed, downloads it, verifies it and starts it. check() stores
 * the feed's item in m_lastItem; isDownloaded(), download() and install() work from that item, so
 * a check() that found a release has to come first. Both isDownloaded() and download() run the
 * file through openVerified() and keep it open in m_verified, which install() verifies once more
 * before starting it. A coroutine here may resume after the service was destroyed, so work that
 * needs members later tests a QPointer first and keeps its own copy of the item.
 */
#include "features/update/appcast_update_service.h"

#include "features/update/byte_limited_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcUpdate, "orva.update")

namespace {

QString badState(const QString &message)
{
    return QStringLiteral("Bad state: ") + message;
}

} // namespace

// Built with the same skipKey() call that check() and isDownloaded() apply to the feed item, so
// two keys can be compared as plain strings.
QString DesktopUpdateInfo::releaseKey() const
{
    return skipKey(version, build);
}

AppcastUpdateService::AppcastUpdateService(AppcastUpdateConfig config, Ed25519UpdateVerifier verifier, AppUpdateApi api,
                                           std::shared_ptr<CommandRunner> runner,
                                           std::function<QCoro::Task<>()> exitApp, UpdateTimings timings,
                                           QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_verifier(std::move(verifier)), m_api(std::move(api)),
      m_runner(std::move(runner)), m_exitApp(std::move(exitApp)), m_timings(timings), m_http(QUrl())
{
    // m_http has an empty base QUrl because the requests made here carry a complete address in
    // their path.
    m_http.setConnectTimeout(m_timings.connectTimeout);
    m_http.setDefaultTimeout(m_timings.receiveTimeout);
}

QStringList AppcastUpdateService::installArguments()
{
    return {QStringLiteral("/VERYSILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART"),
            QStringLiteral("/SP-")};
}

// QUrl keeps the scheme and host in lower case, so plain comparisons are enough. A relative
// address has no host and is refused before its scheme is looked at.
bool AppcastUpdateService::isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    // QHostAddress reads literal IP text and does no name lookup. A host name therefore gives a
    // null address, and over http it passes only when it is exactly localhost.
    const QHostAddress address(url.host());
    return url.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

// Two feed items with the same version and build share this path even when their address or
// signature differ, which is why check() drops m_verified when the item changes.
QString AppcastUpdateService::installerPath(const AppcastItem &item) const
{
    // Version and build are plain whole numbers (the feed reader refuses anything else), so the
    // name cannot leave the folder.
    return QDir(m_config.downloadDir)
        .filePath(QStringLiteral("orva-vpn-update-%1-%2.exe").arg(item.shortVersion).arg(item.build));
}

// True needs a reply with code 0, data, and both hasUpdate and forceUpdate set. A network error,
// another code or missing data gives false, so the release is still offered but the user may skip
// it.
QCoro::Task<bool> AppcastUpdateService::floorCheckForced()
{
    try {
        QCoro::Task<ApiReply<AppUpdateResponse>> call =
            m_api.checkUpdate(m_config.runningBuild, m_config.platform, m_config.runningVersion);
        const ApiReply<AppUpdateResponse> reply = co_await call;
        if (!reply || reply->code != 0 || !reply->data)
            co_return false;
        co_return reply->data->hasUpdate && reply->data->forceUpdate;
    } catch (const std::exception &e) {
        // A garbled answer never blocks an update: the release is offered, not forced.
        qCInfo(lcUpdate) << "Floor check unreadable:" << e.what();
        co_return false;
    }
}

// To the caller a refused address, an unread feed and an older release look the same: none.
// Returns made before m_lastItem is assigned leave it and m_verified untouched, so a release found
// earlier can still be downloaded or installed.
QCoro::Task<std::optional<DesktopUpdateInfo>> AppcastUpdateService::check(std::optional<QString> skippedKey)
{
    const QUrl feedUrl(m_config.feedUrl);
    if (!isAllowedUrl(feedUrl)) {
        qCWarning(lcUpdate) << "Update feed address refused (https only)";
        co_return std::nullopt;
    }
    QPointer<AppcastUpdateService> self(this);
    HttpRequest request;
    request.path = feedUrl.toString();
    request.timeout = m_timings.receiveTimeout;
    request.connectTimeout = m_timings.connectTimeout;
    request.headers.insert("Accept", "application/rss+xml, application/xml, text/xml, */*");
    request.cancel = std::make_shared<CancelToken>();
    // Cancels the fetch once feedTimeout has passed in total, whatever the two request timeouts
    // allow. The timer is a local of the coroutine, so it goes away with it and cannot fire later.
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, request.cancel.get(), &CancelToken::cancel);
    limit.start(m_timings.feedTimeout);
    QCoro::Task<HttpResult> fetch = m_http.sendBare(request);
    const HttpResult feed = co_await fetch;
    // The service may have been destroyed during the fetch; m_config below must not be read before
    // this test.
    if (!self)
        co_return std::nullopt;
    if (!feed) {
        qCInfo(lcUpdate) << "Update feed not read:" << feed.error().message;
        co_return std::nullopt;
    }
    const std::optional<AppcastItem> item = parseAppcast(QString::fromUtf8(feed->body));
    if (!item || !item->isNewerThan(m_config.runningVersion, m_config.runningBuild))
        co_return std::nullopt;
    // download() uses item.url without testing it again, so an item may reach m_lastItem only
    // after passing here.
    if (!isAllowedUrl(QUrl(item->url))) {
        qCWarning(lcUpdate) << "Installer address refused (https only)";
        co_return std::nullopt;
    }
    QCoro::Task<bool> floor = floorCheckForced();
    const bool forced = co_await floor;
    if (!self)
        co_return std::nullopt;
    const QString build = QString::number(item->build);
    // A forced release overrides the skip. With a matching skippedKey, forced = false returns none
    // and forced = true still returns the release.
    if (!forced && skippedKey && skipKey(item->shortVersion, build) == *skippedKey)
        co_return std::nullopt;
    // The comparison has to come before the assignment below. A differing item may bring another
    // signature or length, so a file that passed for the old one no longer counts.
    if (m_lastItem != item)
        m_verified.reset();
    m_lastItem = item;
    co_return DesktopUpdateInfo{item->shortVersion, build, item->description.value_or(QString()), forced, item->length};
}

// The parameters are taken by value because the coroutine suspends during the signature check,
// when a caller's references might no longer be valid.
QCoro::Task<std::shared_ptr<OpenedInstaller>> AppcastUpdateService::openVerified(QString path, AppcastItem item)
{
    auto opened = OpenedInstaller::open(path);
    if (!opened) {
        // Something else than our own plain file has the installer's name: it is never read,
        // never started, and a link is taken away.
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        qCInfo(lcUpdate) << "Installer not usable:" << opened.error();
        co_return std::shared_ptr<OpenedInstaller>();
    }
    std::shared_ptr<OpenedInstaller> file = *opened;
    // The size is compared first because it is already known, which spares hashing a file that
    // cannot match. A length of 0 means the feed promised none, and the signature alone decides.
    if (item.length > 0 && file->size() != item.length)
        co_return std::shared_ptr<OpenedInstaller>();
    QCoro::Task<bool> check = m_verifier.verifyInBackground(file, item.signature);
    if (!co_await check) {
        file->removeIfStillThere();
        co_return std::shared_ptr<OpenedInstaller>();
    }
    co_return file;
}

// Answers only for the release in m_lastItem, because the signature to check against comes from
// that item. For another release the result is false, even if its installer is on disk.
QCoro::Task<bool> AppcastUpdateService::isDownloaded(DesktopUpdateInfo info)
{
    if (!m_lastItem || skipKey(m_lastItem->shortVersion, QString::number(m_lastItem->build)) != info.releaseKey())
        co_return false;
    const AppcastItem item = *m_lastItem;
    const QString path = installerPath(item);
    const QFileInfo file(path);
    // exists() follows links and is false for one that leads nowhere. Testing isSymLink() too lets
    // such a link through to openVerified(), which removes it.
    if ((!file.exists() && !file.isSymLink()) || !InstallerFolder::isPrivate(m_config.downloadDir))
        co_return false;
    // A file that already passed is not hashed again while it is unchanged at its path; install()
    // repeats the signature check anyway.
    if (m_verified && m_verified->path() == path && m_verified->isStillAtItsPath())
        co_return true;
    QPointer<AppcastUpdateService> self(this);
    QCoro::Task<std::shared_ptr<OpenedInstaller>> open = openVerified(path, item);
    std::shared_ptr<OpenedInstaller> verified = co_await open;
    if (!self || !verified)
        co_return false;
    // A check() may have replaced m_lastItem during the await. The file is then not kept for the
    // new item, but the answer stays true because it concerns the release that was asked about.
    if (m_lastItem == item)
        m_verified = std::move(verified);
    co_return true;
}

QCoro::Task<DownloadResult> AppcastUpdateService::download(std::function<void(UpdateDownloadProgress)> onProgress,
                                                           std::shared_ptr<CancelToken> cancel)
{
    if (!m_lastItem)
        co_return std::unexpected(badState(QStringLiteral("download() before a successful check()")));
    // With a token of its own in place of null, the code below can call isCancelled() without
    // testing the pointer.
    if (!cancel)
        cancel = std::make_shared<CancelToken>();
    const AppcastItem item = *m_lastItem;
    const QString path = installerPath(item);
    if (const auto ready = InstallerFolder::prepare(m_config.downloadDir); !ready)
        co_return std::unexpected(ready.error());
    // A new transfer starts over: the old file goes first, so nothing half-written is ever taken
    // for the verified one.
    if (m_verified && m_verified->path() == path)
        m_verified.reset();
    auto created = InstallerFolder::createForWriting(path);
    if (!created)
        co_return std::unexpected(created.error());
    std::unique_ptr<QFile> file = std::move(*created);
    // Nothing beyond what the feed promised is written, and without a promise no more than the
    // ceiling: a server that keeps sending cannot fill the disk.
    const qint64 limit = item.length > 0 ? item.length : m_config.maxDownloadBytes;
    // With a limit of 5000 and 4000 bytes written, a write of 1000 passes and one of 1001 is
    // refused whole and sets exceeded(). The sink refers to *file, so it is declared after it and
    // destroyed before it.
    ByteLimitedSink sink(
        *file, limit,
        item.length > 0 ? badState(QStringLiteral("the download went past the %1 bytes the feed promised").arg(limit))
                        : badState(QStringLiteral("the download went past the limit of %1 bytes").arg(limit)));

    QPointer<AppcastUpdateService> self(this);
    HttpRequest request;
    request.path = item.url;
    request.timeout = m_timings.receiveTimeout;
    request.connectTimeout = m_timings.connectTimeout;
    request.cancel = cancel;
    // A total below 1 means the size is not known from the transfer, so the promised length stands
    // in: received 300, total -1 and promised 5000 report 300 of 5000. Nothing is reported once
    // the token is cancelled.
    std::function<void(qint64, qint64)> report = [onProgress, cancel, promised = item.length](qint64 received,
                                                                                              qint64 total) {
        if (onProgress && !cancel->isCancelled())
            onProgress(UpdateDownloadProgress{received, total >= 1 ? total : promised});
    };
    QCoro::Task<std::expected<qint64, HttpError>> transfer = m_http.download(request, &sink, report);
    const auto sent = co_await transfer;
    // Whatever did not end as a verified installer leaves nothing behind.
    const auto fail = [&file, &path](QString error) -> DownloadResult {
        InstallerFolder::removeIfStillAt(*file, path);
        return std::unexpected(std::move(error));
    };
    const auto cancelled = [&file, &path]() -> DownloadResult {
        InstallerFolder::removeIfStillAt(*file, path);
        return DownloadEnd::Cancelled;
    };
    // cancelled() touches only locals of this coroutine, so the partial file can be removed even
    // though the service is gone.
    if (!self)
        co_return cancelled();
    if (!sent) {
        // The order matters: the sink's text names the limit that was passed, so it goes before
        // the transfer's own error. Cancellation comes next because it ends as Cancelled and not
        // as an error.
        if (sink.exceeded())
            co_return fail(sink.errorString());
        if (sent.error().kind == HttpError::Kind::Cancel || cancel->isCancelled())
            co_return cancelled();
        co_return fail(sent.error().message);
    }
    if (cancel->isCancelled())
        co_return cancelled();
    // QFile buffers its writes. Without this flush openVerified(), which opens the file a second
    // time, could see it short and reject a good download.
    if (!file->flush())
        co_return fail(file->errorString());
    // The sink already stops a download that is too long, so a difference here means too few
    // bytes, such as 4200 of 5000.
    if (item.length > 0 && sink.written() != item.length)
        co_return fail(
            badState(QStringLiteral("downloaded %1 bytes, the feed promised %2").arg(sink.written()).arg(item.length)));
    QCoro::Task<std::shared_ptr<OpenedInstaller>> open = openVerified(path, item);
    std::shared_ptr<OpenedInstaller> verified = co_await open;
    if (!self || cancel->isCancelled())
        co_return cancelled();
    if (!verified)
        co_return fail(badState(QStringLiteral("signature check failed for ") + item.url));
    // As in isDownloaded(), the file is kept for install() only while the item it was checked
    // against is still the current one.
    if (m_lastItem == item)
        m_verified = std::move(verified);
    co_return DownloadEnd::Completed;
}

QCoro::Task<InstallResult> AppcastUpdateService::install()
{
    if (!m_verified || !m_lastItem)
        co_return std::unexpected(badState(QStringLiteral("install() before a completed download")));
    // The local copy keeps the file open through the awaits even if a check() resets m_verified
    // meanwhile.
    const std::shared_ptr<OpenedInstaller> file = m_verified;
    const AppcastItem item = *m_lastItem;
    // Writes to m_verified through this, so it may be called only after self has been tested.
    const auto refuse = [this, &file, &item]() -> InstallResult {
        m_verified.reset();
        file->removeIfStillThere();
        return std::unexpected(badState(QStringLiteral("signature check failed for ") + item.url));
    };
    QPointer<AppcastUpdateService> self(this);
    bool intact = false;
    // The file is made executable before it is verified, so nothing about it has to change between
    // the check and the start. If one of these tests fails, intact stays false and the file is
    // refused below.
    if (InstallerFolder::isPrivate(m_config.downloadDir) && file->isStillAtItsPath() && file->makeExecutable()) {
        QCoro::Task<bool> check = m_verifier.verifyInBackground(file, item.signature);
        intact = co_await check;
    }
    if (!self)
        co_return std::unexpected(badState(QStringLiteral("install() after the updater closed")));
    // Checked once more right before the start, with nothing in between that could let other work
    // run: the name still leads to the very file whose bytes were just verified, in a folder only
    // we can write.
    if (!intact || !InstallerFolder::isPrivate(m_config.downloadDir) || !file->isStillAtItsPath())
        co_return refuse();
    const CommandLine command{QDir::toNativeSeparators(file->path()), installArguments()};
    QCoro::Task<PlatformResult<void>> start = m_runner->startDetached(command);
    const auto started = co_await start;
    // A failed start leaves m_verified in place, so install() can be called again without a new
    // download.
    if (!started)
        co_return std::unexpected(started.error().message);
    // self is tested first because m_exitApp is a member and goes away with the service. In that
    // case the installer has started and success is returned without the exit call.
    if (self && m_exitApp) {
        QCoro::Task<> exit = m_exitApp();
        co_await exit;
    }
    co_return InstallResult{};
}
