#pragma once

#include "features/update/desktop_update_service.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <optional>

namespace UpdatePhase {
Q_NAMESPACE
QML_ELEMENT
enum Value { Idle, Checking, UpToDate, Available, Downloading, ReadyToInstall, Installing, Failed };
Q_ENUM_NS(Value)

[[nodiscard]] bool isBusy(Value phase);
// An update is there to download or install: what opens the update dialog by itself.
[[nodiscard]] bool offersUpdate(Value phase);
} // namespace UpdatePhase

// One published state of the updater.
struct UpdateState {
    UpdatePhase::Value phase = UpdatePhase::Idle;
    std::optional<DesktopUpdateInfo> info;
    qint64 receivedBytes = 0;
    qint64 totalBytes = 0;
    std::optional<QDateTime> lastCheckedAt;
    bool autoCheckEnabled = true;
    std::optional<QString> skippedVersion;
    std::optional<QString> errorMessage;
    bool userInitiated = false;

    // Received over total, kept within 0..1; 0 while the total is unknown.
    double progress() const;

    // Infos compare by version only: a state that differs in nothing else is not published again.
    bool operator==(const UpdateState &o) const;
};
