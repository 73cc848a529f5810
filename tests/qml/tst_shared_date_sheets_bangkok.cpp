#include "features/wallet/wallet_view_logic.h"
#include "screen_rig.h"

#include <QFont>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>
#include <tuple>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

// What a page receives from a sheet's Confirm, through the same conversions as the token history
// page (days, as QDate) and the staking filter (moments, as QDateTime).
class DateProbe final : public QObject {
    Q_OBJECT
public:
    QDate startDay;
    QDate endDay;
    QDateTime startTime;
    QDateTime endTime;
    Q_INVOKABLE void takeDays(QDate start, QDate end)
    {
        startDay = start;
        endDay = end;
    }
    Q_INVOKABLE void takeTimes(const QDateTime &start, const QDateTime &end)
    {
        startTime = start;
        endTime = end;
    }
};

QString day(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Both date range sheets (the history's and the kit's) over real QML. CTest runs this program in
// Asia/Bangkok (UTC+7) and again in America/New_York (UTC-5/-4): a calendar day that crosses into
// QML as midnight UTC reads as the day before west of UTC, and a local midnight read as UTC as the
// day before east of it.
class TstSharedDateSheets final : public QObject {
    Q_OBJECT
    DateProbe m_probe;
    Screen::Rig m_rig{QStringLiteral("tst_shared_date_sheets"), {420, 640}, Screen::Language::Fixed};

    // The sheet alone, without the app's overlay host.
    QQuickItem *load(const QByteArray &sheet)
    {
        QQuickItem *root = m_rig.loadRoot("Item { width: 420; height: 640\n" + sheet + "\n}");
        return root ? root->findChildren<QQuickItem *>().value(0) : nullptr;
    }
    static int prop(QQuickItem *sheet, const char *item, const char *name)
    {
        QQuickItem *found = Screen::find(sheet, QString::fromLatin1(item));
        return found ? found->property(name).toInt() : -100;
    }
    // Wheel positions and bold items, year / month / day.
    static QList<int> wheels(QQuickItem *sheet)
    {
        return {prop(sheet, "yearWheel", "currentIndex"), prop(sheet, "monthWheel", "currentIndex"),
                prop(sheet, "dayWheel", "currentIndex")};
    }
    static QList<int> bold(QQuickItem *sheet)
    {
        return {prop(sheet, "yearWheel", "boldIndex"), prop(sheet, "monthWheel", "boldIndex"),
                prop(sheet, "dayWheel", "boldIndex")};
    }
    static QList<int> items(const QDate &d) { return {d.year() - 2021, d.month() - 1, d.day() - 1}; }
    static QString chip(QQuickItem *sheet, const char *name)
    {
        return Screen::visibleTexts(Screen::find(sheet, QString::fromLatin1(name))).join(u'|');
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The zone CTest chose is really in force, or the cases below would prove nothing.
        const int offset = QDateTime(QDate(2025, 5, 17), QTime(0, 0)).offsetFromUtc();
        const QByteArray zone = qgetenv("TZ");
        if (zone == "America/New_York")
            QCOMPARE(offset, -4 * 3600);
        else if (zone == "Asia/Bangkok")
            QCOMPARE(offset, 7 * 3600);
    }

    void init()
    {
        m_rig.onEngine([this](QQmlEngine &engine) {
            engine.rootContext()->setContextProperty(QStringLiteral("probe"), &m_probe);
        });
        m_rig.start();
    }

    void cleanup()
    {
        m_rig.stop();
        m_probe.startDay = m_probe.endDay = {};
        m_probe.startTime = m_probe.endTime = {};
    }

    // The history's sheet opened on a range: the chips, the wheels and the bold items all show
    // the same days; turning the month keeps the day, also after switching sides (which used to
    // move the day wheel to the day before); Confirm hands those days on.
    void historySheetKeepsItsDays()
    {
        QQuickItem *sheet = load("DateRangeSheet { width: 400; initialStart: new Date(2025, 4, 17); "
                                 "initialEnd: new Date(2025, 4, 20); onDone: (r) => probe.takeDays(r.start, r.end) }");
        QVERIFY(sheet);
        QCOMPARE(chip(sheet, "startChip"), QStringLiteral("2025-05-17"));
        QCOMPARE(chip(sheet, "endChip"), QStringLiteral("2025-05-20"));
        QCOMPARE(bold(sheet), items(QDate(2025, 5, 17)));
        QTRY_COMPARE(wheels(sheet), items(QDate(2025, 5, 17)));

        Screen::find(sheet, QStringLiteral("monthWheel"))->setProperty("currentIndex", 5);
        QMetaObject::invokeMethod(sheet, "wheelChanged");
        QCOMPARE(chip(sheet, "startChip"), QStringLiteral("2025-06-17"));
        QCOMPARE(chip(sheet, "endChip"), QStringLiteral("2025-06-17")); // the end follows the start
        QCOMPARE(bold(sheet), items(QDate(2025, 6, 17)));

        QMetaObject::invokeMethod(sheet, "switchTo", Q_ARG(QVariant, false));
        QCOMPARE(wheels(sheet), items(QDate(2025, 6, 17)));
        QMetaObject::invokeMethod(sheet, "switchTo", Q_ARG(QVariant, true));
        QCOMPARE(wheels(sheet), items(QDate(2025, 6, 17)));
        Screen::find(sheet, QStringLiteral("monthWheel"))->setProperty("currentIndex", 6);
        QMetaObject::invokeMethod(sheet, "wheelChanged");
        QCOMPARE(chip(sheet, "startChip"), QStringLiteral("2025-07-17"));
        QCOMPARE(bold(sheet), items(QDate(2025, 7, 17)));

        QMetaObject::invokeMethod(Screen::find(sheet, QStringLiteral("confirmRange")), "clicked");
        QCOMPARE(m_probe.startDay, QDate(2025, 7, 17));
        QCOMPARE(m_probe.endDay, QDate(2025, 7, 17));
    }

    // A turn of a wheel that the user ends moves the edited date; the end follows the start.
    void historySheetFollowsATurnedWheel()
    {
        QQuickItem *sheet = load("DateRangeSheet { width: 400; initialStart: new Date(2025, 4, 17); "
                                 "initialEnd: new Date(2025, 4, 20) }");
        QVERIFY(sheet);
        QTRY_COMPARE(wheels(sheet), items(QDate(2025, 5, 17)));
        for (const auto &[wheel, index, start] :
             {std::tuple{"dayWheel", 20, QDate(2025, 5, 21)}, std::tuple{"monthWheel", 7, QDate(2025, 8, 21)},
              std::tuple{"yearWheel", 3, QDate(2024, 8, 21)}}) {
            QQuickItem *turned = Screen::find(sheet, QString::fromLatin1(wheel));
            QVERIFY2(turned, wheel);
            turned->setProperty("currentIndex", index);
            QMetaObject::invokeMethod(turned, "movementEnded");
            QCOMPARE(chip(sheet, "startChip"), day(start));
            QCOMPARE(bold(sheet), items(start));
        }
        QCOMPARE(chip(sheet, "endChip"), QStringLiteral("2025-08-21"));

        // After a tap on the end chip the wheels edit the end.
        QMetaObject::invokeMethod(Screen::find(sheet, QStringLiteral("endChip")), "tapped");
        QCOMPARE(wheels(sheet), items(QDate(2025, 8, 21)));
        QQuickItem *days = Screen::find(sheet, QStringLiteral("dayWheel"));
        days->setProperty("currentIndex", 24);
        QMetaObject::invokeMethod(days, "movementEnded");
        QCOMPARE(chip(sheet, "endChip"), QStringLiteral("2025-08-25"));
        QCOMPARE(chip(sheet, "startChip"), QStringLiteral("2024-08-21"));
    }

    // Opened without a range: one month back up to today, shown the same on chips and wheels.
    void historySheetDefaults()
    {
        const QDate today = QDate::currentDate();
        const QDate start = WalletView::monthEarlierRolled(today);
        QQuickItem *sheet = load("DateRangeSheet { width: 400; onDone: (r) => probe.takeDays(r.start, r.end) }");
        QVERIFY(sheet);
        QCOMPARE(chip(sheet, "startChip"), day(start));
        QCOMPARE(chip(sheet, "endChip"), day(today));
        QCOMPARE(bold(sheet), items(start));
        QTRY_COMPARE(wheels(sheet), items(start));
        QMetaObject::invokeMethod(Screen::find(sheet, QStringLiteral("confirmRange")), "clicked");
        QCOMPARE(m_probe.startDay, start);
        QCOMPARE(m_probe.endDay, today);
    }

    // The kit's sheet: the same agreement, and Confirm hands on moments whose local days are the
    // days shown.
    void kitSheetKeepsItsDays()
    {
        QQuickItem *sheet = load("AppDateRangeSheet { width: 400; initialStart: new Date(2025, 4, 17); "
                                 "initialEnd: new Date(2025, 4, 20, 23, 30); "
                                 "onConfirmed: (s, e) => probe.takeTimes(s, e) }");
        QVERIFY(sheet);
        QCOMPARE(chip(sheet, "startChip"), QStringLiteral("2025-05-17"));
        QCOMPARE(chip(sheet, "endChip"), QStringLiteral("2025-05-20"));
        QCOMPARE(wheels(sheet), items(QDate(2025, 5, 17)));
        QCOMPARE(bold(sheet), items(QDate(2025, 5, 17)));

        Screen::find(sheet, QStringLiteral("monthWheel"))->setProperty("currentIndex", 5);
        QCOMPARE(chip(sheet, "startChip"), QStringLiteral("2025-06-17"));
        QCOMPARE(bold(sheet), items(QDate(2025, 6, 17)));
        {
            // Each row of the wheel names its month; only the chosen one is bold.
            QQuickItem *months = Screen::find(sheet, QStringLiteral("monthWheel"));
            auto *current = months->property("currentItem").value<QQuickItem *>();
            QVERIFY(current);
            QTRY_COMPARE(current->property("text").toString(), QLocale().monthName(6, QLocale::ShortFormat));
            const QList<QQuickItem *> rows = current->parentItem()->childItems();
            QVERIFY(rows.size() > 1);
            for (QQuickItem *row : rows) {
                const int month = row->property("index").toInt() + 1;
                QCOMPARE(row->property("text").toString(), QLocale().monthName(month, QLocale::ShortFormat));
                QCOMPARE(row->property("font").value<QFont>().weight(), row == current ? QFont::Bold : QFont::Normal);
            }
        }
        QMetaObject::invokeMethod(Screen::find(sheet, QStringLiteral("endChip")), "tapped");
        QCOMPARE(wheels(sheet), items(QDate(2025, 6, 17)));
        QCOMPARE(chip(sheet, "endChip"), QStringLiteral("2025-06-17"));

        QMetaObject::invokeMethod(Screen::find(sheet, QStringLiteral("confirmButton")), "clicked");
        QCOMPARE(m_probe.startTime.toLocalTime().date(), QDate(2025, 6, 17));
        QCOMPARE(m_probe.endTime.toLocalTime().date(), QDate(2025, 6, 17));
    }

    void kitSheetDefaults()
    {
        const QDate today = QDate::currentDate();
        const QDate start = WalletView::monthEarlierRolled(today);
        QQuickItem *sheet = load("AppDateRangeSheet { width: 400; onConfirmed: (s, e) => probe.takeTimes(s, e) }");
        QVERIFY(sheet);
        QCOMPARE(chip(sheet, "startChip"), day(start));
        QCOMPARE(chip(sheet, "endChip"), day(today));
        QCOMPARE(wheels(sheet), items(start));
        QMetaObject::invokeMethod(Screen::find(sheet, QStringLiteral("confirmButton")), "clicked");
        QCOMPARE(m_probe.startTime.toLocalTime(), start.startOfDay());
        QCOMPARE(m_probe.endTime.toLocalTime().date(), today);
    }
};

QTEST_MAIN(TstSharedDateSheets)
#include "tst_shared_date_sheets_bangkok.moc"
