#include "connect_road_rig.h"
#include "platform/command_runner.h"
#include "test_util.h"

#include <QFileInfo>
#include <QTest>

using namespace std::chrono_literals;
using ConnectRoad::RoadRig;

// The core's two streams over the stand-in core: the traffic socket's retry, the live log stream's
// level, and the log store's ring, hydration and line caps.
class TestConnectStreams final : public QObject {
    Q_OBJECT

    static int trafficConnections(const RoadRig &rig)
    {
        // Each comparison pair yields a bool, so a matching journal entry adds 1 and any other
        // adds 0.
        int n = 0;
        for (const QJsonObject &j : rig.coreJournal())
            n += j.value(QStringLiteral("method")) == QLatin1String("WS") &&
                 j.value(QStringLiteral("path")) == QLatin1String("/traffic");
        return n;
    }

    // Keeps journal order and duplicates, so the first item is the stream's opening request and
    // the size counts how often it was opened.
    static QStringList logQueries(const RoadRig &rig)
    {
        QStringList out;
        for (const QJsonObject &j : rig.coreJournal())
            if (j.value(QStringLiteral("path")) == QLatin1String("/logs"))
                out << j.value(QStringLiteral("query")).toString();
        return out;
    }

    static ClashLogEntry entry(int i)
    {
        return {QStringLiteral("info"), QStringLiteral("line %1").arg(i), QDateTime::currentDateTime()};
    }

private Q_SLOTS:
    // Runs after each data row as well, even a failed one, so the setting can't leak into the core
    // of the next test.
    void cleanup() { qunsetenv("FAKE_CORE_CLOSE_STREAMS"); }

