/*
 * Controls the core on Windows by passing command lines from WindowsCoreCommands to the runner.
 * launch() streams the core's output, and isRunning() reads the answer of tasklist. The stop,
 * flush and clean-up calls share runIgnoringExit(), so their success means that the tool ran, not
 * that it had an effect.
 */
#include "platform/core_process_windows.h"
#include "platform/platform_error.h"

#include "platform/core_process_commands.h"

WindowsCoreProcess::WindowsCoreProcess(std::shared_ptr<CommandRunner> runner, QString applicationFolder)
    : m_runner(std::move(runner)), m_folder(std::move(applicationFolder))
{
}

QString WindowsCoreProcess::coreExecutable() const
{
    return m_folder + QLatin1Char('/') + WindowsCoreCommands::coreImageName;
}

QCoro::Task<PlatformResult<void>> WindowsCoreProcess::launch(QStringList arguments, LineSink onStdout,
                                                             LineSink onStderr)
{
    CommandLine command{coreExecutable(), std::move(arguments)};
    co_return co_await m_runner->startStreaming(std::move(command), std::move(onStdout), std::move(onStderr));
}

QCoro::Task<bool> WindowsCoreProcess::isRunning()
{
    const CommandRunResult r = co_await m_runner->run(WindowsCoreCommands::tasklist());
    // A failed run counts as not running; otherwise the output alone decides, whatever the exit
    // code.
    co_return r.has_value() && WindowsCoreCommands::outputNamesCore(r->standardOutput);
}

// A non-zero exit code still gives success: taskkill, for one, exits that way when no such image
// runs, and a core that is already gone is no failure here. Only the runner's own error is passed
// on.
QCoro::Task<PlatformResult<void>> WindowsCoreProcess::runIgnoringExit(CommandLine command)
{
    const CommandRunResult r = co_await m_runner->run(command);
    if (!r)
        co_return std::unexpected(r.error());
    co_return {};
}

QCoro::Task<PlatformResult<void>> WindowsCoreProcess::requestStop()
{
    return runIgnoringExit(WindowsCoreCommands::taskkill(false));
}

QCoro::Task<PlatformResult<void>> WindowsCoreProcess::forceStop()
{
    return runIgnoringExit(WindowsCoreCommands::taskkill(true));
}

QCoro::Task<PlatformResult<void>> WindowsCoreProcess::flushDns()
{
    return runIgnoringExit(WindowsCoreCommands::flushDns());
}

QCoro::Task<PlatformResult<void>> WindowsCoreProcess::cleanupAdapters()
{
    return runIgnoringExit(WindowsCoreCommands::powershell(WindowsCoreCommands::adapterCleanupScript()));
}
