#include "platform/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>

using namespace std::chrono_literals;

namespace {
const SingleInstanceTimings fast{300ms, 3000ms};

// A later start, run on a thread of its own while this one serves the running client (the hand-over
// waits for the running client's answer).
bool handOverServed(const QString &path, const QString &link)
{
    auto later = std::async(std::launch::async, [path, link] {
        SingleInstance start(path, std::nullopt, SingleInstanceTimings{5000ms, 3000ms});
        return start.handOver(link);
    });
    while (later.wait_for(0ms) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return later.get();
}
} // namespace

class TstDesktopSingleInstance final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("link");
        QTest::newRow("none") << QStringList{"client"} << QString();
        QTest::newRow("link") << QStringList{"client", "--x", "orva://checkout"} << "orva://checkout";
        QTest::newRow("capitals") << QStringList{"client", "ORVA://CHECKOUT"} << "ORVA://CHECKOUT";
        QTest::newRow("other scheme") << QStringList{"client", "https://x"} << QString();
        QTest::newRow("overlong") << QStringList{"client", "orva://checkout/" + QString(5000, 'a')} << QString();
    }
    void startArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, link);
        QCOMPARE(SingleInstance::linkFromArguments(args).value_or(QString()), link);
    }

    void handOverToTheRunningClient()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.sock"));
        SingleInstance first(path, std::nullopt, fast);
        QVERIFY(!first.handOver(QStringLiteral("orva://checkout"))); // nobody runs yet
        QVERIFY(first.listen());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 077, 0u); // the user's only

        QSignalSpy links(&first, &LinkSource::linkReceived);
        QSignalSpy shows(&first, &SingleInstance::showRequested);
        QVERIFY(handOverServed(path, QStringLiteral("orva://checkout?x=1")));
        QTRY_COMPARE(links.count(), 1);
        QCOMPARE(links.at(0).at(0).toString(), QStringLiteral("orva://checkout?x=1"));
        QCOMPARE(shows.count(), 1);
        QVERIFY(handOverServed(path, QString()));
        QTRY_COMPARE(shows.count(), 2);
        QCOMPARE(links.count(), 1);

        // A peer that sends more than one link's worth is cut off without a link.
        QLocalSocket flood;
        flood.connectToServer(path);
        QVERIFY(flood.waitForConnected(1000));
        flood.write(QByteArray(SingleInstance::kMaxLinkBytes + 100, 'a'));
        flood.waitForBytesWritten(1000);
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(links.count(), 1);
    }

    void staleSocketIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.sock"));
        // A socket file with no server behind it, as a client that crashed leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(addr.sun_path, native.constData(), native.size());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ::close(fd);
        QVERIFY(QFile::exists(path));
        SingleInstance next(path, std::nullopt, fast);
        QVERIFY(!next.handOver(QStringLiteral("orva://checkout")));
        QVERIFY(next.listen());
        QVERIFY(handOverServed(path, QString()));
    }

    // A listener that takes connections but never answers (a frozen client, or a stranger on the
    // path) does not swallow later starts: the hand-over gives up after its limit and the new start
    // becomes the running client, reachable by the next one.
    void frozenListenerIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.sock"));
        QLocalServer frozen;
        QVERIFY(frozen.listen(path)); // never accepts: this thread is busy in handOver()
        SingleInstance next(path, QStringLiteral("orva://checkout"), fast);
        QVERIFY(!next.handOver(QStringLiteral("orva://checkout")));
        QVERIFY(next.listen());
        QSignalSpy shows(&next, &SingleInstance::showRequested);
        QVERIFY(handOverServed(path, QString()));
        QTRY_COMPARE(shows.count(), 1);
    }

    // A path that cannot be had (a folder, a file that is not a socket) is left alone: this client
    // runs on, unreachable by later starts, and says so in the log.
    void blockedPathRunsAlone_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder") << true;
        QTest::newRow("a plain file") << false;
    }
    void blockedPathRunsAlone()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.sock"));
        if (folder) {
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a socket");
        }
        SingleInstance alone(path, QStringLiteral("orva://checkout"), fast);
        QVERIFY(!alone.handOver(QString()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Later starts cannot reach this client")));
        QVERIFY(!alone.listen());
        QVERIFY(QFileInfo::exists(path)); // nothing of somebody else's was removed
        QCOMPARE(QFileInfo(path).isDir(), folder);
        QCOMPARE(QCoro::waitFor(alone.initialLink()), std::optional<QString>(QStringLiteral("orva://checkout")));
    }

    void startLinkOnce()
    {
        SingleInstance s(QStringLiteral("/nonexistent/x"), QStringLiteral("orva://checkout"));
        QCOMPARE(QCoro::waitFor(s.initialLink()), std::optional<QString>(QStringLiteral("orva://checkout")));
        QCOMPARE(QCoro::waitFor(s.initialLink()), std::nullopt);
    }
};

QTEST_MAIN(TstDesktopSingleInstance)
#include "tst_desktop_single_instance.moc"
