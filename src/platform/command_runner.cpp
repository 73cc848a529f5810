#include "command_runner.h"

#include <QCoroProcess>
#include <QCoroSignal>
#include <QPointer>
#include <QProcess>

#include <memory>

void LineSplitter::feed(QByteArrayView bytes)
{
    const QString text = m_decoder.decode(bytes);
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            if (m_lastWasCr) {
                m_lastWasCr = false; // second half of CRLF: the line went out at the CR
                continue;
            }
            m_sink(std::exchange(m_pending, QString()));
        } else if (c == QLatin1Char('\r')) {
            m_lastWasCr = true;
            m_sink(std::exchange(m_pending, QString()));
            continue;
        } else {
            m_pending += c;
        }
        m_lastWasCr = false;
    }
}

void LineSplitter::finish()
{
    if (!m_pending.isEmpty())
        m_sink(std::exchange(m_pending, QString()));
}

namespace {
// QProcess reports a program it cannot start through errorOccurred, not started, so wait for the
// state to leave Starting either way.
QCoro::Task<bool> startedOrFailed(QPointer<QProcess> process)
{
    while (process && process->state() == QProcess::Starting) {
        const auto changed = co_await qCoro(process.data(), &QProcess::stateChanged, std::chrono::milliseconds(30000));
        if (!changed)
            break;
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
        process.waitForFinished(1000);
        co_return std::unexpected(QStringLiteral("%1 did not finish in time").arg(command.program));
    }
    CommandOutput out;
    out.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    out.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    out.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    co_return out;
}

QCoro::Task<std::expected<void, QString>> ProcessCommandRunner::startStreaming(CommandLine command, LineSink onStdout,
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
        QString why = guard ? guard->errorString() : QStringLiteral("process lost");
        if (guard)
            guard->deleteLater();
        co_return std::unexpected(why);
    }
    co_return {};
}

QCoro::Task<std::expected<void, QString>> CommandRunner::startDetached(CommandLine command)
{
    co_return std::unexpected(QStringLiteral("cannot start %1 from here").arg(command.program));
}

QCoro::Task<std::expected<void, QString>> ProcessCommandRunner::startDetached(CommandLine command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!process.startDetached())
        co_return std::unexpected(process.errorString());
    co_return std::expected<void, QString>{};
}
