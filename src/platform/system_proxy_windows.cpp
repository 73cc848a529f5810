#include "system_proxy_windows.h"

#include "core_process_commands.h"
#include "system_proxy_scripts.h"

QCoro::Task<std::expected<void, QString>> WindowsSystemProxy::set(QString host, int port, QString bypass)
{
    const auto script = WindowsProxyScripts::setProxyScript(host, port, bypass);
    if (!script)
        co_return std::unexpected(QStringLiteral("refused proxy values (port %1)").arg(port));
    const CommandRunResult r = co_await m_runner->run(WindowsCoreCommands::powershell(*script));
    if (!r)
        co_return std::unexpected(r.error());
    co_return {};
}

QCoro::Task<std::expected<SystemProxy::ClearOutcome, QString>> WindowsSystemProxy::clearOnce()
{
    const CommandRunResult r = co_await m_runner->run(WindowsCoreCommands::powershell(WindowsProxyScripts::clearProxyScript()));
    if (!r)
        co_return std::unexpected(r.error());
    co_return r->exitCode == 0 ? ClearOutcome::Cleared : ClearOutcome::NotVerified;
}

QCoro::Task<std::expected<QString, QString>> WindowsSystemProxy::readEnabled()
{
    const CommandRunResult r = co_await m_runner->run(WindowsCoreCommands::powershell(WindowsProxyScripts::readProxyEnableScript()));
    if (!r)
        co_return std::unexpected(r.error());
    co_return r->standardOutput.trimmed();
}

QCoro::Task<std::expected<QString, QString>> WindowsSystemProxy::readServer()
{
    const CommandRunResult r = co_await m_runner->run(WindowsCoreCommands::powershell(WindowsProxyScripts::readProxyServerScript()));
    if (!r)
        co_return std::unexpected(r.error());
    co_return r->standardOutput.trimmed();
}
