/*
 * Runs the Tunlink controller over the Windows process and proxy classes without starting a real
 * program. Both classes share one scripted runner, so its call list shows the order of commands
 * across the two. A test fills in the outcomes for each program, runs start, stop or a check, and
 * then compares the commands, the debug lines and the result. Other tests compare command lines
 * and PowerShell scripts as exact text. Because outcomes are used up in order, each list must
 * follow the sequence of calls the controller makes.
 */
#include "platform/core_process_commands.h"
#include "platform/core_process_windows.h"
#include "platform/platform_error.h"
#include "platform/system_proxy_scripts.h"
#include "platform/system_proxy_windows.h"
#include "test_util.h"
#include "tunlink/tunlink.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Answers each program with a scripted outcome and records every command line it was given.
class ScriptedRunner final : public CommandRunner {
public:
    // Kept in call order, so a test can address a step by its index, such as calls[4] for the
    // fifth command.
    QList<CommandLine> calls;
    // Outcomes per program, used in turn; the last one repeats.
    QHash<QString, QList<CommandRunResult>> outcomes;

    QCoro::Task<CommandRunResult> run(CommandLine command) override
    {
        calls << command;
        // Indexing adds an empty list for a program that has no script, and such a program answers
        // with a default CommandOutput. With two outcomes queued, the first call removes the first
        // one, and the second and later calls get the other.
        auto &list = outcomes[command.program];
        if (list.isEmpty())
            co_return CommandOutput{};
        co_return list.size() > 1 ? list.takeFirst() : list.first();
    }
    QCoro::Task<PlatformResult<void>> startStreaming(CommandLine command, LineSink onStdout, LineSink) override
    {
        calls << command;
        // Sends one line wrapped in terminal colour codes before reporting success. The start test
        // expects that line in the log with the codes removed.
        onStdout(QStringLiteral("\x1b[32mINFO\x1b[0m started"));
        co_return {};
    }
    // Just the program names, for tests where the order of steps matters more than the arguments.
    QStringList programs() const
    {
        QStringList out;
        for (const auto &c : calls)
            out << c.program;
        return out;
    }
};

CommandOutput output(const QString &stdOut, int exitCode = 0)
{
    return CommandOutput{exitCode, stdOut, QString()};
}
} // namespace

// The Windows commands and scripts, checked by their exact text, and the Tunlink algorithms run
// over the Windows layer with a scripted runner.
class TstPlatformWindows final : public QObject {
    Q_OBJECT

    std::shared_ptr<ScriptedRunner> m_runner;
    // Filled by the signal connection made in useTunlink() and emptied by init(), because the test
    // object lives on from one test to the next.
    QStringList m_debug;

    std::unique_ptr<Tunlink> m_tunlink;

    // The controller over this test's Windows stand-ins, with no waits.
    void useTunlink(TunlinkPlatform platform)
    {
        // The controller pauses between steps and before checking whether the core is alive. One
        // millisecond each keeps those steps in place without slowing the tests.
        TunlinkTimings t;
        t.aliveCheck = 1ms;
        t.politeStopWait = 1ms;
        t.forceStopWait = 1ms;
        t.stopSettle = 1ms;
        m_tunlink = std::make_unique<Tunlink>(std::move(platform), t);
        // The connection belongs to the log object of this one controller, so it has to be made
        // again whenever the controller is replaced.
        connect(m_tunlink->processLogs(), &TunlinkLogStream::debugLine, this,
                [this](const QString &l) { m_debug << l; });
    }

private Q_SLOTS:
    void init()
    {
        // The runner must exist before useTunlink() is called, since both Windows classes are
        // given the same pointer. A new one for each test also starts with no calls and no
        // outcomes.
        m_runner = std::make_shared<ScriptedRunner>();
        useTunlink({std::make_shared<WindowsCoreProcess>(m_runner, QStringLiteral("C:/Program Files/ORVA")),
                    std::make_shared<WindowsSystemProxy>(m_runner)});
        m_debug.clear();
    }

