#include "features/update/appcast_update_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcUpdate, "orva.update")

namespace {

QString badState(const QString &message)
{
    return QStringLiteral("Bad state: ") + message;
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                QFileDevice::ExeUser;

} // namespace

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
    m_http.setConnectTimeout(m_timings.connectTimeout);
    m_http.setDefaultTimeout(m_timings.receiveTimeout);
}

QStringList AppcastUpdateService::installArguments()
{
    return {QStringLiteral("/VERYSILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART"),
            QStringLiteral("/SP-")};
}

bool AppcastUpdateService::isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QHostAddress address(url.host());
    return url.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

QString AppcastUpdateService::installerPath(const AppcastItem &item) const
{
    // Version and build are plain whole numbers (the feed reader refuses anything else), so the
    // name cannot leave the folder.
    return QDir(m_config.downloadDir)
        .filePath(QStringLiteral("orva-vpn-update-%1-%2.exe").arg(item.shortVersion).arg(item.build));
}

bool AppcastUpdateService::ensurePrivateFolder() const
{
    if (m_config.downloadDir.isEmpty() || !QDir().mkpath(m_config.downloadDir))
        return false;
    QFile::setPermissions(m_config.downloadDir, kOwnerOnly);
    return folderIsPrivate();
}

bool AppcastUpdateService::folderIsPrivate() const
{
    const QFileInfo info(m_config.downloadDir);
    if (!info.isDir() || info.isSymLink())
        return false;
#ifdef Q_OS_UNIX
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (info.permissions() & others)
        return false;
    if (info.ownerId() != uint(::getuid()))
        return false;
#endif
    return true;
}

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
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, request.cancel.get(), &CancelToken::cancel);
    limit.start(m_timings.feedTimeout);
    QCoro::Task<HttpResult> fetch = m_http.sendBare(request);
    const HttpResult feed = co_await fetch;
    if (!self)
        co_return std::nullopt;
    if (!feed) {
        qCInfo(lcUpdate) << "Update feed not read:" << feed.error().message;
        co_return std::nullopt;
    }
    const std::optional<AppcastItem> item = parseAppcast(QString::fromUtf8(feed->body));
    if (!item || !item->isNewerThan(m_config.runningVersion, m_config.runningBuild))
        co_return std::nullopt;
    if (!isAllowedUrl(QUrl(item->url))) {
        qCWarning(lcUpdate) << "Installer address refused (https only)";
        co_return std::nullopt;
    }
    QCoro::Task<bool> floor = floorCheckForced();
    const bool forced = co_await floor;
    if (!self)
        co_return std::nullopt;
    const QString build = QString::number(item->build);
    if (!forced && skippedKey && skipKey(item->shortVersion, build) == *skippedKey)
        co_return std::nullopt;
    if (m_lastItem != item)
        m_verifiedFile.reset();
    m_lastItem = item;
    co_return DesktopUpdateInfo{item->shortVersion, build, item->description.value_or(QString()), forced, item->length};
}

QCoro::Task<bool> AppcastUpdateService::isDownloaded(DesktopUpdateInfo info)
{
    if (!m_lastItem || skipKey(m_lastItem->shortVersion, QString::number(m_lastItem->build)) != info.releaseKey())
        co_return false;
    const QString path = installerPath(*m_lastItem);
    const QFileInfo file(path);
    if (!file.exists() || !folderIsPrivate())
        co_return false;
    if (m_verifiedFile == path)
        co_return true;
    if (m_lastItem->length > 0 && file.size() != m_lastItem->length)
        co_return false;
    if (m_verifier.verify(path, m_lastItem->signature)) {
        m_verifiedFile = path;
        co_return true;
    }
    QFile::remove(path);
    co_return false;
}

QCoro::Task<DownloadResult> AppcastUpdateService::download(std::function<void(UpdateDownloadProgress)> onProgress,
                                                           std::shared_ptr<CancelToken> cancel)
{
    if (!m_lastItem)
        co_return std::unexpected(badState(QStringLiteral("download() before a successful check()")));
    if (!cancel)
        cancel = std::make_shared<CancelToken>();
    const AppcastItem item = *m_lastItem;
    const QString path = installerPath(item);
    if (!ensurePrivateFolder())
        co_return std::unexpected(QStringLiteral("Cannot prepare the download folder %1").arg(m_config.downloadDir));
    // A new transfer starts over: the old file goes first, so nothing half-written is ever taken
    // for the verified one.
    if (m_verifiedFile == path)
        m_verifiedFile.reset();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        co_return std::unexpected(file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QPointer<AppcastUpdateService> self(this);
    HttpRequest request;
    request.path = item.url;
    request.timeout = m_timings.receiveTimeout;
    request.connectTimeout = m_timings.connectTimeout;
    request.cancel = cancel;
    std::function<void(qint64, qint64)> report = [onProgress, cancel, promised = item.length](qint64 received,
                                                                                              qint64 total) {
        if (onProgress && !cancel->isCancelled())
            onProgress(UpdateDownloadProgress{received, total >= 1 ? total : promised});
    };
    QCoro::Task<std::expected<qint64, HttpError>> transfer = m_http.download(request, &file, report);
    const auto sent = co_await transfer;
    file.close();
    if (!self)
        co_return DownloadEnd::Cancelled;
    if (!sent) {
        if (sent.error().kind == HttpError::Kind::Cancel || cancel->isCancelled())
            co_return DownloadEnd::Cancelled;
        co_return std::unexpected(sent.error().message);
    }
    if (cancel->isCancelled())
        co_return DownloadEnd::Cancelled;
    const qint64 size = QFileInfo(path).size();
    if (item.length > 0 && size != item.length)
        co_return std::unexpected(
            badState(QStringLiteral("downloaded %1 bytes, the feed promised %2").arg(size).arg(item.length)));
    if (!m_verifier.verify(path, item.signature)) {
        QFile::remove(path);
        co_return std::unexpected(badState(QStringLiteral("signature check failed for ") + item.url));
    }
    if (m_lastItem == item)
        m_verifiedFile = path;
    co_return DownloadEnd::Completed;
}

QCoro::Task<InstallResult> AppcastUpdateService::install()
{
    if (!m_verifiedFile || !m_lastItem)
        co_return std::unexpected(badState(QStringLiteral("install() before a completed download")));
    const QString path = *m_verifiedFile;
    // Checked again right before the start, with nothing in between that could let other work run:
    // the file started is exactly the file whose bytes were just verified, in a folder only we can
    // write.
    if (!folderIsPrivate() || !m_verifier.verify(path, m_lastItem->signature)) {
        m_verifiedFile.reset();
        QFile::remove(path);
        co_return std::unexpected(badState(QStringLiteral("signature check failed for ") + m_lastItem->url));
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QPointer<AppcastUpdateService> self(this);
    const CommandLine command{QDir::toNativeSeparators(path), installArguments()};
    QCoro::Task<PlatformResult<void>> start = m_runner->startDetached(command);
    const auto started = co_await start;
    if (!started)
        co_return std::unexpected(started.error().message);
    if (self && m_exitApp) {
        QCoro::Task<> exit = m_exitApp();
        co_await exit;
    }
    co_return InstallResult{};
}