    void trafficStreamThatEndsIsOpenedAgain_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("closed with a close frame") << QByteArray("1");
        QTest::newRow("dropped without a close frame") << QByteArray("2");
    }

    void trafficStreamThatEndsIsOpenedAgain()
    {
        QFETCH(QByteArray, mode);
        // Has to be set before the core starts, because a process gets its environment at launch.
        qputenv("FAKE_CORE_CLOSE_STREAMS", mode);
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        // Each socket carries one message and ends; the store keeps opening new ones while the
        // core runs, and the connection stays up.
        QTRY_VERIFY_WITH_TIMEOUT(trafficConnections(rig) >= 3, 5000);
        // A rate above zero shows that a message was read from a socket, which the connection
        // count alone doesn't prove.
        QTRY_VERIFY_WITH_TIMEOUT(rig.statsStore->upRate() > 0, 5000);
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        await(rig.cubit->disconnect());
    }

    void logLevelChangeReopensTheStreamAtThatLevel()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        await(rig.cubit->connect());
        QTRY_VERIFY_WITH_TIMEOUT(rig.logStore->streaming(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(logQueries(rig).size(), 1, 5000);
        QVERIFY2(logQueries(rig).constFirst().contains(QStringLiteral("level=info")),
                 qPrintable(logQueries(rig).constFirst()));

        await(rig.logStore->setLevel(QStringLiteral("warning")));
        QCOMPARE(rig.logStore->level(), QStringLiteral("warning"));
        // The second query has to come from a new request: the level travels in the URL, so an
        // open stream can't change it.
        QTRY_COMPARE_WITH_TIMEOUT(logQueries(rig).size(), 2, 5000);
        QVERIFY2(logQueries(rig).constLast().contains(QStringLiteral("level=warning")),
                 qPrintable(logQueries(rig).constLast()));
        QVERIFY(rig.logStore->streaming());
        // The same level again opens nothing.
        await(rig.logStore->setLevel(QStringLiteral("warning")));
        // A request that must not happen can't be polled for, so this gives a wrongly opened
        // stream time to reach the journal.
        QTest::qWait(300);
        QCOMPARE(logQueries(rig).size(), 2);
        await(rig.cubit->disconnect());
    }

    void consoleLinesKeepTheNewest500()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        // 650 lines into a ring of 500 push out the first 150, which leaves 151 to 650.
        for (int i = 1; i <= 650; ++i)
            rig.logStore->onTunnelLine(QStringLiteral("INFO console %1").arg(i));
        QCOMPARE(rig.logStore->count(), ClashLogStore::kMaxEntries);
        const QList<ClashLogEntry> e = rig.logStore->entries();
        QCOMPARE(e.constFirst().payload, QStringLiteral("INFO console 151"));
        QCOMPARE(e.constLast().payload, QStringLiteral("INFO console 650"));
    }

    void hydrationReadsTheNewest500Lines()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        for (int i = 1; i <= 900; ++i)
            rig.logFile->append(entry(i));
        // Hydration reads the file, so the appended lines have to be on disk first.
        await(rig.logFile->flush());
        // Readable by the user only.
        QCOMPARE(QFileInfo(rig.logFile->filePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());

        await(rig.logStore->hydrate());
        // Of 900 lines the last 500 stay, 401 to 900, oldest first.
        QCOMPARE(rig.logStore->count(), 500);
        QCOMPARE(rig.logStore->entries().constFirst().payload, QStringLiteral("line 401"));
        QCOMPARE(rig.logStore->entries().constLast().payload, QStringLiteral("line 900"));
        // Lines already there win: a second hydration adds nothing.
        await(rig.logStore->hydrate());
        QCOMPARE(rig.logStore->count(), 500);
    }

    void oversizedLogFileIsReadFromItsEnd()
    {
        RoadRig rig;
        QVERIFY(rig.setUp());
        // Written by something else: 12 MB of lines, the last ones short.
        QFile f(rig.logFile->filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString big(4000, QLatin1Char('x'));
        f.write("[");
        int i = 0;
        // The index ends one past the last long line, which is why the check below uses i - 1. The
        // byte count includes the comma after each line.
        for (qint64 written = 0; written < 12 * 1024 * 1024; ++i) {
            const QByteArray line =
                ClashLogEntry{QStringLiteral("info"), big + QString::number(i), QDateTime::currentDateTime()}
                    .toJsonBytes();
            f.write(line + ',');
            written += line.size() + 1;
        }
        // The tenth short line gets no comma, so the array closes as valid JSON.
        for (int k = 0; k < 10; ++k)
            f.write(entry(k).toJsonBytes() + (k < 9 ? "," : ""));
        f.write("]");
        f.close();

        const QList<ClashLogEntry> recent = await(rig.logFile->loadRecentAsync());
        QVERIFY(!recent.isEmpty());
        QVERIFY(recent.size() <= 500);
        QCOMPARE(recent.constLast().payload, QStringLiteral("line 9"));
        // The ten short lines fill the last ten places, so the eleventh from the end must be the
        // final long line, with nothing lost between the two.
        QCOMPARE(recent.at(recent.size() - 11).payload, big + QString::number(i - 1));

        // The next write keeps the file under its cap.
        rig.logFile->append(entry(10));
        await(rig.logFile->flush());
        QVERIFY(QFileInfo(rig.logFile->filePath()).size() <= LogStorageService::kMaxFileBytes);
        // Shrinking the file must drop old lines, not the one just appended.
        QCOMPARE(LogStorageService::readLines(rig.logFile->filePath()).constLast().payload, QStringLiteral("line 10"));
    }

    void endlessOutputLineIsCut()
    {
        QStringList lines;
        LineSplitter splitter([&lines](const QString &l) { lines << l; });
        const QByteArray chunk(10000, 'a');
        for (int i = 0; i < 100; ++i) // a million bytes without a newline
            splitter.feed(chunk);
        // The word "tail" still belongs to the endless line and is dropped with its excess. The
        // newline ends that line, and "next" shows that the splitter starts afresh after a cut.
        splitter.feed("tail\nnext\n");
        splitter.feed(QByteArray(LineSplitter::kMaxLineLength + 5, 'b'));
        // The last line has no newline, so finish() has to deliver it, also cut: the five extra
        // characters are gone.
        splitter.finish();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString(LineSplitter::kMaxLineLength, QLatin1Char('a')));
        QCOMPARE(lines[1], QStringLiteral("next"));
        QCOMPARE(lines[2], QString(LineSplitter::kMaxLineLength, QLatin1Char('b')));
    }
};

QTEST_MAIN(TestConnectStreams)
#include "tst_connect_streams.moc"
