#pragma once

#include "core/config/app_version.h"
#include "features/connect/clash_log_entry.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Text forms of the diagnostics screens, kept apart from the views so that they are checked by text.
namespace DiagnosticsText {

// The level upper-cased and padded to five characters; a longer level is written whole.
[[nodiscard]] QString paddedLevel(const QString &level);
// One line per entry, "[yyyy-MM-dd HH:mm:ss] LEVEL  payload\n", oldest first.
[[nodiscard]] QString renderClashLog(const QList<ClashLogEntry> &entries);
// clash_logs_yyyyMMdd_HHmmss.log
[[nodiscard]] QString clashLogFileName(const QDateTime &localNow);
[[nodiscard]] bool isErrorLevel(const QString &level);

// "v2.4.1+37 · prod · api.example.com · clash:9090"; "—" while the version is unknown.
[[nodiscard]] QString envLine(const std::optional<AppVersion> &version, bool isProd, const QString &apiBaseUrl,
                              const QString &clashApiBaseUrl);

// 512B, 1.5KB, 12.0MB, 1.25GB.
[[nodiscard]] QString bytes(qint64 n);

} // namespace DiagnosticsText
