/*
 * Makes the system open orva links with a given executable, by two separate routes. The Windows
 * route builds argument lists for the reg tool and runs them one after another through the command
 * runner. The desktop-entry route writes an entry file whose Exec line names the program, then has
 * xdg-mime make that file the default handler, so the file must be in place first. Both routes
 * stop at the first step that fails, write to the debug output and return false.
 */
#include "features/desktop/url_protocol.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

QList<QStringList> buildRegistrationCommands(const QString &executable, const QString &root)
{
    const QString key = root + QStringLiteral("\\orva");
    // For C:\Apps\o.exe this gives "C:\Apps\o.exe" "%1". The quotes keep a path with spaces in one
    // piece, and Windows puts the opened link in place of %1.
    const QString command = QLatin1Char('"') + executable + QStringLiteral("\" \"%1\"");
    // /ve sets a key's default value and /v a named one. /f overwrites without asking, so
    // registering again replaces an older command instead of waiting at a prompt.
    return {
        {QStringLiteral("add"), key, QStringLiteral("/ve"), QStringLiteral("/t"), QStringLiteral("REG_SZ"),
         QStringLiteral("/d"), QStringLiteral("URL:ORVA VPN Protocol"), QStringLiteral("/f")},
        {QStringLiteral("add"), key, QStringLiteral("/v"), QStringLiteral("URL Protocol"), QStringLiteral("/t"),
         QStringLiteral("REG_SZ"), QStringLiteral("/d"), QString(), QStringLiteral("/f")},
        {QStringLiteral("add"), key + QStringLiteral("\\shell\\open\\command"), QStringLiteral("/ve"),
         QStringLiteral("/t"), QStringLiteral("REG_SZ"), QStringLiteral("/d"), command, QStringLiteral("/f")},
    };
}

namespace {
CommandLine xdgMimeDefault()
{
    return {
        QStringLiteral("xdg-mime"),
        {QStringLiteral("default"), QString::fromLatin1(kDesktopEntryName), QStringLiteral("x-scheme-handler/orva")}};
}
} // namespace

// The runner is held by reference across the awaits, so it must live until the task ends.
QCoro::Task<bool> registerWindowsUrlProtocol(CommandRunner &runner, QString executable)
{
    const QString root = QStringLiteral("HKCU\\Software\\Classes");
    const QString reg = QStringLiteral("reg");
    for (const QStringList &args : buildRegistrationCommands(executable, root)) {
        CommandLine line;
        line.program = reg;
        line.arguments = args;
        const CommandRunResult result = co_await runner.run(line);
        // This branch is for a command that gave no exit code at all; a reg that ran and refused
        // is caught by the exit code check below.
        if (!result) {
            qDebug().noquote() << "[DeepLink] windows protocol registration failed: " + result.error().message;
            qDebug().noquote() << "[DeepLink] protocol registration under " + root + " failed";
            co_return false;
        }
        if (result->exitCode != 0) {
            qDebug().noquote() << "[DeepLink] protocol registration under " + root + " failed";
            co_return false;
        }
    }
    co_return true;
}

QString quoteExecArgument(const QString &argument)
{
    // Inside double quotes the desktop-entry format escapes ", `, $ and \ with a backslash; the
    // file format then escapes every backslash once more, and a literal % is written %%.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Doubles the backslashes added by the loop too: $ became \$ and now ends as \\$, and a single
    // backslash ends as four. This must come before the line-break replacements, whose own
    // backslash has to stay single.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // A line break would end the Exec line and start another key of the file's own: the format's
    // escapes keep it inside the value.
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString execProgram(const QString &executable)
{
    // Quoted only where the format asks for it: the plain-shell link opener of desktops without a
    // session (xdg-open's generic mode) takes the Exec line's first word literally, quotes and all.
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    const bool needsQuotes =
        std::any_of(executable.cbegin(), executable.cend(), [](QChar c) { return reserved.contains(c); });
    if (needsQuotes)
        return quoteExecArgument(executable);
    // A % does not call for quotes, but it starts a field code on the Exec line, so it is doubled
    // here as well: /opt/a%b becomes /opt/a%%b.
    QString plain = executable;
    return plain.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString desktopEntryText(const QString &executable)
{
    QString name = QStringLiteral("ORVA VPN");
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=") + name + QStringLiteral("\nExec=") +
           execProgram(executable) +
           QStringLiteral(" %u\nTerminal=false\nNoDisplay=true\nMimeType=x-scheme-handler/orva;\n");
}

QCoro::Task<bool> registerDesktopUrlProtocol(CommandRunner &runner, QString executable, QString dataHome)
{
    const QString folder = QDir(dataHome).filePath(QStringLiteral("applications"));
    if (!QDir().mkpath(folder)) {
        qDebug().noquote() << "[DeepLink] protocol registration failed: cannot create " + folder;
        co_return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an earlier entry as it was.
    QSaveFile file(QDir(folder).filePath(QString::fromLatin1(kDesktopEntryName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(desktopEntryText(executable).toUtf8()) < 0 || !file.commit()) {
        qDebug().noquote() << "[DeepLink] protocol registration failed: " + file.errorString();
        co_return false;
    }
    const CommandRunResult result = co_await runner.run(xdgMimeDefault());
    if (!result) {
        qDebug().noquote() << "[DeepLink] protocol registration failed: " + result.error().message;
        co_return false;
    }
    if (result->exitCode != 0) {
        qDebug().noquote() << "[DeepLink] protocol registration failed: xdg-mime ended with " +
                                  QString::number(result->exitCode);
        co_return false;
    }
    co_return true;
}
