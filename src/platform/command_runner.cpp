/*
 * Runs outside programs through QProcess and cuts streamed output into lines. run() returns the
 * collected output once the program ends, startStreaming() returns as soon as the program runs and
 * leaves the output to signal handlers, and startDetached() lets the program go. The first two
 * wait for the start in startedOrFailed(). Streamed bytes pass through one LineSplitter per
 * channel, which needs finish() after its last feed().
 */
#include "platform/command_runner.h"
#include "platform/platform_error.h"

#include <QCoroProcess>
#include <QCoroSignal>
#include <QPointer>
#include <QProcess>

#include <memory>

// State is kept between calls, so a line, a CRLF pair or a multi-byte character may be split over
// two chunks: "ab\r" then "\ncd" sends "ab" at the CR, skips the LF and keeps "cd" pending.
void LineSplitter::feed(QByteArrayView bytes)
{
    const QString text = m_decoder.decode(bytes);
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            if (m_lastWasCr) {
                m_lastWasCr = false; // second half of CRLF: the line went out at the CR
                continue;
            }
            // The end of a line that already went out cut only clears the flag; sending here would
            // add an empty line.
            if (!std::exchange(m_skipping, false))
                m_sink(std::exchange(m_pending, QString()));
        } else if (c == QLatin1Char('\r')) {
            m_lastWasCr = true;
            if (!std::exchange(m_skipping, false))
                m_sink(std::exchange(m_pending, QString()));
            // Skips the reset below, which would forget the CR before the next character is seen.
            continue;
        } else if (!m_skipping) {
            m_pending += c;
            if (m_pending.size() >= kMaxLineLength) {
                m_sink(std::exchange(m_pending, QString()));
                m_skipping = true;
            }
        }
        m_lastWasCr = false;
    }
}

void LineSplitter::finish()
{
    // Output that ends with a line end leaves nothing pending, so no extra empty line is sent.
    if (!std::exchange(m_skipping, false) && !m_pending.isEmpty())
        m_sink(std::exchange(m_pending, QString()));
}

namespace {
// One public signal to wait on for "whichever comes first".
class StartWaiter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void fire() { Q_EMIT done(); }
Q_SIGNALS:
    void done();
};

// QProcess reports a program it cannot start through errorOccurred, not started, so wait for
// whichever of started, errorOccurred and finished comes first (stateChanged is a private signal,
// not one to wait on).
QCoro::Task<bool> startedOrFailed(QPointer<QProcess> process)
{
    // Once the process has left Starting, its start signals are past, and waiting for them could
    // use up the whole 30 seconds.
    if (process && process->state() == QProcess::Starting) {
        StartWaiter waiter;
        QObject::connect(process.data(), &QProcess::started, &waiter, &StartWaiter::fire);
        QObject::connect(process.data(), &QProcess::errorOccurred, &waiter, &StartWaiter::fire);
        QObject::connect(process.data(), &QProcess::finished, &waiter, &StartWaiter::fire);
        // The process may be deleted during the wait; this ends the wait, and the QPointer then
        // reads null.
        QObject::connect(process.data(), &QObject::destroyed, &waiter, &StartWaiter::fire);
        co_await qCoro(&waiter, &StartWaiter::done, std::chrono::milliseconds(30000));
    }
    co_return process && process->state() == QProcess::Running;
}
} // namespace

QCoro::Task<CommandRunResult> ProcessCommandRunner::run(CommandLine command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.start(QIODevice::ReadOnly);
    const bool started = co_await startedOrFailed(&process);
    if (!started)
        co_return std::unexpected(process.errorString());
    if (!co_await qCoro(process).waitForFinished(m_runLimit)) {
        process.kill();
        // Blocks for up to a second so that the killed program can end before the local QProcess
        // is destroyed.
        process.waitForFinished(1000);
        co_return std::unexpected(QStringLiteral("%1 did not finish in time").arg(command.program));
    }
    CommandOutput out;
    // A crashed program has no meaningful exit code, so it is reported as -1, still as a result
    // and not as an error.
    out.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    out.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    out.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    co_return out;
}

QCoro::Task<PlatformResult<void>> ProcessCommandRunner::startStreaming(CommandLine command, LineSink onStdout,
                                                                       LineSink onStderr)
{
    auto *process = new QProcess(this);
    process->setProgram(command.program);
    process->setArguments(command.arguments);
    auto out = std::make_shared<LineSplitter>(std::move(onStdout));
    auto err = std::make_shared<LineSplitter>(std::move(onStderr));
    connect(process, &QProcess::readyReadStandardOutput, process,
            [process, out] { out->feed(process->readAllStandardOutput()); });
    connect(process, &QProcess::readyReadStandardError, process,
            [process, err] { err->feed(process->readAllStandardError()); });
    // Output may still be buffered when the program ends, so both channels are drained before
    // finish(); the other order could cut the last line in two.
    connect(process, &QProcess::finished, process, [process, out, err] {
        out->feed(process->readAllStandardOutput());
        err->feed(process->readAllStandardError());
        out->finish();
        err->finish();
        process->deleteLater();
    });
    QPointer<QProcess> guard(process);
    process->start(QIODevice::ReadOnly);
    const bool started = co_await startedOrFailed(guard);
    if (!started) {
        // The reason is read before the process is given up. A program that never started emits no
        // finished, so the handler above would not delete it.
        QString why = guard ? guard->errorString() : QStringLiteral("process lost");
        if (guard)
            guard->deleteLater();
        co_return std::unexpected(why);
    }
    co_return {};
}

QCoro::Task<PlatformResult<void>> CommandRunner::startDetached(CommandLine command)
{
    co_return std::unexpected(QStringLiteral("cannot start %1 from here").arg(command.program));
}

QCoro::Task<PlatformResult<void>> ProcessCommandRunner::startDetached(CommandLine command)
{
    // This object only carries the program and arguments; destroying it does not end the detached
    // program.
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!process.startDetached())
        co_return std::unexpected(process.errorString());
    co_return PlatformResult<void>{};
}

#include "command_runner.moc"
