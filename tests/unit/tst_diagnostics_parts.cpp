/*
 * Checks the diagnostics code at two levels. The functions that turn log entries, addresses and
 * JSON into text or rows get literal input and are compared with exact output, often through a
 * _data slot whose columns the matching slot fetches by name. The developer menu is driven through
 * a fake host that fills both host arguments of the controller and records side effects as steps,
 * so a test can compare the order of clearing tokens, storing, stopping and exiting. Those steps
 * partly run after save() has returned, hence the QTRY macros and qWait calls.
 */
#include "app/composition.h"
#include "core/di/registry.h"
#include "core/network/exchange_logger.h"
#include "fake_dev_menu_host.h"
#include "features/connect/clash_log_entry.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/diagnostics/clash_connections_cubit.h"
#include "features/diagnostics/clash_proxies_cubit.h"
#include "features/diagnostics/dev_menu_controller.h"
#include "features/diagnostics/diagnostics_text.h"
#include "shared/theme.h"
#include "test_util.h"

#include <QAbstractItemModelTester>
#include <QCoroTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

// The diagnostics screens' text forms, answer parsing, the app log collector and the developer
// menu's override and restart, without a core.
class TstDiagnosticsParts final : public QObject {
    Q_OBJECT

    static ClashLogEntry entry(const QString &level, const QString &payload, QDateTime at = {})
    {
        // An invalid time means the caller left it out. The shared default has single-digit month,
        // day, hour, minute and second, so the expected texts also show the zero padding.
        if (!at.isValid())
            at = QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3));
        return {level, payload, at};
    }

