/*
 * Pins the text of RenewalCountdown to a ManualClock, so the test and not the machine decides what
 * time it is. A table covers single readings, each from a current time, a deadline and an end. A
 * second test keeps one object alive while first the clock and then the deadline change under it.
 */
#include "core/utils/clock.h"
#include "features/staking/renewal_countdown.h"

#include <QSignalSpy>
#include <QTest>

class TestStakingCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deadlineRules_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("deadline");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("shown");
        QTest::newRow("deadline a day ahead") << "2025-01-09T11:59:30Z"
                                              << "2025-01-10T12:00:00Z" << QString() << "1d 00h 00m 30s";
        // Without a deadline the target is the end plus three days: 2025-01-13T00:00, one hour
        // after now. The text without a zone must be read as UTC, or the result would shift with
        // the machine's zone.
        QTest::newRow("end without zone + 3 days") << "2025-01-12T23:00:00Z" << QString() << "2025-01-10T00:00:00"
                                                   << "01h 00m 00s";
        QTest::newRow("unreadable deadline falls back") << "2025-01-12T23:00:00Z"
                                                        << "soon"
                                                        << "2025-01-10T00:00:00Z"
                                                        << "01h 00m 00s";
        QTest::newRow("deadline passed") << "2025-01-11T00:00:00Z"
                                         << "2025-01-10T12:00:00Z" << QString() << QString();
        QTest::newRow("neither") << "2025-01-11T00:00:00Z" << QString() << QString() << QString();
        // January to March 2025 have 31 + 28 + 31 = 90 days; days are not rolled up into months.
        QTest::newRow("months ahead") << "2025-01-01T00:00:00Z"
                                      << "2025-04-01T00:00:00Z" << QString() << "90d 00h 00m 00s";
    }
    void deadlineRules()
    {
        QFETCH(QString, now);
        QFETCH(QString, deadline);
        QFETCH(QString, end);
        QFETCH(QString, shown);
        ManualClock clock(QDateTime::fromString(now, Qt::ISODate));
        RenewalCountdown c(clock);
        c.setRenewalDeadline(deadline);
        c.setEndAt(end);
        QCOMPARE(c.countdownText(), shown);
    }

    void ticksAndFollowsNewInputsAtOnce()
    {
        ManualClock clock(QDateTime::fromString(QStringLiteral("2025-01-09T11:59:30Z"), Qt::ISODate));
        RenewalCountdown c(clock);
        c.setRenewalDeadline(QStringLiteral("2025-01-10T12:00:00Z"));
        QSignalSpy spy(&c, &RenewalCountdown::timeLeftChanged);
        clock.advanceMs(1000);
        QTRY_COMPARE_WITH_TIMEOUT(c.countdownText(), QStringLiteral("1d 00h 00m 29s"), 3000);
        c.setRenewalDeadline(QStringLiteral("2025-01-09T12:00:00Z"));
        // Compared without waiting: the clock still stands at 11:59:31, so 29 seconds remain.
        QCOMPARE(c.countdownText(), QStringLiteral("00h 00m 29s"));
    }
};

QTEST_GUILESS_MAIN(TestStakingCountdown)
#include "tst_staking_countdown.moc"
