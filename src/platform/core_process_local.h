#pragma once

#include "platform/platform_error.h"

#include "platform/core_process.h"

#include <QList>
#include <QStringList>

#include <memory>

// The core on this machine: found and stopped by its executable's path, so only cores started from
// this application folder are ever touched. DNS flush and adapter clean-up have nothing to do here;
// they are recorded so their order can be checked.
class LocalCoreProcess final : public CoreProcess {
public:
    LocalCoreProcess(std::shared_ptr<CommandRunner> runner, QString applicationFolder,
                     QString fileName = defaultCoreFileName());

    QString applicationFolder() const override { return m_folder; }
    QString coreExecutable() const override { return m_folder + QLatin1Char('/') + m_fileName; }
    QCoro::Task<PlatformResult<void>> launch(QStringList arguments, LineSink onStdout, LineSink onStderr) override;
    QCoro::Task<bool> isRunning() override;
    QCoro::Task<PlatformResult<void>> requestStop() override;
    QCoro::Task<PlatformResult<void>> forceStop() override;
    QCoro::Task<PlatformResult<void>> flushDns() override;
    QCoro::Task<PlatformResult<void>> cleanupAdapters() override;

    // Process ids whose executable is our core file.
    QList<qint64> runningCorePids() const;
    // "flushdns", "cleanup-adapters", "stop", "force-stop", in the order they happened.
    const QStringList &actions() const { return m_actions; }

private:
    PlatformResult<void> signalAll(int signal);

    std::shared_ptr<CommandRunner> m_runner;
    QString m_folder;
    QString m_fileName;
    QStringList m_actions;
};
