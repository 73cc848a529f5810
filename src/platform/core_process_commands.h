#pragma once

#include "platform/command_runner.h"

#include <QString>

// The exact Windows command lines that control the core. Pure text, so they are checked here
// even though only the Windows build runs them.
namespace WindowsCoreCommands {
inline const QString coreImageName = QStringLiteral("singbox.exe");

// tasklist /FI "IMAGENAME eq singbox.exe" /NH, through cmd.exe.
CommandLine tasklist();
// taskkill /IM singbox.exe, with /F when forced.
CommandLine taskkill(bool force);
CommandLine flushDns();
// powershell -NoProfile -NonInteractive -Command <script>
CommandLine powershell(const QString &script);
// Disables lingering tunnel adapters so the default route comes back, then flushes DNS.
QString adapterCleanupScript();
// Whether tasklist's output names the core.
bool outputNamesCore(const QString &tasklistOutput);
} // namespace WindowsCoreCommands
