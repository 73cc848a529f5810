/*
 * Builds PowerShell text that changes or prints the proxy values under registryPath; nothing is
 * run here. The set and clear scripts define $regPath, write the values and then refresh WinInet,
 * so that running programs take up the change. The clear script also checks its own work and
 * reports through its exit code, while the read scripts print a single value.
 */
#include "platform/system_proxy_scripts.h"

#include <QRegularExpression>

namespace WindowsProxyScripts {
namespace {
// The last line gets a newline too, so blocks can be put together with a plain +.
QString joinLines(std::initializer_list<QString> lines)
{
    QString out;
    for (const QString &l : lines)
        out += l + QLatin1Char('\n');
    return out;
}

// Has to come before any line that uses $regPath. The single quotes keep PowerShell from expanding
// anything in the path.
QString regPathLine()
{
    return QStringLiteral("$regPath = '") + registryPath + QLatin1Char('\'');
}

// Host and bypass are our own constants, but they sit between single quotes, so refuse anything
// that could close the quote or start a new statement.
bool safeLiteral(const QString &text)
{
    // Empty text passes, and so does "localhost;127.*;<local>"; a space, a quote or a dollar sign
    // refuses the whole text.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9.*:;<>_-]*$"));
    return allowed.match(text).hasMatch();
}
} // namespace

QString wininetRefreshBlock()
{
    // The opening @" must end its line and the closing "@ must start one, or PowerShell does not
    // see a here-string; do not indent the closing line.
    return joinLines({
        QStringLiteral("Add-Type -TypeDefinition @\""),
        QStringLiteral("using System;"),
        QStringLiteral("using System.Runtime.InteropServices;"),
        QStringLiteral("public class WinInet {"),
        QStringLiteral("    [DllImport(\"wininet.dll\", SetLastError=true)]"),
        QStringLiteral("    public static extern bool InternetSetOption(IntPtr hInternet, int dwOption, IntPtr "
                       "lpBuffer, int dwBufferLength);"),
        QStringLiteral("    public const int INTERNET_OPTION_SETTINGS_CHANGED = 39;"),
        QStringLiteral("    public const int INTERNET_OPTION_REFRESH = 37;"),
        QStringLiteral("    public static void Refresh() {"),
        QStringLiteral("        InternetSetOption(IntPtr.Zero, INTERNET_OPTION_SETTINGS_CHANGED, IntPtr.Zero, 0);"),
        QStringLiteral("        InternetSetOption(IntPtr.Zero, INTERNET_OPTION_REFRESH, IntPtr.Zero, 0);"),
        QStringLiteral("    }"),
        QStringLiteral("}"),
        QStringLiteral("\"@"),
        QStringLiteral("[WinInet]::Refresh()"),
    });
}

std::optional<QString> setProxyScript(const QString &host, int port, const QString &bypass)
{
    // Port 0 or 65536, or a host with a quote in it, gives no script at all.
    if (port < 1 || port > 65535 || !safeLiteral(host) || !safeLiteral(bypass))
        return std::nullopt;
    return joinLines({
               regPathLine(),
               QStringLiteral("Set-ItemProperty -Path $regPath -Name ProxyEnable -Value 1"),
               QStringLiteral("Set-ItemProperty -Path $regPath -Name ProxyServer -Value '%1:%2'").arg(host).arg(port),
               QStringLiteral("Set-ItemProperty -Path $regPath -Name ProxyOverride -Value '%1'").arg(bypass),
           }) +
           wininetRefreshBlock() + QLatin1Char('\n');
}

QString clearProxyScript()
{
    // SilentlyContinue lets the removals pass when a value is already gone. The check at the end
    // reads ProxyEnable again: anything but 0, a missing value included, ends the script with exit
    // code 1.
    return joinLines({
               regPathLine(),
               QStringLiteral("Set-ItemProperty -Path $regPath -Name ProxyEnable -Value 0"),
               QStringLiteral("Remove-ItemProperty -Path $regPath -Name ProxyServer -ErrorAction SilentlyContinue"),
               QStringLiteral("Remove-ItemProperty -Path $regPath -Name ProxyOverride -ErrorAction SilentlyContinue"),
           }) +
           wininetRefreshBlock() +
           joinLines({
               QString(),
               QStringLiteral("# Verify"),
               QStringLiteral("$val = (Get-ItemProperty -Path $regPath -Name ProxyEnable -ErrorAction "
                              "SilentlyContinue).ProxyEnable"),
               QStringLiteral("if ($val -ne 0) { exit 1 }"),
           });
}

QString readProxyEnableScript()
{
    // A missing value prints nothing instead of an error, so the caller reads it as empty text.
    return QStringLiteral("(Get-ItemProperty '") + registryPath +
           QStringLiteral("' -Name ProxyEnable -ErrorAction SilentlyContinue).ProxyEnable");
}

QString readProxyServerScript()
{
    return QStringLiteral("(Get-ItemProperty '") + registryPath +
           QStringLiteral("' -Name ProxyServer -ErrorAction SilentlyContinue).ProxyServer");
}

} // namespace WindowsProxyScripts
