#pragma once

#include <QString>

#include <optional>

// The exact PowerShell scripts that set, clear and read the Windows system proxy. Only fixed text
// and a checked port number go into them.
namespace WindowsProxyScripts {
inline const QString registryPath =
    QStringLiteral("HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");

// Makes running programs re-read the proxy settings.
QString wininetRefreshBlock();
// Nothing for a port outside 1..65535.
std::optional<QString> setProxyScript(const QString &host, int port, const QString &bypass);
QString clearProxyScript();
QString readProxyEnableScript();
QString readProxyServerScript();
} // namespace WindowsProxyScripts
