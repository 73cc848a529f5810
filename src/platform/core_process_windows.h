#pragma once

#include "platform/platform_error.h"

#include "platform/core_process.h"

#include <memory>

// The core on Windows: found with tasklist, stopped with taskkill by image name, adapters cleaned
// with PowerShell. Speaks only through the command runner, so tests can script it.
class WindowsCoreProcess final : public CoreProcess {
public:
    WindowsCoreProcess(std::shared_ptr<CommandRunner> runner, QString applicationFolder);

    QString applicationFolder() const override { return m_folder; }
    QString coreExecutable() const override;
    QCoro::Task<PlatformResult<void>> launch(QStringList arguments, LineSink onStdout, LineSink onStderr) override;
    QCoro::Task<bool> isRunning() override;
    QCoro::Task<PlatformResult<void>> requestStop() override;
    QCoro::Task<PlatformResult<void>> forceStop() override;
    QCoro::Task<PlatformResult<void>> flushDns() override;
    QCoro::Task<PlatformResult<void>> cleanupAdapters() override;

private:
    QCoro::Task<PlatformResult<void>> runIgnoringExit(CommandLine command);

    std::shared_ptr<CommandRunner> m_runner;
    QString m_folder;
};
