/*
 * Builds the Windows command lines that find, stop and clean up after the core, and reads the
 * answer of the search. Nothing is run here: the functions return plain values, and the search,
 * the stop and the output check share coreImageName.
 */
#include "platform/core_process_commands.h"

namespace WindowsCoreCommands {

CommandLine tasklist()
{
    return {QStringLiteral("cmd.exe"),
            {QStringLiteral("/c"), QStringLiteral("tasklist"), QStringLiteral("/FI"),
             QStringLiteral("IMAGENAME eq ") + coreImageName, QStringLiteral("/NH")}};
}

CommandLine taskkill(bool force)
{
    QStringList args{QStringLiteral("/IM"), coreImageName};
    if (force)
        args << QStringLiteral("/F");
    return {QStringLiteral("taskkill"), args};
}

CommandLine flushDns()
{
    return {QStringLiteral("ipconfig"), {QStringLiteral("/flushdns")}};
}

CommandLine powershell(const QString &script)
{
    return {QStringLiteral("powershell"),
            {QStringLiteral("-NoProfile"), QStringLiteral("-NonInteractive"), QStringLiteral("-Command"), script}};
}

QString adapterCleanupScript()
{
    static const char *const lines[] = {
        "# Disable any lingering sing-box TUN adapter so default route is restored",
        "Get-NetAdapter | Where-Object {",
        "  $_.InterfaceDescription -like '*Wintun*' -or",
        "  $_.InterfaceDescription -like '*sing-tun*' -or",
        "  $_.Name -like '*sing-tun*' -or",
        "  $_.Name -like '*SingBox*'",
        "} | Disable-NetAdapter -Confirm:$false -ErrorAction SilentlyContinue",
        "",
        "# Flush DNS cache",
        "ipconfig /flushdns 2>$null",
    };
    QString script;
    // The script travels as one argument, so the newlines are what keeps a '#' comment from
    // swallowing the statements after it.
    for (const char *line : lines)
        script += QLatin1String(line) + QLatin1Char('\n');
    return script;
}

bool outputNamesCore(const QString &tasklistOutput)
{
    // Only the output is lowered, so coreImageName must stay lower case: "SingBox.exe" in the
    // output becomes "singbox.exe" and matches.
    return tasklistOutput.toLower().contains(coreImageName);
}

} // namespace WindowsCoreCommands
