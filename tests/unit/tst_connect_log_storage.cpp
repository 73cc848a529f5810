/*
 * Runs the log storage service against real files in temporary folders and checks what is on disk
 * and what is still waiting in memory. Lines go in through append(), a pass started by a full
 * batch, the timer or flush() writes them, and loadRecent() or readLines() reads them back. A pass
 * rewrites the whole file, so the tests concentrate on what must survive a rewrite: order, older
 * lines, the size limits and batches whose write failed. Where timing matters, a scripted writer
 * replaces the real one, so that a test can count passes, make them fail, or hold one open while
 * it calls clear().
 */
#include "core/utils/json_reader.h"
#include "features/connect/clash_log_entry.h"
#include "features/connect/log_storage_service.h"
#include "test_util.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

ClashLogEntry line(int n)
{
    return {QStringLiteral("info"), QStringLiteral("line %1").arg(n),
            QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::LocalTime).addSecs(n)};
}

// Replaces the file's content; the data is flushed and the file closed when f goes out of scope. A
// failed QVERIFY returns from this helper only, so the calling test is marked as failed but runs
// on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Both bounds are included. The result has the service's own format, one JSON array for the whole
// file, so it can stand for a file left by an earlier run.
void writeLines(const QString &path, int from, int to)
{
    QJsonArray a;
    for (int i = from; i <= to; ++i)
        a.append(line(i).toJson());
    writeFile(path, QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QStringList payloads(const QList<ClashLogEntry> &lines)
{
    QStringList out;
    for (const auto &l : lines)
        out.append(l.payload);
    return out;
}

// A writer the test controls: it counts writes and can hold one back or fail.
struct ScriptedWriter {
    // Counts attempts, so a write that fails is included.
    int writes = 0;
    bool fail = false;
    // While this is set, a write waits for the future before it does anything else. A future that
    // has already finished lets the write straight through.
    std::optional<QFuture<void>> hold;

    // The returned function keeps a pointer to this object, so the writer has to outlive the
    // service. The tests declare it before the service, which means it is destroyed after it.
    LogStorageService::FileWriter fn()
    {
        return [this](const QString &path, const QByteArray &bytes) -> QCoro::Task<bool> {
            // Counting comes before the wait, so a test can see that a pass has reached the writer
            // while it is still held there.
            ++writes;
            if (hold) {
                // The local copy keeps the future alive during the wait, even if the test resets
                // hold in the meantime.
                const QFuture<void> h = *hold;
                co_await h;
            }
            // The outcome is decided after the wait. A failing write leaves the disk untouched,
            // and a successful one goes through the service's real file replacement.
            if (fail)
                co_return false;
            co_return co_await LogStorageService::writeReplacing(path, bytes);
        };
    }
};

} // namespace

class TstConnectLogStorage final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the JSON form of one entry in both directions, and how far reading tolerates
    // incomplete or odd fields.
    void entryJson()
    {
        const ClashLogEntry e{QStringLiteral("warning"), QStringLiteral("x"),
                              QDateTime(QDate(2024, 5, 1), QTime(10, 2, 3, 45), Qt::LocalTime)};
        const QJsonObject j = e.toJson();
        QCOMPARE(j.keys(),
                 (QStringList{QStringLiteral("level"), QStringLiteral("payload"), QStringLiteral("timestamp")}));
        // The milliseconds are padded to three digits, so 45 ms is .045, and a local time carries
        // no zone suffix.
        QCOMPARE(j.value(QStringLiteral("timestamp")).toString(), QStringLiteral("2024-05-01T10:02:03.045"));
        QCOMPARE(ClashLogEntry::fromJson(j), e);

        // Missing fields and an unreadable time get defaults: level info, an empty payload and the
        // epoch. One odd time therefore does not cost the entry.
        const ClashLogEntry defaults =
            ClashLogEntry::fromJson(QJsonObject{{QStringLiteral("timestamp"), QStringLiteral("soon")}});
        QCOMPARE(defaults.level, QStringLiteral("info"));
        QCOMPARE(defaults.payload, QString());
        QCOMPARE(defaults.timestamp.toMSecsSinceEpoch(), 0);
        // Digits past the milliseconds are cut off: .045123 reads as 45 ms.
        QCOMPARE(ClashLogEntry::fromJson(
                     QJsonObject{{QStringLiteral("timestamp"), QStringLiteral("2024-05-01T10:02:03.045123")}})
                     .timestamp.time(),
                 QTime(10, 2, 3, 45));
        // A field of the wrong type is an error, unlike a missing one. For a whole file this means
        // that one such entry makes it unreadable, as the damaged file tests show.
        QVERIFY_THROWS_EXCEPTION(JsonReadError, ClashLogEntry::fromJson(QJsonObject{{QStringLiteral("level"), 3}}));
    }

    // The log file's own serialisation must read back as the same record and match the JSON
    // writer byte for byte, whatever the texts hold.
    void entryBytes_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QDateTime>("timestamp");
        const QDateTime t(QDate(2024, 5, 1), QTime(10, 2, 3, 45), Qt::LocalTime);
        QTest::newRow("plain") << QStringLiteral("info") << QStringLiteral("inbound connection to 1.2.3.4:443") << t;
        QTest::newRow("empty") << QString() << QString() << t;
        QTest::newRow("quotes and backslashes")
            << QStringLiteral("raw") << QStringLiteral(R"(say "hi" \ C:\dir\)") << t;
        // Covers the characters with a short escape and two without. U+001F is the last character
        // that JSON requires to be escaped, and U+007F lies outside that range, so the two check
        // both sides of the rule.
        QTest::newRow("control characters")
            << QStringLiteral("debug") << QStringLiteral("a\nb\tc\rd\be\ff") + QChar(0x01) + QChar(0x1f) + QChar(0x7f)
            << t;
        // The emoji lies beyond U+FFFF, so the string holds it as two surrogates, which must
        // become one four-byte UTF-8 sequence and not two separate characters.
        QTest::newRow("non-ascii") << QStringLiteral("warning")
                                   << QStringLiteral("Vi\u1EC7t \u4E2D\u6587 ") + QString::fromUcs4(U"\U0001F600") << t;
        // Month, day and hour all need zero padding here.
        QTest::newRow("midnight, first of year") << QStringLiteral("info") << QStringLiteral("x")
                                                 << QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::LocalTime);
        // In local time the epoch can fall on the last day of 1969, west of Greenwich.
        QTest::newRow("epoch") << QStringLiteral("info") << QStringLiteral("x") << QDateTime::fromMSecsSinceEpoch(0);
        // QDateTime compares moments, so this row passes when the written text leads back to the
        // same instant, whatever zone the machine is in.
        QTest::newRow("utc timestamp") << QStringLiteral("info") << QStringLiteral("x")
                                       << QDateTime(QDate(2024, 7, 9), QTime(23, 59, 59, 999), Qt::UTC);
    }
    void entryBytes()
    {
        QFETCH(QString, level);
        QFETCH(QString, payload);
        QFETCH(QDateTime, timestamp);
        const ClashLogEntry e{level, payload, timestamp};
        const QByteArray bytes = e.toJsonBytes();
        // Matching QJsonDocument byte for byte also fixes the key order, which is alphabetical
        // there: level, payload, timestamp.
        QCOMPARE(bytes, QJsonDocument(e.toJson()).toJson(QJsonDocument::Compact));
        QJsonParseError err{};
        const QJsonDocument back = QJsonDocument::fromJson(bytes, &err);
        QCOMPARE(err.error, QJsonParseError::NoError);
        QCOMPARE(ClashLogEntry::fromJson(back.object()), e);
    }

    // Passes append to the lines they last wrote; a file changed or removed behind their back is
    // read again, so its lines are kept (or gone) as on disk.
    void fileChangedBehindOurBack()
    {
        QTemporaryDir dir;
        LogStorageService svc([&] { return dir.path(); });
        svc.append(line(1));
        await(svc.flush());
        svc.append(line(2));
        await(svc.flush());
        QCOMPARE(payloads(svc.loadRecent()), (QStringList{"line 1", "line 2"}));

        writeLines(svc.filePath(), 7, 8);
        svc.append(line(3));
        await(svc.flush());
        QCOMPARE(payloads(svc.loadRecent()), (QStringList{"line 7", "line 8", "line 3"}));

        // With the file gone the remembered lines must go too, or a log the user deleted would
        // come back with the next pass.
        QVERIFY(QFile::remove(svc.filePath()));
        svc.append(line(4));
        await(svc.flush());
        QCOMPARE(payloads(svc.loadRecent()), QStringList{QStringLiteral("line 4")});

        // An object is valid JSON but no list of lines, so it counts as holding none and the pass
        // replaces it.
        writeFile(svc.filePath(), "{}");
        svc.append(line(5));
        await(svc.flush());
        QCOMPARE(payloads(svc.loadRecent()), QStringList{QStringLiteral("line 5")});
    }

    void batchesAndTimer()
    {
        QTemporaryDir dir;
        ScriptedWriter writer;
        // The first timing is the timer's interval, kept short so that the test can wait for real
        // ticks.
        LogStorageService svc([&] { return dir.path(); }, LogStorageTimings{50ms});
        svc.setFileWriter(writer.fn());
        for (int i = 1; i <= 49; ++i)
            svc.append(line(i));
        // No event loop has run since the first append, so the timer cannot have fired yet. 49
        // lines are one short of a full batch and have to wait for it.
        QCOMPARE(writer.writes, 0);
        QVERIFY(svc.timerActive());
        svc.append(line(50)); // the 50th writes at once
        // Still without an event loop: with no old file to read, a full batch reaches the writer
        // within append() itself.
        QCOMPARE(writer.writes, 1);
        QCOMPARE(svc.loadRecent().size(), 50);

        svc.append(line(51));
        QTRY_COMPARE(writer.writes, 2);  // the next tick writes the rest
        QTRY_VERIFY(!svc.timerActive()); // and a tick with nothing to write stops the timer
        QCOMPARE(svc.loadRecent().last().payload, QStringLiteral("line 51"));
        // A finished replacement must leave no temporary file next to the log.
        QVERIFY(!QFile::exists(svc.filePath() + QStringLiteral(".tmp")));
    }

    // A core that logs thousands of lines a second gets its file rewritten a few times a second, not
    // once per 50 lines; nothing is lost and the order holds.
    void fullBatchesAreSpaced()
    {
        QTemporaryDir dir;
        ScriptedWriter writer;
        // The second timing is the gap between full batches. The 10 s tick is longer than
        // QTRY_COMPARE waits by default, so a second write seen below can only come from the 200
        // ms spacing.
        LogStorageService svc([&] { return dir.path(); }, LogStorageTimings{10s, 200ms});
        svc.setFileWriter(writer.fn());
        for (int i = 1; i <= 50; ++i)
            svc.append(line(i));
        QCOMPARE(writer.writes, 1);
        for (int i = 51; i <= 400; ++i)
            svc.append(line(i));
        QCOMPARE(writer.writes, 1); // seven more full batches wait for the spacing
        QTRY_COMPARE(writer.writes, 2);
        // readLines() returns the whole file, while loadRecent() stops at 500. The first write
        // brought 50 lines and the second the other 350.
        const auto all = LogStorageService::readLines(svc.filePath());
        QCOMPARE(all.size(), 400);
        QCOMPARE(all.last().payload, QStringLiteral("line 400"));
        QCOMPARE(svc.pendingCount(), 0);
    }

    // The first pass of a run reads the previous run's file (up to 8 MB of JSON) away from the
    // interface's thread: the event loop turns before the write, and the file's lines are kept.
    void firstPassReadsTheOldFileOffTheEventLoop()
    {
        QTemporaryDir dir;
        LogStorageService svc([&] { return dir.path(); });
        writeLines(svc.filePath(), 1, 990);
        bool loopTurned = false;
        // Starts empty so that a writer that was never called can be told apart from one called
        // too early.
        std::optional<bool> turnedBeforeWrite;
        svc.setFileWriter([&](const QString &path, const QByteArray &bytes) -> QCoro::Task<bool> {
            turnedBeforeWrite = loopTurned;
            co_return co_await LogStorageService::writeReplacing(path, bytes);
        });
        // A zero timer fires only once the event loop runs. If the pass read the file on this
        // thread and went straight on to the writer, loopTurned would still be false at that
        // point.
        QTimer::singleShot(0, this, [&] { loopTurned = true; });
        svc.append(line(991));
        await(svc.flush());
        QCOMPARE(turnedBeforeWrite, std::optional<bool>(true));
        const auto all = LogStorageService::readLines(svc.filePath());
        QCOMPARE(all.size(), 991);
        QCOMPARE(all.last().payload, QStringLiteral("line 991"));
    }

    void keepsTheNewest1000()
    {
        QTemporaryDir dir;
        LogStorageService svc([&] { return dir.path(); });
        writeLines(svc.filePath(), 1, 990);
        for (int i = 991; i <= 1020; ++i)
            svc.append(line(i));
        await(svc.flush());
        const auto all = LogStorageService::readLines(svc.filePath());
        QCOMPARE(all.size(), 1000);
        QCOMPARE(all.first().payload, QStringLiteral("line 21"));
        QCOMPARE(all.last().payload, QStringLiteral("line 1020"));
    }

    void loadRecentGivesTheNewest500()
    {
        QTemporaryDir dir;
        LogStorageService svc([&] { return dir.path(); });
        writeLines(svc.filePath(), 1, 800);
        const auto recent = svc.loadRecent();
        QCOMPARE(recent.size(), 500);
        QCOMPARE(recent.first().payload, QStringLiteral("line 301"));
        QCOMPARE(recent.last().payload, QStringLiteral("line 800"));
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("readable"); // lines loadRecent finds
        QTest::newRow("object instead of array") << QByteArray(R"({"level":"info"})") << 0;
        QTest::newRow("not json") << QByteArray("\x01garbage") << 0;
        QTest::newRow("blank") << QByteArray("  \n") << 0;
        // A single entry with a field of the wrong type makes the whole file count as empty.
        QTest::newRow("level not text") << QByteArray(R"([{"level":1,"payload":"a"}])") << 0;
        // Entries that are not objects are skipped one by one, so the object between them
        // survives, with defaults for its missing level and time.
        QTest::newRow("non-objects skipped") << QByteArray(R"([1,"x",{"payload":"a"},null])") << 1;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, readable);
        QTemporaryDir dir;
        LogStorageService svc([&] { return dir.path(); });
        writeFile(svc.filePath(), content);
        // Reading a damaged file reports no error; it simply finds fewer lines or none.
        QCOMPARE(svc.loadRecent().size(), readable);
        svc.append(line(1));
        await(svc.flush());
        // The next pass replaces a damaged file with the new batch alone.
        QCOMPARE(payloads(svc.loadRecent()).size(), readable + 1);
        QCOMPARE(svc.loadRecent().last().payload, QStringLiteral("line 1"));
    }

    void failedWriteKeepsTheBatchInOrder()
    {
        QTemporaryDir dir;
        ScriptedWriter writer;
        LogStorageService svc([&] { return dir.path(); });
        svc.setFileWriter(writer.fn());
        writer.fail = true;
        svc.append(line(1));
        svc.append(line(2));
        // A failed write does not make flush() fail. The pass ends normally and its lines return
        // to the buffer.
        await(svc.flush());
        QCOMPARE(svc.pendingCount(), 2);
        svc.append(line(3));
        writer.fail = false;
        await(svc.flush());
        QCOMPARE(svc.pendingCount(), 0);
        QCOMPARE(payloads(svc.loadRecent()), (QStringList{"line 1", "line 2", "line 3"}));
    }

    void bufferOfFailedWritesIsCapped()
    {
        QTemporaryDir dir;
        ScriptedWriter writer;
        writer.fail = true;
        LogStorageService svc([&] { return dir.path(); });
        svc.setFileWriter(writer.fn());
        for (int i = 1; i <= 1100; ++i)
            svc.append(line(i));
        await(svc.flush());
        QCOMPARE(svc.pendingCount(), 1000);
        writer.fail = false;
        await(svc.flush());
        QCOMPARE(LogStorageService::readLines(svc.filePath()).first().payload, QStringLiteral("line 101"));
    }

    void noFolderKeepsLines()
    {
        // An empty path means that there is no folder yet. The line stays in the buffer, and
        // loadRecent() does not show it because it reads the file alone.
        LogStorageService svc([] { return QString(); });
        svc.append(line(1));
        await(svc.flush());
        QCOMPARE(svc.pendingCount(), 1);
        QVERIFY(svc.loadRecent().isEmpty());
    }

    void clearCancelsQueuedPasses()
    {
        QTemporaryDir dir;
        ScriptedWriter writer;
        LogStorageService svc([&] { return dir.path(); });
        svc.setFileWriter(writer.fn());
        writeLines(svc.filePath(), 1, 5);
        // The gate keeps the first pass unfinished, so the second flush() and clear() are both
        // certain to be called while it is under way.
        QPromise<void> gate;
        gate.start();
        writer.hold = gate.future();
        svc.append(line(6));
        auto running = svc.flush(); // holds in the writer
        svc.append(line(7));
        auto queued = svc.flush(); // waits in the chain
        // The running write cannot be recalled, so the file has to be removed after it has
        // finished; otherwise that write would bring the log back. The queued pass must notice the
        // clear and skip its write.
        auto cleared = svc.clear();
        gate.finish();
        await(std::move(running));
        await(std::move(queued));
        await(std::move(cleared));
        QCOMPARE(writer.writes, 1); // the queued pass wrote nothing
        QVERIFY(!QFile::exists(svc.filePath()));
        QCOMPARE(svc.pendingCount(), 0);
    }

    void failedWriteAfterClearIsDropped()
    {
        QTemporaryDir dir;
        ScriptedWriter writer;
        LogStorageService svc([&] { return dir.path(); });
        svc.setFileWriter(writer.fn());
        // Here the held write fails once it is let go. Normally its batch would go back into the
        // buffer, but clear() has been called in between.
        QPromise<void> gate;
        gate.start();
        writer.hold = gate.future();
        writer.fail = true;
        svc.append(line(1));
        auto running = svc.flush();
        auto cleared = svc.clear(); // while the batch is being written
        // Added after clear(), so it belongs to the new log and must not be dropped with the old
        // batch.
        svc.append(line(2));
        gate.finish();
        await(std::move(running));
        await(std::move(cleared));
        // The cleared line does not come back; the newer one waits for its pass.
        QCOMPARE(svc.pendingCount(), 1);
        writer.fail = false;
        writer.hold.reset();
        await(svc.flush());
        QCOMPARE(payloads(svc.loadRecent()), QStringList{QStringLiteral("line 2")});
    }
};

// The service needs the event loop of an application object for its timer, but no window system.
QTEST_GUILESS_MAIN(TstConnectLogStorage)
#include "tst_connect_log_storage.moc"
