#include "platform/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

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
        SingleInstance first(path);
        QVERIFY(!first.handOver(QStringLiteral("orva://checkout"), 300)); // nobody runs yet
        QVERIFY(first.listen());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 077, 0u); // the user's only

        QSignalSpy links(&first, &LinkSource::linkReceived);
        QSignalSpy shows(&first, &SingleInstance::showRequested);
        SingleInstance second(path);
        QVERIFY(second.handOver(QStringLiteral("orva://checkout?x=1")));
        QTRY_COMPARE(links.count(), 1);
        QCOMPARE(links.at(0).at(0).toString(), QStringLiteral("orva://checkout?x=1"));
        QCOMPARE(shows.count(), 1);
        QVERIFY(second.handOver(QString()));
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
        SingleInstance next(path);
        QVERIFY(!next.handOver(QStringLiteral("orva://checkout"), 300));
        QVERIFY(next.listen());
        SingleInstance later(path);
        QVERIFY(later.handOver(QString()));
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
