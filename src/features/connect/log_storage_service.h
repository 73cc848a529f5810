#pragma once

#include "features/connect/clash_log_entry.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

struct LogStorageTimings {
    std::chrono::milliseconds flushPeriod{2000};
    // A full batch is written at once, but no sooner than this after the last pass started: each
    // pass rewrites the whole file, and a core logging thousands of lines a second would otherwise
    // have it replaced hundreds of times a second for a file that only ever holds the last 1000.
    std::chrono::milliseconds minPassSpacing{100};
};

// Keeps the VPN core's recent log lines on disk ("debug_logs.json" in the application support
// folder) so the diagnostics screen still has them after a restart. Lines collect in memory and
// are written in batches, one write at a time, each replacing the whole file through a temporary
// file; the file keeps the newest 1000 lines. The lines last written stay in memory as JSON text, so
// a pass costs the new lines' serialisation and one write, not a parse of the whole file.
class LogStorageService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogStorageService)
public:
    // The folder the log file lives in; an empty text means it cannot be found.
    using FolderSource = std::function<QString()>;
    // Writes `bytes` to `path` + ".tmp" and moves that over `path`; false when any step failed.
    using FileWriter = std::function<QCoro::Task<bool>(const QString &path, const QByteArray &bytes)>;

    static constexpr int kMaxLines = 1000;
    static constexpr int kFlushThreshold = 50;
    static constexpr int kRecentLines = 500;
    // The file never grows past this; a bigger one (written by something else) is read from its
    // end only.
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static inline const QString kFileName = QStringLiteral("debug_logs.json");

    explicit LogStorageService(FolderSource folder = defaultFolder(), LogStorageTimings timings = {},
                               QObject *parent = nullptr);

    void setFileWriter(FileWriter writer) { m_writer = std::move(writer); }

    void append(const ClashLogEntry &line);
    // Queues one write pass behind those already queued; completes when that pass is done. Never
    // fails: a failed write keeps its lines for the next pass.
    QCoro::Task<void> flush();
    // Drops the buffer and every pass already queued, then deletes the file.
    QCoro::Task<void> clear();
    // The newest lines of the file (at most 500), oldest first; nothing on any error.
    [[nodiscard]] QList<ClashLogEntry> loadRecent() const;
    // The same, read on a worker thread so a large file never holds the first screen up.
    QCoro::Task<QList<ClashLogEntry>> loadRecentAsync() const;

    QString filePath() const; // empty when the folder cannot be found
    int pendingCount() const { return int(m_buffer.size()); }
    bool timerActive() const { return m_timer.isActive(); }

    static FolderSource defaultFolder();
    static QCoro::Task<bool> writeReplacing(QString path, QByteArray bytes);

    // The file's lines by the storage rules: missing, blank, malformed, not an array, or an object
    // with a non-text field all give none; elements that are not objects are skipped. Sets `ok` to
    // false only when an existing file cannot be read.
    [[nodiscard]] static QList<ClashLogEntry> readLines(const QString &path, bool *ok = nullptr);

private:
    // What identifies the file as this service last wrote it.
    struct FileStamp {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const FileStamp &) const = default;
    };
    static std::optional<FileStamp> stampOf(const QString &path);
    // The file's lines as JSON texts (the newest kMaxLines), read on a worker thread; none when an
    // existing file cannot be read.
    static QCoro::Task<std::optional<std::deque<QByteArray>>> readJsonLinesAsync(QString path);

    void onTick();
    QCoro::Task<void> runPass(int generation);
    // Queues a write pass (or the deletion of the file) behind the passes already queued.
    QCoro::Task<void> enqueue(int generation, bool deleteFile);
    void deleteLogFile();

    FolderSource m_folder;
    FileWriter m_writer;
    QList<ClashLogEntry> m_buffer;
    QTimer m_timer;
    // A full batch that waits for the spacing after the last pass.
    QTimer m_spacingTimer;
    QElapsedTimer m_lastPass;
    std::chrono::milliseconds m_minPassSpacing;
    QFuture<void> m_tail;
    int m_generation = 0;
    // The lines of the last successful write, as their JSON texts, and the file's stamp right after
    // it: while the file still carries that stamp a pass appends to these instead of reading and
    // parsing the whole file again.
    std::deque<QByteArray> m_written;
    std::optional<FileStamp> m_writtenStamp;
};
