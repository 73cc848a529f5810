#pragma once

#include "platform/core_process.h"

#include <memory>

// The core on Windows: found with tasklist, stopped with taskkill by image name, adapters cleaned
// with PowerShell. Speaks only through the command runner, so tests can script it.
class WindowsCoreProcess final : public CoreProcess {
public:
    WindowsCoreProcess(std::shared_ptr<CommandRunner> runner, QString applicationFolder);

    QString applicationFolder() const override { return m_folder; }
    QString coreExecutable() const override;
    QCoro::Task<std::expected<void, QString>> launch(QStringList arguments, LineSink onStdout,
                                                     LineSink onStderr) override;
    QCoro::Task<bool> isRunning() override;
    QCoro::Task<std::expected<void, QString>> requestStop() override;
    QCoro::Task<std::expected<void, QString>> forceStop() override;
    QCoro::Task<std::expected<void, QString>> flushDns() override;
    QCoro::Task<std::expected<void, QString>> cleanupAdapters() override;

private:
    QCoro::Task<std::expected<void, QString>> runIgnoringExit(CommandLine command);

    std::shared_ptr<CommandRunner> m_runner;
    QString m_folder;
};
