#pragma once

#include "platform/platform_error.h"

#include <QCoroTask>
#include <QString>

#include <expected>

// The current user's system proxy. Windows keeps it in the registry (WinInet Internet Settings);
// here it is a small record file with the same three values.
class SystemProxy {
public:
    enum class ClearOutcome { Cleared, NotVerified };

    virtual ~SystemProxy() = default;

    // Enables the proxy at host:port with the bypass list. The error is why it could not be run.
    // Callers pass only a port they have checked to be 1..65535.
    virtual QCoro::Task<PlatformResult<void>> set(QString host, int port, QString bypass) = 0;
    // One attempt to disable it and remove the server and bypass values, verified afterwards.
    virtual QCoro::Task<PlatformResult<ClearOutcome>> clearOnce() = 0;
    // The ProxyEnable value as text ("1" when enabled; empty when there is none).
    virtual QCoro::Task<PlatformResult<QString>> readEnabled() = 0;
    // The ProxyServer value ("host:port"; empty when there is none).
    virtual QCoro::Task<PlatformResult<QString>> readServer() = 0;
};
