#pragma once

#include "platform/command_runner.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// The link scheme the hosted checkout returns through.
inline constexpr const char *kLinkScheme = "orva";

// The three `reg` argument lists that make `root`\orva open links with `executable`.
[[nodiscard]] QList<QStringList> buildRegistrationCommands(const QString &executable, const QString &root);

// Registers the scheme for the current user only (HKCU\Software\Classes): a machine-wide handler
// would point every user's links at whichever executable last ran elevated. Failures are only
// written to the debug output; never throws.
QCoro::Task<bool> registerWindowsUrlProtocol(CommandRunner &runner, QString executable);

// This desktop's form: a per-user desktop entry with the scheme's MIME type under
// `dataHome`/applications, made the default handler with xdg-mime.
inline constexpr const char *kDesktopEntryName = "orva-vpn.desktop";
[[nodiscard]] QString desktopEntryText(const QString &executable);
// Desktop-entry quoting of one Exec argument.
[[nodiscard]] QString quoteExecArgument(const QString &argument);
// The Exec line's program: as it stands unless it holds a character the format reserves.
[[nodiscard]] QString execProgram(const QString &executable);
QCoro::Task<bool> registerDesktopUrlProtocol(CommandRunner &runner, QString executable, QString dataHome);