    void commandLines()
    {
        using namespace WindowsCoreCommands;
        // The process list is fetched through cmd.exe, so "cmd.exe" in the scripted outcomes below
        // stands for the check whether the core is running.
        QCOMPARE(tasklist(), (CommandLine{QStringLiteral("cmd.exe"),
                                          {QStringLiteral("/c"), QStringLiteral("tasklist"), QStringLiteral("/FI"),
                                           QStringLiteral("IMAGENAME eq singbox.exe"), QStringLiteral("/NH")}}));
        QCOMPARE(taskkill(false),
                 (CommandLine{QStringLiteral("taskkill"), {QStringLiteral("/IM"), QStringLiteral("singbox.exe")}}));
        // The forced form differs from the polite one just by /F. Both have the program name
        // "taskkill", so a test must compare arguments to tell them apart.
        QCOMPARE(taskkill(true),
                 (CommandLine{QStringLiteral("taskkill"),
                              {QStringLiteral("/IM"), QStringLiteral("singbox.exe"), QStringLiteral("/F")}}));
        QCOMPARE(flushDns(), (CommandLine{QStringLiteral("ipconfig"), {QStringLiteral("/flushdns")}}));
        QCOMPARE(powershell(QStringLiteral("S")),
                 (CommandLine{QStringLiteral("powershell"),
                              {QStringLiteral("-NoProfile"), QStringLiteral("-NonInteractive"),
                               QStringLiteral("-Command"), QStringLiteral("S")}}));
        // The image name is matched without regard to case. The second line is what the tool
        // prints when nothing matches, and it must not count as a running core.
        QVERIFY(outputNamesCore(QStringLiteral("SingBox.EXE    4242 Console  1  20,000 K")));
        QVERIFY(!outputNamesCore(QStringLiteral("INFO: No tasks are running which match the specified criteria.")));
    }

    void scripts()
    {
        const QString reg =
            QStringLiteral("$regPath = 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings'\n");
        // A PowerShell here-string closes only where its end marker starts a line, so the line
        // breaks in this text are part of what makes the script work. The two option calls tell
        // running programs that the proxy settings changed and should be read again.
        const QString refresh =
            QStringLiteral("Add-Type -TypeDefinition @\"\n"
                           "using System;\n"
                           "using System.Runtime.InteropServices;\n"
                           "public class WinInet {\n"
                           "    [DllImport(\"wininet.dll\", SetLastError=true)]\n"
                           "    public static extern bool InternetSetOption(IntPtr hInternet, int dwOption, IntPtr "
                           "lpBuffer, int dwBufferLength);\n"
                           "    public const int INTERNET_OPTION_SETTINGS_CHANGED = 39;\n"
                           "    public const int INTERNET_OPTION_REFRESH = 37;\n"
                           "    public static void Refresh() {\n"
                           "        InternetSetOption(IntPtr.Zero, INTERNET_OPTION_SETTINGS_CHANGED, IntPtr.Zero, 0);\n"
                           "        InternetSetOption(IntPtr.Zero, INTERNET_OPTION_REFRESH, IntPtr.Zero, 0);\n"
                           "    }\n"
                           "}\n"
                           "\"@\n"
                           "[WinInet]::Refresh()\n");
        QCOMPARE(WindowsProxyScripts::wininetRefreshBlock(), refresh);
        // The port given as 7890 ends up joined to the host in ProxyServer, and the bypass list
        // goes into ProxyOverride. The refresh block comes last, so programs are notified after
        // the values are in place.
        QCOMPARE(*WindowsProxyScripts::setProxyScript(Tunlink::proxyHost, 7890, Tunlink::proxyBypass),
                 reg +
                     QStringLiteral("Set-ItemProperty -Path $regPath -Name ProxyEnable -Value 1\n"
                                    "Set-ItemProperty -Path $regPath -Name ProxyServer -Value '127.0.0.1:7890'\n"
                                    "Set-ItemProperty -Path $regPath -Name ProxyOverride -Value "
                                    "'localhost;127.*;10.*;172.16.*;172.17.*;172.18.*;172.19.*;192.168.*;<local>'\n") +
                     refresh + QStringLiteral("\n"));
        // The script reads ProxyEnable back at the end and exits with 1 if it is not 0. That exit
        // code is how the caller learns that clearing did not hold.
        QCOMPARE(WindowsProxyScripts::clearProxyScript(),
                 reg +
                     QStringLiteral(
                         "Set-ItemProperty -Path $regPath -Name ProxyEnable -Value 0\n"
                         "Remove-ItemProperty -Path $regPath -Name ProxyServer -ErrorAction SilentlyContinue\n"
                         "Remove-ItemProperty -Path $regPath -Name ProxyOverride -ErrorAction SilentlyContinue\n") +
                     refresh +
                     QStringLiteral("\n# Verify\n"
                                    "$val = (Get-ItemProperty -Path $regPath -Name ProxyEnable -ErrorAction "
                                    "SilentlyContinue).ProxyEnable\n"
                                    "if ($val -ne 0) { exit 1 }\n"));
        QCOMPARE(
            WindowsProxyScripts::readProxyEnableScript(),
            QStringLiteral("(Get-ItemProperty 'HKCU:\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings' "
                           "-Name ProxyEnable -ErrorAction SilentlyContinue).ProxyEnable"));
        // Adapters are picked by description or by name, and errors are silenced so that finding
        // none to disable is not a failure.
        QCOMPARE(WindowsCoreCommands::adapterCleanupScript(),
                 QStringLiteral("# Disable any lingering sing-box TUN adapter so default route is restored\n"
                                "Get-NetAdapter | Where-Object {\n"
                                "  $_.InterfaceDescription -like '*Wintun*' -or\n"
                                "  $_.InterfaceDescription -like '*sing-tun*' -or\n"
                                "  $_.Name -like '*sing-tun*' -or\n"
                                "  $_.Name -like '*SingBox*'\n"
                                "} | Disable-NetAdapter -Confirm:$false -ErrorAction SilentlyContinue\n"
                                "\n"
                                "# Flush DNS cache\n"
                                "ipconfig /flushdns 2>$null\n"));
        // Nothing but a real port, and no quote-breaking text, ever reaches the script.
        QVERIFY(!WindowsProxyScripts::setProxyScript(Tunlink::proxyHost, 0, Tunlink::proxyBypass));
        // One past the largest port, 65535. Together with the 0 above it marks both ends of the
        // allowed range.
        QVERIFY(!WindowsProxyScripts::setProxyScript(Tunlink::proxyHost, 65536, Tunlink::proxyBypass));
        // The host is placed between single quotes in the script. A quote inside it would end that
        // string and let the rest run as commands, so no script is produced.
        QVERIFY(
            !WindowsProxyScripts::setProxyScript(QStringLiteral("x'; Remove-Item C:\\ #"), 80, Tunlink::proxyBypass));
    }

