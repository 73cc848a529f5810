#pragma once

#include "platform/platform_error.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <expected>
#include <functional>

// A program and its arguments, always as a list: nothing from outside is ever spliced into a
// shell line.
struct CommandLine {
    QString program;
    QStringList arguments;

    QString display() const { return (QStringList{program} + arguments).join(QLatin1Char(' ')); }
    bool operator==(const CommandLine &) const = default;
};

struct CommandOutput {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// The error is why the program could not be started (or was cut off).
using CommandRunResult = PlatformResult<CommandOutput>;
using LineSink = std::function<void(const QString &line)>;

// Turns a byte stream into text lines: malformed UTF-8 becomes replacement characters instead of
// ending the stream; CR, LF or CRLF end a line. The last unterminated line goes out on finish().
class LineSplitter final {
public:
    // A line longer than this goes out cut to it; the rest of it is dropped, so one endless line
    // cannot take all memory.
    static constexpr qsizetype kMaxLineLength = 16 * 1024;

    explicit LineSplitter(LineSink sink) : m_sink(std::move(sink)) {}
    void feed(QByteArrayView bytes);
    void finish();

private:
    LineSink m_sink;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_pending;
    bool m_lastWasCr = false;
    bool m_skipping = false; // inside a line that already went out cut
};

// Runs outside programs. One implementation runs real processes; tests script their own.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;

    // Runs to completion; output decoded in the system's code page. The exit code is reported, not
    // judged.
    virtual QCoro::Task<CommandRunResult> run(CommandLine command) = 0;

    // Starts a long-running program and hands every output line to the sinks; the process is not
    // watched after that. `onReadError` gets the label ("stdout"/"stderr") and the error text.
    virtual QCoro::Task<PlatformResult<void>> startStreaming(CommandLine command, LineSink onStdout,
                                                             LineSink onStderr) = 0;

    // Starts a program that outlives the client (an installer); resolves once it has started. The
    // base answers that this runner cannot do it.
    virtual QCoro::Task<PlatformResult<void>> startDetached(CommandLine command);
};

class ProcessCommandRunner final : public QObject, public CommandRunner {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcessCommandRunner)
public:
    explicit ProcessCommandRunner(std::chrono::milliseconds runLimit = std::chrono::seconds(60),
                                  QObject *parent = nullptr)
        : QObject(parent), m_runLimit(runLimit)
    {
    }

    QCoro::Task<CommandRunResult> run(CommandLine command) override;
    QCoro::Task<PlatformResult<void>> startStreaming(CommandLine command, LineSink onStdout,
                                                     LineSink onStderr) override;
    QCoro::Task<PlatformResult<void>> startDetached(CommandLine command) override;

private:
    std::chrono::milliseconds m_runLimit;
};
