#pragma once

#include "command_runner.h"
#include "system_proxy.h"

#include <memory>

// The WinInet proxy settings of the current user, through PowerShell.
class WindowsSystemProxy final : public SystemProxy {
public:
    explicit WindowsSystemProxy(std::shared_ptr<CommandRunner> runner) : m_runner(std::move(runner)) {}

    QCoro::Task<std::expected<void, QString>> set(QString host, int port, QString bypass) override;
    QCoro::Task<std::expected<ClearOutcome, QString>> clearOnce() override;
    QCoro::Task<std::expected<QString, QString>> readEnabled() override;
    QCoro::Task<std::expected<QString, QString>> readServer() override;

private:
    std::shared_ptr<CommandRunner> m_runner;
};
