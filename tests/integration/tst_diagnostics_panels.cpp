/*
 * Runs the diagnostics cubits against a fake core process and checks their state, the toasts they
 * raise and the requests that reached the core's journal. initTestCase builds two clients, one for
 * the running core and one for a closed port, and the cubits borrow one of them by reference. All
 * toasts land in one list that is emptied before each test, whereas the journal and the core's
 * state carry over, so request counts are compared with a baseline taken earlier. The log export
 * needs no core: it works on a log store from the rig, a fixed clock and folders that the test
 * moves.
 */
#include "connect_road_rig.h"
#include "core/network/clash_api_client.h"
#include "core/utils/clock.h"
#include "features/diagnostics/clash_connections_cubit.h"
#include "features/diagnostics/clash_console_cubit.h"
#include "features/diagnostics/clash_logs_export.h"
#include "features/diagnostics/clash_proxies_cubit.h"
#include "platform/app_folders.h"
#include "test_util.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// One recorded toast, kept so that tests can compare it after the cubit has moved on.
struct Toast {
    ToastCenter::Kind kind;
    QString message;
    QString description;
};

// Folders a test moves between exports (a downloads folder that goes away, or cannot be made).
class MovableFolders final : public AppFolders {
public:
    // Read on each call, so a test can change the path between exports while the exporter keeps
    // the same object.
    QString downloadsPath;
    QString documentsPath;
    QString temporary() const override { return {}; }
    QString downloads() const override { return downloadsPath; }
    QString applicationSupport() const override { return {}; }
    QString documents() const override { return documentsPath; }
    QString executableDir() const override { return {}; }
};
} // namespace

