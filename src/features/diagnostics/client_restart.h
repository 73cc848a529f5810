#pragma once

#include <QCoroTask>
#include <QString>

// What the developer menu asks of the rest of the client around a change of service address:
// forgetting the sign-in first, then ending the process the safe way so the next start uses it.
class ClientRestart {
public:
    virtual ~ClientRestart() = default;

    // Deletes the stored tokens; true once they are gone.
    virtual QCoro::Task<bool> clearTokens() = 0;
    virtual void announce(const QString &message) = 0;
    // Stops the VPN core and clears the system proxy; completes when both are done.
    virtual QCoro::Task<> stopVpn() = 0;
    virtual QCoro::Task<> flushLog() = 0;
    virtual void exitProcess(int code) = 0;

protected:
    ClientRestart() = default;
    ClientRestart(const ClientRestart &) = default;
    ClientRestart &operator=(const ClientRestart &) = default;
};
