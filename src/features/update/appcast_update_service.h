#pragma once

#include "core/network/api/app_update_api.h"
#include "core/network/http_client.h"
#include "features/update/appcast.h"
#include "features/update/desktop_update_service.h"
#include "features/update/installer_file.h"
#include "features/update/update_timings.h"
#include "features/update/update_verifier.h"
#include "platform/command_runner.h"

#include <QObject>
#include <QPointer>

// What the updater is told about the running client and where things are.
struct AppcastUpdateConfig {
    QString feedUrl;
    QString runningVersion;
    qint64 runningBuild = 0;
    QString platform = QStringLiteral("windows");
    // Where installers are kept: a folder of the client's own data that only the user can read or
    // write, so nobody else can swap a file between its check and its start.
    QString downloadDir;
    // The most an installer may take when the feed promises no length.
    qint64 maxDownloadBytes = 1024LL * 1024 * 1024;
};

// The update service over an RSS update feed: the service's floor check decides "forced", the
// installer is downloaded into the private folder, checked for length and signature, and only the
// file that passed the check is started.
class AppcastUpdateService final : public QObject, public DesktopUpdateService {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppcastUpdateService)
public:
    // `exitApp` ends the client once the installer runs (it stops the VPN and clears the proxy first).
    AppcastUpdateService(AppcastUpdateConfig config, Ed25519UpdateVerifier verifier, AppUpdateApi api,
                         std::shared_ptr<CommandRunner> runner, std::function<QCoro::Task<>()> exitApp,
                         UpdateTimings timings = {}, QObject *parent = nullptr);

    QCoro::Task<std::optional<DesktopUpdateInfo>> check(std::optional<QString> skippedKey) override;
    QCoro::Task<bool> isDownloaded(DesktopUpdateInfo info) override;
    QCoro::Task<DownloadResult> download(std::function<void(UpdateDownloadProgress)> onProgress,
                                         std::shared_ptr<CancelToken> cancel) override;
    QCoro::Task<InstallResult> install() override;

    const std::optional<AppcastItem> &lastItem() const { return m_lastItem; }
    // The installer's place for a release; the same for every run.
    QString installerPath(const AppcastItem &item) const;

    // The installer's silent switches, in order.
    static QStringList installArguments();
    // https anywhere; plain http only to this machine (the stand-in service and tests).
    static bool isAllowedUrl(const QUrl &url);

private:
    QCoro::Task<bool> floorCheckForced();
    // Opens the installer at `path` without following links and checks its length and signature on
    // a worker; the opened file when it passed, else none (and a file that failed is removed).
    QCoro::Task<std::shared_ptr<OpenedInstaller>> openVerified(QString path, AppcastItem item);

    AppcastUpdateConfig m_config;
    Ed25519UpdateVerifier m_verifier;
    AppUpdateApi m_api;
    std::shared_ptr<CommandRunner> m_runner;
    std::function<QCoro::Task<>()> m_exitApp;
    UpdateTimings m_timings;
    HttpClient m_http;
    std::optional<AppcastItem> m_lastItem;
    // The installer that passed the check, held open: what install() starts.
    std::shared_ptr<OpenedInstaller> m_verified;
};
