/*
 * Runs each proxy operation as one PowerShell script through the runner and turns the result into
 * text or an outcome. An error from the runner is passed on as it is; the script's exit code is
 * looked at only in clearOnce().
 */
#include "platform/system_proxy_windows.h"
#include "platform/platform_error.h"

#include "platform/core_process_commands.h"
#include "platform/system_proxy_scripts.h"

QCoro::Task<PlatformResult<void>> WindowsSystemProxy::set(QString host, int port, QString bypass)
{
    const auto script = WindowsProxyScripts::setProxyScript(host, port, bypass);
    // Nothing is run when the port, host or bypass was refused.
    if (!script)
        co_return std::unexpected(QStringLiteral("refused proxy values (port %1)").arg(port));
    const CommandRunResult r = co_await m_runner->run(WindowsCoreCommands::powershell(*script));
    if (!r)
        co_return std::unexpected(r.error());
    co_return {};
}

QCoro::Task<PlatformResult<SystemProxy::ClearOutcome>> WindowsSystemProxy::clearOnce()
{
    const CommandRunResult r =
        co_await m_runner->run(WindowsCoreCommands::powershell(WindowsProxyScripts::clearProxyScript()));
    if (!r)
        co_return std::unexpected(r.error());
    // Exit code 1 is the script's own check failing, so it is an outcome and not an error.
    co_return r->exitCode == 0 ? ClearOutcome::Cleared : ClearOutcome::NotVerified;
}

QCoro::Task<PlatformResult<QString>> WindowsSystemProxy::readEnabled()
{
    const CommandRunResult r =
        co_await m_runner->run(WindowsCoreCommands::powershell(WindowsProxyScripts::readProxyEnableScript()));
    if (!r)
        co_return std::unexpected(r.error());
    // Output ends with a line break: "1\r\n" becomes "1", and a missing value becomes an empty
    // string.
    co_return r->standardOutput.trimmed();
}

QCoro::Task<PlatformResult<QString>> WindowsSystemProxy::readServer()
{
    const CommandRunResult r =
        co_await m_runner->run(WindowsCoreCommands::powershell(WindowsProxyScripts::readProxyServerScript()));
    if (!r)
        co_return std::unexpected(r.error());
    co_return r->standardOutput.trimmed();
}
