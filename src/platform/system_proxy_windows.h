/*
 * Declares a proxy backend that holds only a command runner and no settings of its own, so each
 * read runs a script anew.
 */
#pragma once

#include "platform/platform_error.h"

#include "platform/command_runner.h"
#include "platform/system_proxy.h"

#include <memory>

// The WinInet proxy settings of the current user, through PowerShell.
class WindowsSystemProxy final : public SystemProxy {
public:
    // The runner must not be null, as the operations call it without a check.
    explicit WindowsSystemProxy(std::shared_ptr<CommandRunner> runner) : m_runner(std::move(runner)) {}

    QCoro::Task<PlatformResult<void>> set(QString host, int port, QString bypass) override;
    QCoro::Task<PlatformResult<ClearOutcome>> clearOnce() override;
    QCoro::Task<PlatformResult<QString>> readEnabled() override;
    QCoro::Task<PlatformResult<QString>> readServer() override;

private:
    std::shared_ptr<CommandRunner> m_runner;
};
