/*
 * Collects diagnostic log lines in memory and writes them in batches to one JSON list, bounded in
 * lines and in bytes. append fills m_buffer, and a periodic timer or a full buffer calls flush.
 * flush and clear both go through enqueue, which runs one pass at a time in call order. A pass
 * merges the batch with the lines already in the file and replaces the file whole; a failed batch
 * returns to the buffer unless clear has raised m_generation meanwhile. The load methods read the
 * file outside this queue and do not see lines still buffered.
 */
#include "features/connect/log_storage_service.h"

#include "base/logging.h"
#include "core/utils/json_reader.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstring>
#include <filesystem>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

LogStorageService::FolderSource LogStorageService::defaultFolder()
{
    return []() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); };
}

LogStorageService::LogStorageService(FolderSource folder, LogStorageTimings timings, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_writer(&LogStorageService::writeReplacing),
      m_minPassSpacing(timings.minPassSpacing)
{
    m_timer.setInterval(timings.flushPeriod);
    connect(&m_timer, &QTimer::timeout, this, &LogStorageService::onTick);
    m_spacingTimer.setSingleShot(true);
    connect(&m_spacingTimer, &QTimer::timeout, this, [this] {
        // A periodic flush may have emptied the buffer while this timer ran, so the size is
        // checked again.
        if (m_buffer.size() >= kFlushThreshold)
            flush();
    });
}

QString LogStorageService::filePath() const
{
    // The folder is asked for on each call. An empty one gives an empty path: loads then return
    // nothing, and a pass fails and keeps its lines in memory.
    const QString folder = m_folder ? m_folder() : QString();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(kFileName);
}

void LogStorageService::append(const ClashLogEntry &line)
{
    m_buffer.append(line);
    if (!m_timer.isActive())
        m_timer.start();
    // While the spacing timer runs, a flush for the full buffer is already due.
    if (m_buffer.size() < kFlushThreshold || m_spacingTimer.isActive())
        return;
    // Before the first pass the spacing counts as met. With a spacing of 2000 ms and a pass begun
    // 500 ms ago, the timer below waits the remaining 1500 ms.
    const qint64 sinceLast = m_lastPass.isValid() ? m_lastPass.elapsed() : m_minPassSpacing.count();
    if (sinceLast >= m_minPassSpacing.count())
        flush();
    else
        m_spacingTimer.start(m_minPassSpacing - std::chrono::milliseconds(sinceLast));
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
    const QFuture<void> previous = m_tail;
    QPromise<void> done;
    done.start();
    // The new tail is set before the first suspension. Two calls made back to back therefore line
    // up one behind the other; set later, both could wait for the same predecessor and run
    // together.
    m_tail = done.future();
    QPointer<LogStorageService> self(this);
    if (!previous.isFinished())
        co_await previous;
    // If the service was destroyed during the wait the work is skipped, but the promise is still
    // finished so that later waiters wake up.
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
    // Taken now, not when the turn comes: a flush queued at generation 3 finds generation 4 after
    // a clear and leaves the buffer alone.
    const int generation = m_generation;
    co_await enqueue(generation, false);
}

QCoro::Task<void> LogStorageService::clear()
{
    // The buffer is emptied at once, but the file is deleted only in its turn: a pass already
    // writing would otherwise put its file in place after the deletion. Lines appended from now on
    // are kept.
    m_buffer.clear();
    ++m_generation;
    const int generation = m_generation;
    co_await enqueue(generation, true);
}

void LogStorageService::deleteLogFile()
{
    const QString path = filePath();
    // The kept lines go with the file, so that no later pass can write them back from memory.
    m_written.clear();
    m_writtenStamp.reset();
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qCWarning(lcApp) << "Could not delete the diagnostic log file";
}

std::optional<LogStorageService::FileStamp> LogStorageService::stampOf(const QString &path)
{
#if defined(Q_OS_UNIX)
    // One system call for both figures; this runs twice per pass.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1'000'000'000 + qint64(st.st_mtim.tv_nsec)};
#else
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path.toStdWString());
    const auto size = fs::file_size(p, ec);
    if (ec)
        return std::nullopt;
    const auto modified = fs::last_write_time(p, ec);
    if (ec)
        return std::nullopt;
    // The clock's starting point may differ from the Unix branch; that does no harm, as stamps are
    // only compared with others from the same branch.
    return FileStamp{qint64(size),
                     qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count())};
#endif
}

