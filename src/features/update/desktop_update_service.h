#pragma once

#include "core/network/http_types.h"

#include <QCoroTask>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

// A release on offer, as the update holder sees it.
struct DesktopUpdateInfo {
    QString version;
    QString build; // decimal
    QString notes; // from the feed, may hold HTML; "" when none
    bool forced = false;
    qint64 length = 0; // installer size promised by the feed, 0 when unknown

    QString releaseKey() const;
    bool operator==(const DesktopUpdateInfo &) const = default;
};

struct UpdateDownloadProgress {
    qint64 received = 0;
    qint64 total = 0;
};

enum class DownloadEnd { Completed, Cancelled };
// The error is the text shown to the user.
using DownloadResult = std::expected<DownloadEnd, QString>;
using InstallResult = std::expected<void, QString>;

// The self-updater's service: feed, floor check, download with verification, install.
class DesktopUpdateService {
public:
    virtual ~DesktopUpdateService() = default;

    // The release to offer, or none: no update, and every failure of feed or network too.
    virtual QCoro::Task<std::optional<DesktopUpdateInfo>> check(std::optional<QString> skippedKey) = 0;
    // A verified installer for this release is on disk.
    virtual QCoro::Task<bool> isDownloaded(DesktopUpdateInfo info) = 0;
    // Downloads and verifies the installer of the last release found; progress goes to `onProgress`
    // until it ends. Cancelling the token ends it quietly (Cancelled).
    virtual QCoro::Task<DownloadResult> download(std::function<void(UpdateDownloadProgress)> onProgress,
                                                 std::shared_ptr<CancelToken> cancel) = 0;
    // Starts the verified installer and ends the client. Returns only on failure (or when the
    // client's exit did not happen).
    virtual QCoro::Task<InstallResult> install() = 0;
};
