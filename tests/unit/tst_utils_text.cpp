/*
 * Tests the helpers that turn timestamps, amounts, durations and HTML into display text. Qt Test
 * runs a method ending in _data first to fill a table, then runs the method of the same name once
 * per row, which fetches its row and compares the helper's answer with it. The shared state is the
 * process time zone, which initTestCase fixes before the first conversion, so the expected local
 * times do not depend on the machine.
 */
#include "core/utils/date_time_utils.h"
#include "core/utils/html_text.h"

#include <QTest>

#include <ctime>

using namespace std::chrono;

class TstUtilsText final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sign in Etc/GMT names is the reverse of an ISO offset, so GMT-2 means UTC+02:00 and
    // 10:00 UTC is expected as 12:00 local.
    void initTestCase()
    {
        // A computer two hours ahead of UTC, without daylight saving.
        qputenv("TZ", "Etc/GMT-2");
        // Makes the C library read TZ again; without it a zone cached earlier could stay in force.
        tzset();
    }

    void parseAndLocalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("localIso"); // empty: nothing
        QTest::newRow("no zone is UTC") << QStringLiteral("2024-05-01T10:00:00")
                                        << QStringLiteral("2024-05-01T12:00:00");
        QTest::newRow("space separator") << QStringLiteral("2024-05-01 10:00:00")
                                         << QStringLiteral("2024-05-01T12:00:00");
        QTest::newRow("fraction dropped")
            << QStringLiteral("2024-05-01T10:00:00.987") << QStringLiteral("2024-05-01T12:00:00");
        QTest::newRow("offset") << QStringLiteral("2024-05-01T10:00:00+07:00") << QStringLiteral("2024-05-01T05:00:00");
        // 10:00 at -01:30 is 11:30 UTC, hence 13:30 local.
        QTest::newRow("offset without colon")
            << QStringLiteral("2024-05-01T10:00:00-0130") << QStringLiteral("2024-05-01T13:30:00");
        QTest::newRow("offset of hours only")
            << QStringLiteral("2024-05-01T10:00:00+07") << QStringLiteral("2024-05-01T05:00:00");
        QTest::newRow("Z") << QStringLiteral("2024-05-01T10:00:00Z") << QStringLiteral("2024-05-01T12:00:00");
        QTest::newRow("date alone") << QStringLiteral("2024-05-01") << QStringLiteral("2024-05-01T02:00:00");
        QTest::newRow("word") << QStringLiteral("yesterday") << QString();
        QTest::newRow("bad month") << QStringLiteral("2024-13-01") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void parseAndLocalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, localIso);
        const auto r = DateTimeUtils::parseAndLocalize(text);
        if (localIso.isEmpty()) {
            QVERIFY(!r);
            return;
        }
        QVERIFY(r);
        // The ISO text of a local time carries no offset, so the kind of time is checked on its
        // own.
        QCOMPARE(r->timeSpec(), Qt::LocalTime);
        QCOMPARE(r->toString(Qt::ISODate), localIso);
        QVERIFY(!DateTimeUtils::parseAndLocalize(std::nullopt));
    }

    void formatting()
    {
        QCOMPARE(DateTimeUtils::formatDateTimeExact(QStringLiteral("2024-05-01T10:00:00Z")),
                 QStringLiteral("2024-05-01 12:00"));
        // Without a zone the text is local time here.
        QCOMPARE(DateTimeUtils::formatDateTimeExact(QStringLiteral("2024-05-01T10:00:00")),
                 QStringLiteral("2024-05-01 10:00"));
        // Unreadable text comes back as it was, while a missing one gives an empty string.
        QCOMPARE(DateTimeUtils::formatDateTimeExact(QStringLiteral("not a date")), QStringLiteral("not a date"));
        QCOMPARE(DateTimeUtils::formatDateTimeExact(std::nullopt), QString());
        // 03:04:05.678 local is 01:04:05 UTC; the milliseconds are cut.
        QCOMPARE(DateTimeUtils::toUtcIso(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678), Qt::LocalTime)),
                 QStringLiteral("2024-01-02T01:04:05Z"));
    }

    void stripTrailingZeros_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("1.500") << "1.500"
                               << "1.5";
        QTest::newRow("2.000") << "2.000"
                               << "2";
        QTest::newRow("0.10") << "0.10"
                              << "0.1";
        // Zeros of a whole number carry value, so without a point nothing is stripped.
        QTest::newRow("100") << "100"
                             << "100";
        QTest::newRow("1.") << "1."
                            << "1";
    }
    void stripTrailingZeros()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(DateTimeUtils::stripTrailingZeros(in), out);
    }

    void countdown()
    {
        QCOMPARE(DateTimeUtils::formatCountdown(hours(3) + minutes(5) + seconds(9)), QStringLiteral("03h 05m 09s"));
        // 49 h is 2 x 24 + 1; below one day the day part is left out.
        QCOMPARE(DateTimeUtils::formatCountdown(hours(49)), QStringLiteral("2d 01h 00m 00s"));
        // One microsecond short of a second still shows as zero: the rest is cut, not rounded.
        QCOMPARE(DateTimeUtils::formatCountdown(microseconds(999'999)), QStringLiteral("00h 00m 00s"));
        QCOMPARE(DateTimeUtils::formatCountdown(hours(24 * 12) + seconds(61)), QStringLiteral("12d 00h 01m 01s"));
    }

    void htmlToPlainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("list") << QStringLiteral("<ul><li>a</li><li>b</li></ul>")
                              << QStringLiteral("\u2022 a\n\u2022 b");
        QTest::newRow("paragraphs") << QStringLiteral("<p>One</p><P>Two</P>") << QStringLiteral("One\n\nTwo");
        // Tags are removed before references are decoded; the other order would drop the decoded
        // tag.
        QTest::newRow("escaped tag") << QStringLiteral("&lt;b&gt;") << QStringLiteral("<b>");
        // Names outside the known set and an upper-case X stay as written; hexadecimal 41 is A and
        // decimal 66 is B.
        QTest::newRow("unknown refs stay")
            << QStringLiteral("&copy; &#X41; &#x41;&#66;") << QStringLiteral("&copy; &#X41; AB");
        QTest::newRow("script gone") << QStringLiteral("a<script type=x>\nalert(1)\n</SCRIPT>b<style>p{}</style>")
                                     << QStringLiteral("ab");
        QTest::newRow("br and spaces") << QStringLiteral("a  <br/>b<br >c") << QStringLiteral("a\nb\nc");
        // The empty middle block adds breaks, but a run of them shrinks to one blank line.
        QTest::newRow("many breaks") << QStringLiteral("<div>a</div><div></div><div>b</div>")
                                     << QStringLiteral("a\n\nb");
        QTest::newRow("named") << QStringLiteral("x&nbsp;&amp;&NBSP;y&hellip;&mdash;&ndash;&quot;&apos;")
                               << QStringLiteral("x & y\u2026\u2014\u2013\"'");
        // 0x110000 is one past the last Unicode code point, so it stays undecoded.
        QTest::newRow("out of range") << QStringLiteral("&#x110000;") << QStringLiteral("&#x110000;");
    }
    void htmlToPlainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        // The leading :: reaches the free function; the bare name would find this test method.
        QCOMPARE(::htmlToPlainText(html), text);
    }
};

QTEST_GUILESS_MAIN(TstUtilsText)
#include "tst_utils_text.moc"
