/*
 * Gathers log lines in memory and merges them in batches into a JSON array file. append() fills
 * m_buffer, and the timer or a full buffer calls flush(). flush() and clear() both go through
 * enqueue(), which chains the work on m_tail so that writes and deletions take turns.
 * m_generation, raised by clear(), turns passes queued before the clear into no-ops.
 */
#include "log_storage_service.h"

#include "json_reader.h"
#include "logging.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QPromise>
#include <QStandardPaths>

#include <filesystem>

LogStorageService::FolderSource LogStorageService::defaultFolder()
{
    return []() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); };
}

LogStorageService::LogStorageService(FolderSource folder, LogStorageTimings timings, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_writer(&LogStorageService::writeReplacing)
{
    m_timer.setInterval(timings.flushPeriod);
    connect(&m_timer, &QTimer::timeout, this, &LogStorageService::onTick);
}

QString LogStorageService::filePath() const
{
    const QString folder = m_folder ? m_folder() : QString();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(kFileName);
}

void LogStorageService::append(const ClashLogEntry &line)
{
    m_buffer.append(line);
    // A running timer is left alone; restarting it for each line would put off the flush as long
    // as lines keep coming.
    if (!m_timer.isActive())
        m_timer.start();
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and runs on
    // without an awaiter.
    if (m_buffer.size() >= kFlushThreshold)
        flush();
}

void LogStorageService::onTick()
{
    if (m_buffer.isEmpty()) {
        // Idle again: the next append starts a new period, so nothing ticks while no lines arrive.
        m_timer.stop();
        return;
    }
    flush();
}

QCoro::Task<void> LogStorageService::enqueue(int generation, bool deleteFile)
{
    // The old tail is taken and the new one stored before the first suspension, so work runs in
    // call order: with A running, B waits for A and C waits for B.
    const QFuture<void> previous = m_tail;
    QPromise<void> done;
    done.start();
    m_tail = done.future();
    QPointer<LogStorageService> self(this);
    if (!previous.isFinished())
        co_await previous;
    // The service may be destroyed during the wait. `done` lives in the coroutine itself, so it
    // can still be finished and release whoever waits behind it.
    if (self) {
        if (deleteFile)
            deleteLogFile();
        else
            co_await runPass(generation);
    }
    // The chain moves on whatever the pass did; passes catch their own errors.
    done.finish();
}

QCoro::Task<void> LogStorageService::flush()
{
    const int generation = m_generation;
    co_await enqueue(generation, false);
}

QCoro::Task<void> LogStorageService::clear()
{
    // Buffered lines go at once, but the deletion waits its turn; otherwise a write already under
    // way could bring the file back after it. Lines appended from here on belong to the new
    // generation.
    m_buffer.clear();
    ++m_generation;
    const int generation = m_generation;
    co_await enqueue(generation, true);
}

void LogStorageService::deleteLogFile()
{
    const QString path = filePath();
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcApp) << "Could not delete the diagnostic log file";
}

QCoro::Task<void> LogStorageService::runPass(int generation)
{
    // The buffer can be empty although a flush was asked for: of two queued passes, the first
    // takes all the lines and the second finds none.
    if (generation != m_generation || m_buffer.isEmpty())
        co_return;
    // Emptied before the write suspends, so lines appended meanwhile collect in a fresh buffer and
    // are not lost or written twice.
    QList<ClashLogEntry> batch = std::exchange(m_buffer, {});

    bool ok = false;
    const QString path = filePath();
    if (!path.isEmpty()) {
        bool readable = true;
        QList<ClashLogEntry> lines = readLines(path, &readable);
        // Existing lines that cannot be read must not be overwritten. `ok` stays false, and the
        // batch goes back to the buffer below.
        if (readable) {
            lines.append(batch);
            // The oldest lines are at the front: with a limit of 100, 98 lines on file and a batch
            // of 5, the first 3 go.
            if (lines.size() > kMaxLines)
                lines.remove(0, lines.size() - kMaxLines);
            QJsonArray array;
            for (const auto &l : lines)
                array.append(l.toJson());
            // The service may be gone when the writer returns, so members are touched again only
            // after this pointer is checked.
            QPointer<LogStorageService> self(this);
            const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Compact);
            ok = co_await m_writer(path, bytes);
            if (!self)
                co_return;
        }
    }
    if (ok)
        co_return;
    if (generation != m_generation) {
        // Cleared while this batch was being written: the user asked for these lines to go.
        qCDebug(lcApp) << "Diagnostic log write failed after a clear; batch dropped";
        co_return;
    }
    qCDebug(lcApp) << "Diagnostic log write failed; keeping" << batch.size() << "lines for the next pass";
    // The failed batch is older than what arrived during the write, so it goes in front. The cap
    // keeps repeated failures from growing the buffer without end.
    batch.append(m_buffer);
    if (batch.size() > kMaxLines)
        batch.remove(0, batch.size() - kMaxLines);
    m_buffer = std::move(batch);
}

QList<ClashLogEntry> LogStorageService::readLines(const QString &path, bool *ok)
{
    if (ok)
        *ok = true;
    QFile f(path);
    if (!f.exists())
        return {};
    // The one case reported as not ok. A missing, empty or malformed file counts as readable with
    // no lines, so the next pass may replace it.
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    const QByteArray bytes = f.readAll();
    if (bytes.trimmed().isEmpty())
        return {};
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray()) {
        qCWarning(lcApp) << "Diagnostic log file is not a list of lines; starting it anew";
        return {};
    }
    const QJsonArray array = doc.array();
    QList<ClashLogEntry> out;
    out.reserve(array.size());
    try {
        for (const QJsonValue &v : array) {
            // Elements that are not objects are skipped one by one, while a JsonReadError from an
            // object discards the whole list.
            if (v.isObject())
                out.append(ClashLogEntry::fromJson(v));
        }
    } catch (const JsonReadError &e) {
        qCWarning(lcApp) << "Diagnostic log file holds a malformed line; starting it anew:" << e.text();
        return {};
    }
    return out;
}

QList<ClashLogEntry> LogStorageService::loadRecent() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return {};
    // Only the file is read; lines still waiting in the buffer are not included.
    QList<ClashLogEntry> lines = readLines(path);
    if (lines.size() > kRecentLines)
        lines.remove(0, lines.size() - kRecentLines);
    return lines;
}

QCoro::Task<bool> LogStorageService::writeReplacing(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        co_return false;
    // The new content goes to a neighbouring file and is then renamed over the old one, so a
    // failed write leaves the previous log intact.
    const QString tmp = path + QStringLiteral(".tmp");
    {
        QFile f(tmp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            co_return false;
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            f.close();
            QFile::remove(tmp);
            co_return false;
        }
        f.close();
    }
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(tmp.toStdWString()), std::filesystem::path(path.toStdWString()), ec);
    if (ec) {
        QFile::remove(tmp);
        co_return false;
    }
    co_return true;
}