private Q_SLOTS:
    void exportFormat()
    {
        // The levels differ in length on purpose. A level is put in upper case, filled up to five
        // characters and followed by two spaces: INFO gets three spaces in all, RAW four. WARNING
        // is longer than five, so it is kept whole and pushes its text to the right.
        const QList<ClashLogEntry> entries{
            entry(QStringLiteral("info"), QStringLiteral("started")),
            entry(QStringLiteral("error"), QStringLiteral("boom")),
            entry(QStringLiteral("warning"), QStringLiteral("slow")),
            entry(QStringLiteral("raw"), QStringLiteral("line one\nline two")),
            entry(QStringLiteral("debug"), QStringLiteral("old"), QDateTime(QDate(987, 1, 2), QTime(23, 0, 9))),
        };
        // A line break inside a payload passes through unchanged, so the raw entry covers two
        // lines and the second has no time stamp. The year 987 is written with four digits as
        // 0987, and the last entry ends with a newline too.
        QCOMPARE(DiagnosticsText::renderClashLog(entries),
                 QStringLiteral("[2025-03-07 09:05:03] INFO   started\n"
                                "[2025-03-07 09:05:03] ERROR  boom\n"
                                "[2025-03-07 09:05:03] WARNING  slow\n"
                                "[2025-03-07 09:05:03] RAW    line one\nline two\n"
                                "[0987-01-02 23:00:09] DEBUG  old\n"));
        // No entries give an empty text, without even a newline.
        QCOMPARE(DiagnosticsText::renderClashLog({}), QString());
        // Date and time have a fixed width in the name, 20250307 and 090503, so file names sort in
        // order of time.
        QCOMPARE(DiagnosticsText::clashLogFileName(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3))),
                 QStringLiteral("clash_logs_20250307_090503.log"));
    }

    void envLine_data()
    {
        // The line keeps only part of each address: the host of the API address and the port of
        // the clash address. The rows vary one of these parts at a time.
        QTest::addColumn<bool>("hasVersion");
        QTest::addColumn<bool>("prod");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("clash");
        QTest::addColumn<QString>("expected");
        QTest::newRow("production defaults") << true << true << "https://api.example.com/api/v1"
                                             << "http://127.0.0.1:9090"
                                             << "v2.4.1+37 \u00B7 prod \u00B7 api.example.com \u00B7 clash:9090";
        // Without a version a dash takes its place, so the line keeps its four parts. The API port
        // 8080 is left out even though it is given.
        QTest::newRow("no version yet, override host") << false << false << "http://127.0.0.1:8080/v1"
                                                       << "http://127.0.0.1:9090"
                                                       << "\u2014 \u00B7 dev \u00B7 127.0.0.1 \u00B7 clash:9090";
        // An address without a port shows the default of its scheme: 80 here and 443 in the https
        // row below.
        QTest::newRow("no port over http") << true << false << "https://a.example"
                                           << "http://127.0.0.1"
                                           << "v2.4.1+37 \u00B7 dev \u00B7 a.example \u00B7 clash:80";
        QTest::newRow("no port over https") << true << false << "https://a.example"
                                            << "https://core.local"
                                            << "v2.4.1+37 \u00B7 dev \u00B7 a.example \u00B7 clash:443";
        // A text from which no host or port can be read is shown as it was given, so the line
        // still tells what is configured.
        QTest::newRow("texts that are not addresses") << true << true << "not a url"
                                                      << "::bad::"
                                                      << "v2.4.1+37 \u00B7 prod \u00B7 not a url \u00B7 ::bad::";
    }

    void envLine()
    {
        QFETCH(bool, hasVersion);
        QFETCH(bool, prod);
        QFETCH(QString, api);
        QFETCH(QString, clash);
        QFETCH(QString, expected);
        // Stays empty for the row without a version; envLine must accept that, as the version may
        // not be known yet.
        std::optional<AppVersion> v;
        if (hasVersion)
            v = AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("2.4.1"), QStringLiteral("37")};
        QCOMPARE(DiagnosticsText::envLine(v, prod, api, clash), expected);
    }

    void bytesAndLevels()
    {
        // The unit changes at 1024, not at 1000: 1023 is still plain bytes, while 1536 / 1024
        // gives 1.5KB. Bytes have no decimals, KB and MB have one and GB has two.
        QCOMPARE(DiagnosticsText::bytes(512), QStringLiteral("512B"));
        QCOMPARE(DiagnosticsText::bytes(1023), QStringLiteral("1023B"));
        QCOMPARE(DiagnosticsText::bytes(1536), QStringLiteral("1.5KB"));
        QCOMPARE(DiagnosticsText::bytes(12 * 1024 * 1024), QStringLiteral("12.0MB"));
        // Starting with 1.25 makes the whole product a double. The result, 1342177280, is a whole
        // number, so the cast to qint64 loses nothing.
        QCOMPARE(DiagnosticsText::bytes(qint64(1.25 * 1024 * 1024 * 1024)), QStringLiteral("1.25GB"));
        // Levels are matched without regard to case.
        QCOMPARE(Theme::logLevelColor(QStringLiteral("ERROR")), Theme::error());
        // A fatal entry shares the colour of an error, and the mixed case again must not matter.
        QCOMPARE(Theme::logLevelColor(QStringLiteral("Fatal")), Theme::error());
        QCOMPARE(Theme::logLevelColor(QStringLiteral("warn")), Theme::warning());
        QCOMPARE(Theme::logLevelColor(QStringLiteral("info")), Theme::accent());
        QCOMPARE(Theme::logLevelColor(QStringLiteral("debug")), Theme::textTertiary());
        QCOMPARE(Theme::logLevelColor(QStringLiteral("raw")), Theme::textSecondary());
        // The same rule on case holds here. A warning has its own colour but does not count as an
        // error.
        QVERIFY(DiagnosticsText::isErrorLevel(QStringLiteral("ERROR")));
        QVERIFY(!DiagnosticsText::isErrorLevel(QStringLiteral("warning")));
    }

    void proxySelectors_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("names"); // empty with `error` set: a failure
        QTest::addColumn<bool>("error");
        // Kept are URLTest and types that contain "selector" in some case, provided their list has
        // members. Direct and Fallback go because of their type, "empty" and "noall" for want of
        // members, and "odd" because it is not an object. The names are sorted by character code,
        // so the capital in B2 comes before a; a sort without regard to case would put a first.
        QTest::newRow("kinds, case and sort")
            << R"({"proxies":{"b":{"type":"Selector","now":"x","all":["x","y"]},"B2":{"type":"URLTest","all":["x"]},
                  "a":{"type":"my-selector-group","all":["x"]},"direct":{"type":"Direct"},"fallback":{"type":"Fallback","all":["x"]},
                  "empty":{"type":"Selector","all":[]},"noall":{"type":"Selector"},"odd":5}})"
            << QStringList{QStringLiteral("B2"), QStringLiteral("a"), QStringLiteral("b")} << false;
        // A valid object without proxies is a success with an empty list, unlike the failures in
        // the next rows.
        QTest::newRow("no proxies member") << R"({"version":"1"})" << QStringList{} << false;
        QTest::newRow("not JSON") << "<<garbage>>" << QStringList{} << true;
        QTest::newRow("an array") << "[1,2]" << QStringList{} << true;
        // A list of the wrong type fails the whole answer. This differs from the missing list and
        // the odd member in the first row, which are merely skipped.
        QTest::newRow("wrong member type")
            << R"({"proxies":{"g":{"type":"Selector","all":"x"}}})" << QStringList{} << true;
    }

    void proxySelectors()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, names);
        QFETCH(bool, error);
        const auto parsed = ClashProxiesCubit::parseSelectors(body);
        // Here !parsed means that parsing failed, so it must equal the error column. The check
        // comes before the result is dereferenced, and failing rows end right after it.
        QCOMPARE(!parsed, error);
        if (!parsed)
            return;
        QStringList got;
        for (const ProxySelector &s : *parsed)
            got << s.name;
        QCOMPARE(got, names);
    }

    void connectionRows_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("chain");
        // The chain arrives with the node first and is shown in reverse, so ["node","group"]
        // becomes group, arrow, node. The host is preferred to the IP address when both are
        // present.
        QTest::newRow("host, numeric port")
            << R"({"metadata":{"host":"a.example","destinationIP":"1.2.3.4","destinationPort":443,"network":"tcp"},"chains":["node","group"]})"
            << "a.example:443"
            << "group \u203A node";
        // An empty host counts as missing, so the IP address takes its place. The port may come as
        // text or as a number, and both read as 443.
        QTest::newRow("empty host, text port")
            << R"({"metadata":{"host":"","destinationIP":"1.2.3.4","destinationPort":"443"}})"
            << "1.2.3.4:443"
            << "";
        // With neither host nor IP address the target is a question mark, and a port that is no
        // number becomes 0. An absent metadata object gives the same result in the next row.
        QTest::newRow("nothing known") << R"({"metadata":{"destinationPort":"x"}})"
                                       << "?:0"
                                       << "";
        QTest::newRow("no metadata") << R"({})"
                                     << "?:0"
                                     << "";
    }

    void connectionRows()
    {
        QFETCH(QString, record);
        QFETCH(QString, target);
        QFETCH(QString, chain);
        const ConnectionRow row = ConnectionRow::fromJson(QJsonDocument::fromJson(record.toUtf8()).object());
        QCOMPARE(row.target(), target);
        QCOMPARE(row.chainText(), chain);
    }

    void appLogCollectorIsBounded()
    {
        // The limit is three lines; once it is reached, a new line pushes out the oldest.
        AppLogCollector logs(3);
        // The tester listens to the model's signals and checks its rows and indexes on each
        // change. It has to exist before the first append so that it sees the growing, the
        // dropping and the clearing.
        QAbstractItemModelTester tester(&logs, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 1; i <= 5; ++i)
            logs.append(QStringLiteral("line %1").arg(i), QDateTime(QDate(2025, 1, 1), QTime(10, 0, i)));
        QCOMPARE(logs.count(), 3);
        QCOMPARE(logs.data(logs.index(0), AppLogCollector::LineRole).toString(), QStringLiteral("line 3"));
        QCOMPARE(logs.data(logs.index(2), AppLogCollector::TimeRole).toString(), QStringLiteral("10:00:05.000"));
        logs.clear();
        QCOMPARE(logs.count(), 0);
    }

    // The composition root hands the exchange logger's lines to the collector the viewer shows.
    void exchangeLinesReachTheCollector()
    {
        // A local registry keeps this test apart from the application's shared one. The test
        // registers just the logger and leaves the collector to composeDiagnostics.
        Registry r;
        r.registerLazy<ExchangeLogger>([] { return std::make_shared<ExchangeLogger>(); });
        composeDiagnostics(r);
        HttpRequest request;
        request.path = QStringLiteral("/nodes");
        HttpResponse response;
        response.status = 200;
        response.body = "{\"ok\":true}";
        // The logger is called directly with a finished exchange, so no network is needed. One
        // response must give exactly one line.
        r.get<ExchangeLogger>().onResponse(request, response);
        AppLogCollector &logs = r.get<AppLogCollector>();
        QCOMPARE(logs.count(), 1);
        QVERIFY(logs.data(logs.index(0), AppLogCollector::LineRole).toString().contains(QStringLiteral("/nodes")));
    }

    void overrideAcceptance_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https with port and path") << "https://api.example.com:8443/api/v1" << true;
        // Spaces around the address are ignored, but the space inside the host further down makes
        // the address invalid.
        QTest::newRow("surrounding spaces") << "  https://api.example.com  " << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/v1" << true;
        QTest::newRow("http localhost") << "http://localhost:8080" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8080" << true;
        QTest::newRow("http elsewhere") << "http://api.example.com" << false;
        QTest::newRow("space inside") << "https://api.exa mple.com" << false;
        QTest::newRow("other scheme") << "ftp://api.example.com" << false;
        QTest::newRow("scheme without host") << "https://" << false;
    }

    void overrideAcceptance()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(DevMenuController::isAcceptableOverride(url), accepted);
    }

    // The override as stored, the tokens cleared only for another host, and the exit only after
    // the VPN core was stopped and the log flushed.
    void saveAndRestart_data()
    {
        // "before" is the address in effect and "typed" is the raw input. "error" is what save()
        // returns at once, where an empty text means that the input was accepted.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("stored"); // "<cleared>" when the override is removed
        QTest::addColumn<bool>("tokensCleared");
        // The spaces around the input are gone from the stored value, and the tokens go because
        // the host changes.
        QTest::newRow("another host") << "https://api.example.com"
                                      << " https://staging.example.com/api "
                                      << ""
                                      << "https://staging.example.com/api" << true;
        // A changed path on the same host keeps the tokens, so the user stays signed in.
        QTest::newRow("same host, other path") << "https://api.example.com/v1"
                                               << "https://api.example.com/v2"
                                               << ""
                                               << "https://api.example.com/v2" << false;
        QTest::newRow("same value again") << "https://api.example.com"
                                          << "https://api.example.com"
                                          << ""
                                          << "https://api.example.com" << false;
        QTest::newRow("blank clears") << "http://127.0.0.1:9"
                                      << "   "
                                      << ""
                                      << "<cleared>" << true;
        QTest::newRow("plain http elsewhere") << "https://api.example.com"
                                              << "http://api.example.com"
                                              << "Must be an absolute https:// URL (http:// only for this computer)"
                                              << "" << false;
        QTest::newRow("not a URL") << "https://api.example.com"
                                   << "ftp://x"
                                   << "Must be an absolute https:// URL (http:// only for this computer)"
                                   << "" << false;
    }

    void saveAndRestart()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QString, stored);
        QFETCH(bool, tokensCleared);

        FakeDevMenuHost host;
        host.current = before;
        host.vpnStopTakes = 30ms; // the stop takes a while; the exit waits for it
        // Both are references into the host, so they show what happens after this point; copies
        // would stay empty.
        const QStringList &steps = host.steps;
        const QString &storedValue = host.stored;
        DevMenuController controller(host, host, 20ms);
        QCOMPARE(controller.effectiveBaseUrl(), before);
        QCOMPARE(controller.save(typed), error);
        if (!error.isEmpty()) {
            QVERIFY(storedValue.isEmpty());
            // The wait is longer than the 30 ms stop and the 20 ms given to the controller
            // together, so a step started by mistake would have been recorded by now.
            QTest::qWait(60);
            QVERIFY(steps.isEmpty());
            return;
        }
        // Storing may happen after save() has returned, as the tokens may have to go first, so the
        // value is polled for.
        QTRY_COMPARE(storedValue, stored);
        QTRY_COMPARE(host.exitCode, 0);
        // The address is stored only once the tokens of the old origin are gone.
        QStringList expected;
        if (tokensCleared)
            expected << QStringLiteral("tokens");
        // The full list is compared, so a missing, extra or misplaced step fails. The notice to
        // the user comes after storing and before the VPN stop, and the exit comes last.
        expected << QStringLiteral("stored") << QStringLiteral("Saved \u2014 restarting\u2026") << QStringLiteral("vpn")
                 << QStringLiteral("flush") << QStringLiteral("exit");
        QCOMPARE(steps, expected);
        // A second save while the client ends does nothing.
        QCOMPARE(controller.save(QStringLiteral("https://other.example")), QString());
        // save() returns an empty text for accepted input as well, so the unchanged value is what
        // proves that the second call was ignored.
        QCOMPARE(storedValue, stored);
    }

    // The environment's developer address wins in this run, yet the next start uses the override:
    // the tokens must not travel there.
    void tokensClearedWhenOnlyTheNextStartMoves()
    {
        FakeDevMenuHost host;
        host.current = QStringLiteral("http://127.0.0.1:5000");
        DevMenuController controller(host, host, 1ms);
        QCOMPARE(controller.save(QStringLiteral("http://localhost:5000")), QString());
        QTRY_COMPARE(host.exitCode, 0);
        QCOMPARE(host.steps.first(), QStringLiteral("tokens"));
    }

    // Tokens that cannot be deleted keep the old address: nothing is stored, the client does not
    // restart, and the dialog says why.
    void addressKeptWhenTheTokensStay()
    {
        FakeDevMenuHost host;
        host.current = QStringLiteral("https://api.example.com");
        host.tokensDeletable = false;
        DevMenuController controller(host, host, 1ms);
        QSignalSpy failed(&controller, &DevMenuController::saveFailed);
        // Deleting the tokens fails after save() has returned, so the return value is empty and
        // the reason arrives through saveFailed.
        QCOMPARE(controller.save(QStringLiteral("https://staging.example.com")), QString());
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), DevMenuController::kTokensNotClearedText);
        // Both flags must be off again, so that the user can try once more in the same dialog.
        QVERIFY(!controller.saving());
        QVERIFY(!controller.restarting());
        // Leaves time for a late store or exit, far more than the 1 ms given to the controller; -1
        // means that no exit was asked for.
        QTest::qWait(20);
        QVERIFY(host.stored.isEmpty());
        QCOMPARE(host.exitCode, -1);
    }

    void saveRefusedByTheStore()
    {
        FakeDevMenuHost host;
        host.current = QStringLiteral("https://api.example.com");
        // The fake store answers with this error instead of taking the value.
        host.refusal = EnvConfigError{EnvConfigError::Kind::NoPreferences, {}, QStringLiteral("no store"), {}};
        DevMenuController controller(host, host, 1ms);
        // Same origin, so the store is asked at once and its refusal is the field's error.
        QCOMPARE(controller.save(QStringLiteral("https://api.example.com/v2")),
                 QStringLiteral("Settings unavailable \u2014 cannot save the override"));
        QTest::qWait(20);
        QCOMPARE(host.exitCode, -1);
        QVERIFY(!controller.restarting());
    }
};

QTEST_GUILESS_MAIN(TstDiagnosticsParts)
#include "tst_diagnostics_parts.moc"
