#pragma once

#include "platform/platform_error.h"

#include "platform/command_runner.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <expected>

// The VPN core as a process of this machine: where it lives, how it is started, found and stopped.
// The core is found by its executable (image name on Windows, executable path here), never by a
// handle, so a core left by an earlier run is found too.
class CoreProcess {
public:
    virtual ~CoreProcess() = default;

    // The application folder: the core's folder and its working state folder ("-D").
    virtual QString applicationFolder() const = 0;
    virtual QString coreExecutable() const = 0;
    QString configFilePath() const { return applicationFolder() + QStringLiteral("/config.json"); }

    // Starts the core with `arguments`; output lines go to the sinks. The error is why it could
    // not be started.
    virtual QCoro::Task<PlatformResult<void>> launch(QStringList arguments, LineSink onStdout, LineSink onStderr) = 0;
    // Whether a core runs. Never fails: anything that goes wrong reads as "not running".
    virtual QCoro::Task<bool> isRunning() = 0;
    // A close request, then a forced end. The error is why the request could not be made; whether
    // a core was there is not judged.
    virtual QCoro::Task<PlatformResult<void>> requestStop() = 0;
    virtual QCoro::Task<PlatformResult<void>> forceStop() = 0;
    virtual QCoro::Task<PlatformResult<void>> flushDns() = 0;
    // Disables leftover tunnel adapters (and flushes DNS) after a forced end.
    virtual QCoro::Task<PlatformResult<void>> cleanupAdapters() = 0;
};

// The name of the core's file inside the application folder.
QString defaultCoreFileName();
// The application folder: in developer builds ORVA_CORE_DIR when set, else the folder of the
// running executable.
QString defaultApplicationFolder();
