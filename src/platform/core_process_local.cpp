/*
 * Starts, finds and stops the core by the path of its executable. launch() hands the command to
 * the runner and keeps no process handle; isRunning() and, on Unix, both stop calls scan for
 * processes anew through runningCorePids(), so they agree on what counts as the core. The stop
 * calls differ in the signal they give to signalAll() and in the name they record.
 */
#include "platform/core_process_local.h"
#include "platform/platform_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/types.h>
#endif

QString defaultCoreFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("singbox.exe");
#else
    return QStringLiteral("singbox");
#endif
}

QString defaultApplicationFolder()
{
#ifdef ORVA_DEV_OVERRIDES
    // Developer builds only: a release build always runs the core that ships next to it.
    const QString overrideDir = qEnvironmentVariable("ORVA_CORE_DIR").trimmed();
    // An unset or blank variable falls through to the executable's folder; a relative path is
    // resolved against the current directory.
    if (!overrideDir.isEmpty())
        return QDir::cleanPath(QDir(overrideDir).absolutePath());
#endif
    return QCoreApplication::applicationDirPath();
}

LocalCoreProcess::LocalCoreProcess(std::shared_ptr<CommandRunner> runner, QString applicationFolder, QString fileName)
    : m_runner(std::move(runner)), m_folder(std::move(applicationFolder)), m_fileName(std::move(fileName))
{
}

QCoro::Task<PlatformResult<void>> LocalCoreProcess::launch(QStringList arguments, LineSink onStdout, LineSink onStderr)
{
    CommandLine command{coreExecutable(), std::move(arguments)};
    co_return co_await m_runner->startStreaming(std::move(command), std::move(onStdout), std::move(onStderr));
}

QList<qint64> LocalCoreProcess::runningCorePids() const
{
    QList<qint64> pids;
#if defined(Q_OS_LINUX)
    // The /proc links hold resolved paths, so the core's path is resolved too; with a symlinked
    // application folder the plain path would not match.
    const QString wanted = QFileInfo(coreExecutable()).canonicalFilePath();
    if (wanted.isEmpty())
        return pids; // no core file, so no core of ours can run
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // /proc also holds folders such as "sys" and "bus"; only names that parse as a number,
        // like "4321", are process ids.
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        // Processes of other users and zombies have no readable link; they are not ours anyway.
        const QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        if (target == wanted)
            pids.append(pid);
    }
#endif
    // Without the Linux scan the list stays empty, which isRunning() reads as not running.
    return pids;
}

QCoro::Task<bool> LocalCoreProcess::isRunning()
{
    co_return !runningCorePids().isEmpty();
}

PlatformResult<void> LocalCoreProcess::signalAll(int signal)
{
#if defined(Q_OS_UNIX)
    for (const qint64 pid : runningCorePids()) {
        // A core may end between the scan and the signal; ESRCH then means it is already gone,
        // which is no error. Any other failure ends the loop at once. With no core running the
        // loop does nothing and the call succeeds.
        if (::kill(pid_t(pid), signal) != 0 && errno != ESRCH)
            return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
#else
    Q_UNUSED(signal);
    return std::unexpected(QStringLiteral("not supported on this platform"));
#endif
}

QCoro::Task<PlatformResult<void>> LocalCoreProcess::requestStop()
{
    m_actions << QStringLiteral("stop");
#if defined(Q_OS_UNIX)
    co_return signalAll(SIGTERM);
#else
    // The number has no effect in this branch, where signalAll() answers with an error.
    co_return signalAll(0);
#endif
}

QCoro::Task<PlatformResult<void>> LocalCoreProcess::forceStop()
{
    m_actions << QStringLiteral("force-stop");
#if defined(Q_OS_UNIX)
    co_return signalAll(SIGKILL);
#else
    co_return signalAll(0);
#endif
}

QCoro::Task<PlatformResult<void>> LocalCoreProcess::flushDns()
{
    m_actions << QStringLiteral("flushdns");
    co_return {};
}

QCoro::Task<PlatformResult<void>> LocalCoreProcess::cleanupAdapters()
{
    m_actions << QStringLiteral("cleanup-adapters");
    co_return {};
}