    void startRunsTheWindowsSequence()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // Replaces the controller from init() with one on a temporary folder, so the program and
        // config paths can be compared exactly. The runner stays the same.
        useTunlink(
            {std::make_shared<WindowsCoreProcess>(m_runner, folder), std::make_shared<WindowsSystemProxy>(m_runner)});
        // The first answer belongs to the check after the polite stop and says no core is left.
        // The second belongs to the check after launch and says the new core is alive.
        m_runner->outcomes[QStringLiteral("cmd.exe")] = {output(QStringLiteral("INFO: No tasks")),
                                                         output(QStringLiteral("singbox.exe 1 Console"))};
        // The listen_port in this config, 7890, is the port expected in the proxy script further
        // down.
        const auto r =
            await(m_tunlink->start({{QStringLiteral("configJson"),
                                     QStringLiteral("{\"inbounds\":[{\"type\":\"mixed\",\"listen_port\":7890}]}")},
                                    {QStringLiteral("flag"), QStringLiteral("x")}}));
        QVERIFY(r.has_value() && *r);
        const QString exe = folder + QStringLiteral("/singbox.exe");
        // The old core is stopped and checked before the new one starts, and the proxy is set
        // after the new core was seen running. Setting it earlier could point programs at a port
        // where nobody listens.
        QCOMPARE(m_runner->programs(), (QStringList{QStringLiteral("taskkill"), QStringLiteral("cmd.exe"), exe,
                                                    QStringLiteral("cmd.exe"), QStringLiteral("powershell")}));
        QCOMPARE(m_runner->calls[2].arguments,
                 (QStringList{QStringLiteral("run"), QStringLiteral("-D"), folder, QStringLiteral("-c"),
                              folder + QStringLiteral("/config.json")}));
        QCOMPARE(m_runner->calls[4].arguments.last(),
                 *WindowsProxyScripts::setProxyScript(Tunlink::proxyHost, 7890, Tunlink::proxyBypass));
        // No forced taskkill appears in the sequence, which fits this message: the first process
        // check already found the core gone.
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] sing-box stopped gracefully")));
        // The streamed line arrives with its colour codes removed and a prefix that tells core
        // output from the controller's own messages.
        QVERIFY(m_debug.contains(QStringLiteral("[singbox] INFO started")));
    }

    void stopClearsProxyKillsAndFlushes()
    {
        // Core still there after the polite stop: forced, then adapter clean-up. The proxy points
        // at our core, so it is ours to clear.
        m_runner->outcomes[QStringLiteral("cmd.exe")] = {output(QStringLiteral("singbox.exe  42 Console"))};
        // The first answer is the proxy server as read, with a line ending that must not spoil the
        // match. The second is a clean exit with no output, and it repeats for the adapter script,
        // the third PowerShell call.
        m_runner->outcomes[QStringLiteral("powershell")] = {output(QStringLiteral("127.0.0.1:2080\r\n")),
                                                            output(QString())};
        QVERIFY(await(m_tunlink->stop()));
        // The proxy is read and cleared before the core is killed, so programs are not left
        // pointing at a port that has just closed. The second taskkill follows because the process
        // check still lists the core.
        QCOMPARE(m_runner->programs(),
                 (QStringList{QStringLiteral("powershell"), QStringLiteral("powershell"), QStringLiteral("taskkill"),
                              QStringLiteral("cmd.exe"), QStringLiteral("taskkill"), QStringLiteral("powershell"),
                              QStringLiteral("ipconfig")}));
        QCOMPARE(m_runner->calls[0].arguments.last(), WindowsProxyScripts::readProxyServerScript());
        QCOMPARE(m_runner->calls[1].arguments.last(), WindowsProxyScripts::clearProxyScript());
        // The polite form was call 2. This one must carry /F, which the list of program names
        // cannot show.
        QCOMPARE(m_runner->calls[4], WindowsCoreCommands::taskkill(true));
        QCOMPARE(m_runner->calls[5].arguments.last(), WindowsCoreCommands::adapterCleanupScript());
        QCOMPARE(m_runner->calls[6], WindowsCoreCommands::flushDns());
    }

    // A proxy another program set (a company proxy) is read and left alone when the core stops.
    void stopLeavesAForeignProxyAlone()
    {
        // Empty output means the core is gone after the polite stop, so this test does not reach
        // the forced one.
        m_runner->outcomes[QStringLiteral("cmd.exe")] = {output(QString())};
        m_runner->outcomes[QStringLiteral("powershell")] = {output(QStringLiteral("proxy.corp:8080\r\n"))};
        QVERIFY(await(m_tunlink->stop()));
        QCOMPARE(m_runner->calls[0].arguments.last(), WindowsProxyScripts::readProxyServerScript());
        // The script is the last argument of a PowerShell call. value() gives an empty string if a
        // call has no arguments, where direct indexing would be out of range.
        for (const CommandLine &call : std::as_const(m_runner->calls))
            QVERIFY(call.arguments.value(call.arguments.size() - 1) != WindowsProxyScripts::clearProxyScript());
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] System proxy is not ours, left alone")));
    }

    void clearingThatCannotBeVerifiedWarnsAndGoesOn()
    {
        // Three answers in turn: the proxy is ours, the first clearing exits with 1, and the
        // second cannot be run at all. These are the two kinds of failure, and each has its own
        // message below.
        m_runner->outcomes[QStringLiteral("powershell")] = {output(QStringLiteral("127.0.0.1:2080")),
                                                            output(QString(), 1),
                                                            std::unexpected(QStringLiteral("no powershell"))};
        m_runner->outcomes[QStringLiteral("cmd.exe")] = {output(QString())};
        QVERIFY(await(m_tunlink->stop()));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] Proxy clear verification failed, attempt 1")));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] Failed to clear system proxy (attempt 2): no powershell")));
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] WARNING: Could not verify proxy was cleared")));
        // The failed clearing does not stop the rest. The core is still ended and stop() returns
        // true.
        QVERIFY(m_debug.contains(QStringLiteral("[Tunlink] sing-box stopped gracefully")));
    }

    void stopThatCannotRunTaskkillReturnsFalseAfterClearingAgain()
    {
        // The command cannot be started at all, which differs from a command that runs and returns
        // an exit code. This is what makes stop() return false.
        m_runner->outcomes[QStringLiteral("taskkill")] = {std::unexpected(QStringLiteral("taskkill missing"))};
        // Ours before and, the first clearing having not held, still ours after the failed stop.
        m_runner->outcomes[QStringLiteral("powershell")] = {output(QStringLiteral("127.0.0.1:2080")), output(QString()),
                                                            output(QStringLiteral("127.0.0.1:2080")),
                                                            output(QString())};
        QVERIFY(!await(m_tunlink->stop()));
        QVERIFY(m_debug.contains(QStringLiteral("stop exception:taskkill missing")));
        // The normal sequence breaks off at taskkill, with no process check and no DNS flush. The
        // proxy is then read again and cleared again, so a failed stop does not leave it pointing
        // at the core.
        QCOMPARE(m_runner->programs(),
                 (QStringList{QStringLiteral("powershell"), QStringLiteral("powershell"), QStringLiteral("taskkill"),
                              QStringLiteral("powershell"), QStringLiteral("powershell")}));
        QCOMPARE(m_runner->calls[4].arguments.last(), WindowsProxyScripts::clearProxyScript());
    }

    void livenessAndStaleGuard()
    {
        // When the process list cannot be read, the core counts as not running: isConnected() is
        // false and isTunnelDown() is true.
        m_runner->outcomes[QStringLiteral("cmd.exe")] = {std::unexpected(QStringLiteral("tasklist missing"))};
        QVERIFY(!await(m_tunlink->isConnected()));
        QVERIFY(await(m_tunlink->isTunnelDown()));

        // Emptying the list makes the indices below count from this step. The cmd.exe outcome
        // stays in force, because the last one in a list is never removed.
        m_runner->calls.clear();
        // The answers are the enable flag, the server address and the result of clearing. Blanks
        // and the line ending around the 1 must not keep it from being read as enabled.
        m_runner->outcomes[QStringLiteral("powershell")] = {
            output(QStringLiteral(" 1\r\n")), output(QStringLiteral("127.0.0.1:2080\r\n")), output(QString())};
        await(m_tunlink->ensureProxyCleared());
        // No core, an enabled proxy and our own address together mean a leftover setting, so it is
        // cleared and the DNS cache is flushed.
        QCOMPARE(m_runner->programs(),
                 (QStringList{QStringLiteral("cmd.exe"), QStringLiteral("powershell"), QStringLiteral("powershell"),
                              QStringLiteral("powershell"), QStringLiteral("ipconfig")}));
        QCOMPARE(m_runner->calls[1].arguments.last(), WindowsProxyScripts::readProxyEnableScript());
        QCOMPARE(m_runner->calls[2].arguments.last(), WindowsProxyScripts::readProxyServerScript());

        // Enabled, but pointing somewhere else: not ours, not cleared.
        m_runner->calls.clear();
        m_runner->outcomes[QStringLiteral("cmd.exe")] = {std::unexpected(QStringLiteral("tasklist missing"))};
        // Assigning a new list drops the answer left from the step above, which would otherwise be
        // returned first.
        m_runner->outcomes[QStringLiteral("powershell")] = {output(QStringLiteral("1")),
                                                            output(QStringLiteral("proxy.corp:8080"))};
        await(m_tunlink->ensureProxyCleared());
        // The sequence ends after the two reads. With a foreign address there is neither a
        // clearing script nor a DNS flush.
        QCOMPARE(m_runner->programs(),
                 (QStringList{QStringLiteral("cmd.exe"), QStringLiteral("powershell"), QStringLiteral("powershell")}));

        // Core running: nothing but the liveness check.
        m_runner->calls.clear();
        // While the core runs, the proxy setting is in use, so it is not even read.
        m_runner->outcomes[QStringLiteral("cmd.exe")] = {output(QStringLiteral("singbox.exe 9 Console"))};
        await(m_tunlink->ensureProxyCleared());
        QCOMPARE(m_runner->programs(), QStringList{QStringLiteral("cmd.exe")});
    }
};

QTEST_GUILESS_MAIN(TstPlatformWindows)
#include "tst_platform_windows.moc"