// The diagnostics panels' holders against the stand-in core over loopback: proxy groups and the
// optimistic switch, the connections poll, the raw console and the log export.
class TstDiagnosticsPanels final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_core;
    // Declared in the fixture so that it outlives the cubits, which are locals of the tests and
    // are handed a reference to it.
    std::unique_ptr<ClashApiClient> m_api;
    std::unique_ptr<ClashApiClient> m_deadApi; // a port nobody listens on
    QList<Toast> m_toasts;
    // Characters of a path and of a placeholder: the name must reach the core and the toasts whole.
    const QString m_odd = QStringLiteral("a/b?c#d e%1%2");

    // Each cubit gets its own function, but all of them append to m_toasts. The fourth argument is
    // not recorded. The function captures this, so it must not outlive the fixture.
    DiagnosticsToast toaster()
    {
        return [this](ToastCenter::Kind kind, const QString &m, const QString &d, int) {
            m_toasts << Toast{kind, m, d};
        };
    }

    QList<QJsonObject> journal() const
    {
        QList<QJsonObject> out;
        QFile f(m_dir.filePath(QStringLiteral("fake_core_journal.jsonl")));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        return out;
    }

    // Counts over the whole life of the core, not per test, so callers take a starting value and
    // compare against it. Each match adds 1 through the bool result.
    int requestsTo(const QString &method, const QString &path) const
    {
        int n = 0;
        for (const QJsonObject &o : journal())
            n += o.value(QStringLiteral("method")).toString() == method &&
                 o.value(QStringLiteral("path")).toString() == path;
        return n;
    }

    // An unknown group gives an empty string, the same as a group with no choice.
    static QString nowOf(const ClashProxiesCubit &cubit, const QString &group)
    {
        for (const ProxySelector &g : cubit.groups())
            if (g.name == group)
                return g.now;
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const auto selector = [](const QString &tag, const QString &type, QStringList members) {
            return QJsonObject{{QStringLiteral("type"), type},
                               {QStringLiteral("tag"), tag},
                               {QStringLiteral("outbounds"), QJsonArray::fromStringList(members)}};
        };
        // No secret is configured, which is why the clients below are built with an empty one. The
        // second selector bears the odd name, and both offer n1 and n2.
        const QJsonObject config{
            {QStringLiteral("outbounds"),
             QJsonArray{selector(QStringLiteral("proxy"), QStringLiteral("selector"),
                                 {QStringLiteral("n1"), QStringLiteral("n2")}),
                        selector(m_odd, QStringLiteral("selector"), {QStringLiteral("n1"), QStringLiteral("n2")}),
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                                    {QStringLiteral("tag"), QStringLiteral("n1")}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                                    {QStringLiteral("tag"), QStringLiteral("n2")}}}},
            {QStringLiteral("experimental"),
             QJsonObject{{QStringLiteral("clash_api"),
                          QJsonObject{{QStringLiteral("external_controller"), QStringLiteral("127.0.0.1:0")}}}}}};
        QFile f(m_dir.filePath(QStringLiteral("config.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(config).toJson());
        f.close();
        m_core.start(QStringLiteral(FAKE_CORE_PATH),
                     {QStringLiteral("run"), QStringLiteral("-D"), m_dir.path(), QStringLiteral("-c"), f.fileName()});
        QVERIFY(m_core.waitForStarted());
        // 0 means that the core has not reported its port yet.
        auto port = [this] {
            QFile p(m_dir.filePath(QStringLiteral("fake_core_api.port")));
            return p.open(QIODevice::ReadOnly) ? QString::fromLatin1(p.readAll()).toInt() : 0;
        };
        QTRY_VERIFY(port() > 0);
        m_api = std::make_unique<ClashApiClient>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port())), QString());
        // Listening briefly and closing again gives a port number with no listener behind it.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 deadPort = closed.serverPort();
        closed.close();
        // Short limits keep the tests without a core quick, even where a refused connection is not
        // reported at once.
        ClashApiTimings fast;
        fast.connectLimit = 500ms;
        fast.receiveLimit = 500ms;
        m_deadApi = std::make_unique<ClashApiClient>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(deadPort)),
                                                     QString(), fast);
    }

    void cleanupTestCase()
    {
        m_core.kill();
        m_core.waitForFinished();
    }

    // Qt Test calls this before each test function and each data row, so toast counts start at
    // zero.
    void init() { m_toasts.clear(); }

    void proxiesListAndSwitch()
    {
        ClashProxiesCubit cubit(*m_api, toaster());
        await(cubit.refresh());
        QCOMPARE(cubit.error(), QString());
        // GLOBAL appears although the config does not name it, and n1 and n2 are left out. Upper
        // case comes before lower case in code unit order, so "GLOBAL" precedes "a/b..." and
        // "proxy".
        QStringList names;
        for (const ProxySelector &g : cubit.groups())
            names << g.name;
        // Sorted by code unit; plain outbounds are not listed.
        QCOMPARE(names, (QStringList{QStringLiteral("GLOBAL"), m_odd, QStringLiteral("proxy")}));

        // A group name with "/", "?", "#" and a space reaches the core as one segment.
        const int before = journal().size();
        await(cubit.pickProxy(m_odd, QStringLiteral("n2")));
        QCOMPARE(journal().size(), before + 1); // accepted: no refresh followed
        QCOMPARE(m_toasts.size(), 1);
        // arg() puts the name in once and does not scan the inserted text again, so the %1 and %2
        // inside the name stay as they are.
        QCOMPARE(m_toasts[0].message, QStringLiteral("Switched %1 \u2192 n2").arg(m_odd));
        // Asks the core again, so the choice checked next is the core's and not only the one the
        // cubit set for itself.
        await(cubit.refresh());
        QCOMPARE(nowOf(cubit, m_odd), QStringLiteral("n2"));

        // The option already chosen sends nothing.
        const int count = journal().size();
        await(cubit.pickProxy(m_odd, QStringLiteral("n2")));
        QCOMPARE(journal().size(), count);

        // A refused switch shows at once, then the refresh brings back the core's choice.
        m_toasts.clear();
        // The task is kept and not awaited yet: the new choice must already show before the core
        // has answered. Awaiting it then lets the refusal and the refresh run to their end.
        auto task = cubit.pickProxy(QStringLiteral("proxy"), QStringLiteral("bogus"));
        QCOMPARE(nowOf(cubit, QStringLiteral("proxy")), QStringLiteral("bogus"));
        await(std::move(task));
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts[0].kind, ToastCenter::Kind::Error);
        QCOMPARE(m_toasts[0].message, QStringLiteral("selectProxy(proxy) failed (HTTP 400)"));
        // n1 is the first member and the choice the core still holds, since nothing has switched
        // this group successfully.
        QCOMPARE(nowOf(cubit, QStringLiteral("proxy")), QStringLiteral("n1"));

        m_toasts.clear();
        // The odd name has to survive the failure text too. Were the name and the status filled in
        // by chained arg() calls, the second call would replace the %1 inside the name.
        await(cubit.pickProxy(m_odd, QStringLiteral("bogus")));
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts[0].message, QStringLiteral("selectProxy(") + m_odd + QStringLiteral(") failed (HTTP 400)"));
    }

    void proxiesWithoutCore()
    {
        ClashProxiesCubit cubit(*m_deadApi, toaster());
        await(cubit.refresh());
        // A failed refresh leaves an error text and no groups, and it also clears the loading
        // flag, so the panel does not stay busy.
        QVERIFY(!cubit.error().isEmpty());
        QVERIFY(cubit.groups().isEmpty());
        QVERIFY(!cubit.loading());
        // The group list is empty here, yet the pick is still sent and its failure reported. The
        // message has another form than the HTTP 400 one because no status came back.
        await(cubit.pickProxy(QStringLiteral("proxy"), QStringLiteral("n2")));
        QCOMPARE(m_toasts.size(), 1);
        QVERIFY2(m_toasts[0].message.startsWith(QStringLiteral("selectProxy(proxy) \u2014 API unreachable: ")),
                 qPrintable(m_toasts[0].message));
        QVERIFY(!cubit.error().isEmpty()); // the refresh that followed failed the same way
    }

    void connectionsPollOnlyWhileWatched()
    {
        // Tells the fake core to report 7 connections. The setting lives in the core's process,
        // not in the cubit.
        ClashApiResult set = await(m_api->request(QStringLiteral("PUT"), QStringLiteral("/_fake/connections?count=7")));
        QVERIFY(set.isAccepted());
        ClashConnectionsCubit cubit(*m_api, toaster(), 60ms);
        // Checks the row model for consistency whenever it signals a change, and fails the test on
        // a violation. It is attached before the first poll so that the inserts and the later
        // removal are covered.
        QAbstractItemModelTester tester(cubit.rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int start = requestsTo(QStringLiteral("GET"), QStringLiteral("/connections"));
        // More than three intervals of 60 ms, so a timer that started by itself would show in the
        // count.
        QTest::qWait(200);
        QCOMPARE(requestsTo(QStringLiteral("GET"), QStringLiteral("/connections")),
                 start); // nothing watches on its own

        cubit.start();
        QVERIFY(cubit.watching());
        QTRY_COMPARE(cubit.count(), 7);
        QCOMPARE(cubit.uploadTotal(), 512);
        QCOMPARE(cubit.downloadTotal(), 1024);
        // Row 0 is shown by host name and row 1 by address, both with the port added.
        QCOMPARE(cubit.rows()[0].target(), QStringLiteral("host0.example:443"));
        QCOMPARE(cubit.rows()[1].target(), QStringLiteral("10.0.0.1:8001"));
        QCOMPARE(cubit.rows()[0].chainText(), QStringLiteral("proxy \u203A n1"));
        // At least three requests prove that polling repeats; the rows alone could come from a
        // single one.
        QTRY_VERIFY(requestsTo(QStringLiteral("GET"), QStringLiteral("/connections")) >= start + 3);

        cubit.stop();
        QTest::qWait(100); // an answer under way may still land
        // The baseline is taken only after the pause, so a request already sent at stop() is not
        // mistaken for new polling.
        const int stopped = requestsTo(QStringLiteral("GET"), QStringLiteral("/connections"));
        QTest::qWait(200);
        QCOMPARE(requestsTo(QStringLiteral("GET"), QStringLiteral("/connections")), stopped);
        QCOMPARE(cubit.count(), 7); // rows stay on screen

        // Works although polling has stopped. The rows go but the totals stay, and the toast gives
        // the number of rows held before the deletion.
        await(cubit.deleteAll());
        QCOMPARE(cubit.count(), 0);
        QCOMPARE(cubit.uploadTotal(), 512);
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts[0].message, QStringLiteral("Deleted 7 connection(s) via DELETE /connections"));
    }

    void connectionsWithoutCore()
    {
        ClashConnectionsCubit cubit(*m_deadApi, toaster(), 60ms);
        // Polling failures go to error() and raise no toast, so the only toast counted below comes
        // from deleteAll().
        cubit.start();
        QTRY_VERIFY(!cubit.error().isEmpty());
        QVERIFY(cubit.watching()); // keeps polling
        cubit.stop();
        await(cubit.deleteAll());
        QCOMPARE(m_toasts.size(), 1);
        QVERIFY(m_toasts[0].message.startsWith(QStringLiteral("Delete failed: ")));
    }

    // Each row names the client to use, the input as typed, and the expected status text, status
    // kind and request line. The line shows the path after cleaning: "version" becomes "/version"
    // and a blank path becomes "/".
    void console_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("status");
        QTest::addColumn<ConsoleStatus::Value>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("path without slash") << true << "GET"
                                            << "version"
                                            << ""
                                            << "200" << ConsoleStatus::Ok << "GET /version";
        QTest::newRow("empty path") << true << "GET"
                                    << "  "
                                    << ""
                                    << "404" << ConsoleStatus::Warn << "GET /";
        QTest::newRow("unknown path") << true << "GET"
                                      << "/nope"
                                      << ""
                                      << "404" << ConsoleStatus::Warn << "GET /nope";
        QTest::newRow("server error") << true << "GET"
                                      << "/_fake/status/500"
                                      << ""
                                      << "500" << ConsoleStatus::Warn << "GET /_fake/status/500";
        QTest::newRow("no content") << true << "DELETE"
                                    << "/connections"
                                    << ""
                                    << "204" << ConsoleStatus::Ok << "DELETE /connections";
        // The console does not check the body, and the fake core answers 204 to it all the same.
        QTest::newRow("body that is not JSON") << true << "PATCH"
                                               << "/configs"
                                               << "{not json"
                                               << "204" << ConsoleStatus::Ok << "PATCH /configs";
        // With live false the row uses the client on the closed port, where "ERR" takes the place
        // of a status code.
        QTest::newRow("core not running") << false << "GET"
                                          << "/version"
                                          << ""
                                          << "ERR" << ConsoleStatus::Error << "GET /version";
    }

    void console()
    {
        QFETCH(bool, live);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(QString, status);
        QFETCH(ConsoleStatus::Value, kind);
        QFETCH(QString, line);
        // A marker that differs from any body in the table, so copying an empty body can be told
        // from not copying at all.
        QString copied = QStringLiteral("<none>");
        ClashConsoleCubit cubit(live ? *m_api : *m_deadApi, toaster(), [&](const QString &t) { copied = t; });
        cubit.setMethod(method);
        QCOMPARE(cubit.method(), method);
        // The request is under way before the task is awaited, so busy must already be set and no
        // result may show.
        auto task = cubit.send(path, body);
        QVERIFY(cubit.busy());
        QVERIFY(!cubit.hasResult());
        await(std::move(task));
        QVERIFY(!cubit.busy());
        QCOMPARE(cubit.statusText(), status);
        QCOMPARE(cubit.statusKind(), kind);
        QCOMPARE(cubit.requestLine(), line);
        QVERIFY(cubit.elapsedText().endsWith(QStringLiteral("ms")));
        // Only the row without a core has an error text; a 404 or 500 is a result like any other,
        // marked by its status kind.
        QCOMPARE(cubit.errorText().isEmpty(), live);
        if (!body.isEmpty())
            QCOMPARE(journal().last().value(QStringLiteral("body")).toString(), body); // sent as typed
        cubit.copyBody();                                                              // also for an empty body
        QCOMPARE(copied, cubit.result()->body);
        // Looks at the last toast and not at the count, so earlier toasts from the request would
        // not matter.
        QCOMPARE(m_toasts.last().message, QStringLiteral("Response copied"));
    }

    void consoleHugeAnswerIsCut()
    {
        // The copy function is left empty because this test never copies.
        ClashConsoleCubit cubit(*m_api, toaster(), {});
        await(cubit.send(QStringLiteral("/_fake/big?chars=300000"), {}));
        QCOMPARE(cubit.statusText(), QStringLiteral("200"));
        // The result keeps all 300000 characters and only the shown text is cut. The extra 200 in
        // the limit leaves room for the note about the rest.
        QCOMPARE(cubit.result()->body.size(), 300000);
        QVERIFY(cubit.shownBody().size() < ClashConsoleCubit::kMaxShownChars + 200);
        QVERIFY(cubit.shownBody().contains(QStringLiteral("more characters not shown")));
    }

    void logExport()
    {
        ConnectRoad::RoadRig rig;
        QVERIFY(rig.setUp());
        QTemporaryDir out;
        auto folders = std::make_shared<MovableFolders>();
        // A reference into the shared folders object: assigning to it changes what the exporter
        // sees on its next call.
        QString &downloads = folders->downloadsPath;
        downloads = out.filePath(QStringLiteral("dl"));
        folders->documentsPath = out.filePath(QStringLiteral("docs"));
        QDir().mkpath(downloads);
        QString copied;
        // A fixed time makes the file name predictable: 9:05:03 is padded to 090503. It also lets
        // two exports fall in the same second.
        const ManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3)));
        ClashLogsExport exporter(
            *rig.logStore, folders, clock, [&](const QString &t) { copied = t; }, toaster());

        // An empty path means that nothing was written; the toast gives the reason.
        QCOMPARE(exporter.exportLogs(false), QString());
        QCOMPARE(m_toasts.last().message, QStringLiteral("No logs to export"));
        rig.logStore->onTunnelLine(QStringLiteral("INFO[0000] first"));
        rig.logStore->onTunnelLine(QStringLiteral("WARN[0000] second"));
        // With true only error lines are wanted. The store holds an INFO and a WARN line, so
        // nothing qualifies, and the folder check below shows that no empty file was left behind.
        QCOMPARE(exporter.exportLogs(true), QString());
        QCOMPARE(m_toasts.last().kind, ToastCenter::Kind::Warning);
        QCOMPARE(m_toasts.last().message, QStringLiteral("No error logs to export"));
        QVERIFY(QDir(downloads).isEmpty());

        rig.logStore->onTunnelLine(QStringLiteral("ERROR[0000] third"));
        const QString path = exporter.exportLogs(false);
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("clash_logs_20250307_090503.log"));
        QCOMPARE(copied, path);
        QCOMPARE(m_toasts.last().message, QStringLiteral("Saved 3 lines"));
        QCOMPARE(m_toasts.last().description, path + QStringLiteral(" (path copied)"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The split leaves an empty piece after the last line feed, so 3 lines make 4 pieces.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // three lines, each ending in a line feed
        QVERIFY(lines[2].contains("] ERROR  "));
        // Closed before the next export writes to the same name, since an open file can block its
        // replacement on Windows.
        file.close();

        // The same second again replaces the file; errors only keeps one line.
        QCOMPARE(exporter.exportLogs(true), path);
        // The count drops from 3 to 1 because only the third line is an error.
        QCOMPARE(m_toasts.last().message, QStringLiteral("Saved 1 lines"));

        // No downloads folder: the documents folder; a folder that cannot be written: an error.
        downloads.clear();
        // The documents folder is made here, so this step tests the choice of folder and not its
        // creation. The returned path uses the platform's separators, so the expected prefix is
        // converted as well.
        QDir().mkpath(out.filePath(QStringLiteral("docs")));
        QVERIFY(exporter.exportLogs(false).startsWith(QDir::toNativeSeparators(out.filePath(QStringLiteral("docs")))));
        // A missing folder is made; one below a plain file cannot be.
        downloads = out.filePath(QStringLiteral("fresh/Downloads"));
        // Neither "fresh" nor "Downloads" exists yet, so both levels have to be created before the
        // file can be.
        QVERIFY(QFileInfo(exporter.exportLogs(false)).exists());
        // A plain file where a folder is needed makes creation fail without relying on access
        // rights, which an administrator account could bypass.
        QFile blocker(out.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        downloads = out.filePath(QStringLiteral("blocker/Downloads"));
        QCOMPARE(exporter.exportLogs(false), QString());
        QCOMPARE(m_toasts.last().kind, ToastCenter::Kind::Error);
        QCOMPARE(m_toasts.last().message, QStringLiteral("Export failed"));
    }
};

// No GUI is needed, as the cubits run on the event loop of a plain core application.
QTEST_GUILESS_MAIN(TstDiagnosticsPanels)
#include "tst_diagnostics_panels.moc"