QCoro::Task<void> LogStorageService::runPass(int generation)
{
    // The buffer is taken when the pass runs, so the second of two queued flushes may find nothing
    // left to do.
    if (generation != m_generation || m_buffer.isEmpty())
        co_return;
    m_lastPass.start();
    // Leaves an empty buffer behind, which collects the lines that arrive while this pass waits.
    QList<ClashLogEntry> batch = std::exchange(m_buffer, {});

    bool ok = false;
    const QString path = filePath();
    if (!path.isEmpty()) {
        bool readable = true;
        std::deque<QByteArray> lines;
        const std::optional<FileStamp> stamp = stampOf(path);
        if (m_writtenStamp && stamp == m_writtenStamp) {
            // Nobody touched the file since our last write: its lines are the ones we kept.
            lines = std::move(m_written);
        } else if (stamp) {
            // The file of an earlier run (or one changed behind our back), up to 8 MB of JSON: read
            // and parsed on a worker thread, as the diagnostics screen reads it, so the first write
            // of a run never holds the interface up.
            QPointer<LogStorageService> self(this);
            std::optional<std::deque<QByteArray>> read = co_await readJsonLinesAsync(path);
            // Only destruction needs a check here. A clear made during the read has its deletion
            // queued behind this pass, so it also removes what this pass writes.
            if (!self)
                co_return;
            // A file that exists but cannot be opened is not overwritten: ok stays false and the
            // batch goes back to the buffer.
            readable = read.has_value();
            if (read)
                lines = std::move(*read);
        }
        // The kept lines may have been moved out above, so the stamp must go too. If the write
        // failed with the stamp still set, the next pass would match it, take an empty list for
        // the file's content and overwrite the older lines.
        m_written.clear();
        m_writtenStamp.reset();
        if (readable) {
            // Lines the cap would drop at once are never serialised.
            const qsizetype fresh = qMin<qsizetype>(batch.size(), kMaxLines);
            for (qsizetype i = batch.size() - fresh; i < batch.size(); ++i)
                lines.push_back(batch.at(i).toJsonBytes());
            while (lines.size() > size_t(kMaxLines))
                lines.pop_front();
            // Counts a comma for every line, one more than the file has: three lines of 10 bytes
            // give 33, or 35 with the brackets, for a file of 34 bytes. The limit is thus met with
            // a byte to spare.
            qsizetype lineBytes = 0;
            for (const QByteArray &l : lines)
                lineBytes += l.size() + 1;
            // The oldest lines go first, and the last remaining one stays even if it alone is over
            // the limit.
            while (lines.size() > 1 && lineBytes + 2 > kMaxFileBytes) {
                lineBytes -= lines.front().size() + 1;
                lines.pop_front();
            }
            // One buffer of the exact size (brackets, the lines, a comma between each two), filled
            // in one sweep.
            qsizetype total = 2 + qMax<qsizetype>(0, qsizetype(lines.size()) - 1);
            for (const QByteArray &l : lines)
                total += l.size();
            QByteArray bytes(total, Qt::Uninitialized);
            char *out = bytes.data();
            *out++ = '[';
            bool first = true;
            for (const QByteArray &l : lines) {
                if (!first)
                    *out++ = ',';
                first = false;
                std::memcpy(out, l.constData(), size_t(l.size()));
                out += l.size();
            }
            *out++ = ']';
            Q_ASSERT(out == bytes.data() + bytes.size());
            QPointer<LogStorageService> self(this);
            ok = co_await m_writer(path, bytes);
            if (!self)
                co_return;
            // Lines and stamp are kept as a pair. If no stamp can be taken, the next pass reads
            // the file again.
            if (ok) {
                m_written = std::move(lines);
                m_writtenStamp = stampOf(path);
            }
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
    // The failed batch is older than what arrived since, so it goes in front, and the cap then
    // drops from the oldest end.
    batch.append(m_buffer);
    if (batch.size() > kMaxLines)
        batch.remove(0, batch.size() - kMaxLines);
    m_buffer = std::move(batch);
}

// Sets ok to false only when the file exists but cannot be opened. A missing, empty or malformed
// file gives an empty list with ok true, which lets a pass start the file anew. It runs on pool
// threads as well, so it must not use the service's members.
QList<ClashLogEntry> LogStorageService::readLines(const QString &path, bool *ok)
{
    if (ok)
        *ok = true;
    QFile f(path);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    QJsonParseError err{};
    QJsonDocument doc;
    if (f.size() > kMaxFileBytes) {
        // Only the newest lines are ever used: read the end of the file and start at the first
        // line boundary from which the rest reads as a list. Compact JSON has "},{" between
        // lines; inside a text it can only appear followed by something that does not parse.
        f.seek(f.size() - kMaxFileBytes);
        const QByteArray tail = f.read(kMaxFileBytes);
        qsizetype from = 0;
        // Skipping two characters lands on the brace that opens the next line: in 5},{"a":1}] the
        // match is at 1, the rest from 3 is {"a":1}], and the added bracket makes it a list. A
        // match inside a text fails to parse and the search moves on, for at most 64 tries.
        for (int tries = 0; tries < 64 && (from = tail.indexOf("},{", from)) >= 0; ++tries, from += 3) {
            doc = QJsonDocument::fromJson('[' + tail.mid(from + 2), &err);
            if (err.error == QJsonParseError::NoError && doc.isArray())
                break;
        }
        if (from < 0)
            err.error = QJsonParseError::IllegalValue;
    } else {
        const QByteArray bytes = f.readAll();
        // An empty file is no error and gets no warning.
        if (bytes.trimmed().isEmpty())
            return {};
        doc = QJsonDocument::fromJson(bytes, &err);
    }
    if (err.error != QJsonParseError::NoError || !doc.isArray()) {
        qCWarning(lcApp) << "Diagnostic log file is not a list of lines; starting it anew";
        return {};
    }
    const QJsonArray array = doc.array();
    QList<ClashLogEntry> out;
    out.reserve(array.size());
    try {
        for (const QJsonValue &v : array) {
            // An element that is not an object is skipped, while an object that fromJson rejects
            // discards the whole list below.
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
    QList<ClashLogEntry> lines = readLines(path);
    if (lines.size() > kRecentLines)
        lines.remove(0, lines.size() - kRecentLines);
    return lines;
}

QCoro::Task<QList<ClashLogEntry>> LogStorageService::loadRecentAsync() const
{
    // The path is worked out on the calling thread. The worker gets copies only and does not touch
    // the service, which may be gone before it ends.
    const QString path = filePath();
    if (path.isEmpty())
        co_return {};
    // QPromise cannot be copied; sharing it lets the task hold it until the result is delivered.
    auto promise = std::make_shared<QPromise<QList<ClashLogEntry>>>();
    QFuture<QList<ClashLogEntry>> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([path, promise] {
        QList<ClashLogEntry> lines = readLines(path);
        if (lines.size() > kRecentLines)
            lines.remove(0, lines.size() - kRecentLines);
        promise->addResult(std::move(lines));
        promise->finish();
    });
    co_return co_await future;
}

QCoro::Task<std::optional<std::deque<QByteArray>>> LogStorageService::readJsonLinesAsync(QString path)
{
    using Lines = std::optional<std::deque<QByteArray>>;
    auto promise = std::make_shared<QPromise<Lines>>();
    QFuture<Lines> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([path, promise] {
        bool readable = true;
        const QList<ClashLogEntry> entries = readLines(path, &readable);
        // Stays empty for a file that could not be opened, which differs from a list without
        // lines: only the latter allows the file to be replaced.
        Lines out;
        if (readable) {
            out.emplace();
            // Only the newest lines can stay in the file: the older ones are never serialised.
            for (qsizetype i = qMax<qsizetype>(0, entries.size() - kMaxLines); i < entries.size(); ++i)
                out->push_back(entries.at(i).toJsonBytes());
        }
        promise->addResult(std::move(out));
        promise->finish();
    });
    co_return co_await future;
}

// Contains no co_await, so it runs to its end on the calling thread. Every failure returns false
// with the previous log file still in place.
QCoro::Task<bool> LogStorageService::writeReplacing(QString path, QByteArray bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        co_return false;
    // Placed beside the target, so the rename stays within one folder.
    const QString tmp = path + QStringLiteral(".tmp");
    {
        QFile f(tmp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            co_return false;
        // Log lines can tell where the user went: readable by the user only.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A short write or a failed flush, as on a full disk, must not reach the rename, or it
        // would replace a good log with a cut one.
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            f.close();
            QFile::remove(tmp);
            co_return false;
        }
        f.close();
    }
    std::error_code ec;
    // Replaces an existing target, which QFile::rename refuses to do. Readers that open the path
    // find the old list or the new one, not a half-written file.
    std::filesystem::rename(std::filesystem::path(tmp.toStdWString()), std::filesystem::path(path.toStdWString()), ec);
    if (ec) {
        QFile::remove(tmp);
        co_return false;
    }
    co_return true;
}
