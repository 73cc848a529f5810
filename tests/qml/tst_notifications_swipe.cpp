// The notification row is dragged with a real mouse in a shown window: a long swipe to the left
// asks to delete, a short one springs back, and a row without an id never asks.
#include "screen_rig.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The row is named in QML text and nothing in the C++ refers to its type, so a statically linked
// module has to be pulled in here for the engine to find it.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

class TstNotificationsSwipe final : public QObject {
    Q_OBJECT
    // The row alone: no client, no overlay host.
    Screen::Rig m_screen{QStringLiteral("tst_notifications_swipe"), {700, 300}, Screen::Language::Fixed};

    // Returns null when the QML does not load or the window is not exposed in time, so a caller
    // must check the row before it drags.
    QQuickItem *showRow(bool hasId)
    {
        QQuickItem *row =
            m_screen.loadRoot(QByteArrayLiteral("NotificationRow { width: 600; index: 0; itemId: '5'; hasId: ") +
                              (hasId ? "true" : "false") +
                              "; title: 'Deposit received'; content: '100 USDT'; createdAt: "
                              "'2026-01-01 10:00'; expandable: true; expanded: false; glyph: 0xe7f4; "
                              "plateColor: 'green'; detailRows: [] }");
        if (!row || !QTest::qWaitForWindowExposed(m_screen.show()))
            return nullptr;
        return row;
    }

    // Presses at the row's right end and moves left by `distance` in small steps, like a hand.
    void drag(QQuickItem *row, int distance)
    {
        // The press lands 20 px inside the right edge, at x = 580 of 600; a swipe of 400 then ends
        // at x = 180, still on the row.
        const QPoint start = row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint();
        QTest::mousePress(m_screen.window(), Qt::LeftButton, {}, start);
        // Distances are multiples of 10, so the last move reaches the point of release: 120 gives
        // twelve moves.
        for (int dx = 10; dx <= distance; dx += 10)
            QTest::mouseMove(m_screen.window(), start - QPoint(dx, 0));
        QTest::mouseRelease(m_screen.window(), Qt::LeftButton, {}, start - QPoint(distance, 0));
    }

    static QQuickItem *card(QQuickItem *row)
    {
        return row->findChild<QQuickItem *>(QStringLiteral("notificationCard"));
    }

private Q_SLOTS:
    void cleanup() { m_screen.close(); }

    void swipe_data()
    {
        QTest::addColumn<bool>("hasId");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("long swipe deletes") << true << 400 << true;
        QTest::newRow("short swipe springs back") << true << 120 << false;
        QTest::newRow("row without id stays") << false << 400 << false;
    }

    void swipe()
    {
        QFETCH(bool, hasId);
        QFETCH(int, distance);
        QFETCH(bool, deletes);
        QQuickItem *row = showRow(hasId);
        QVERIFY(row);
        // The spy must exist before the drag, since a signal sent earlier is not recorded.
        QSignalSpy asked(row, SIGNAL(deleteRequested(QString)));
        drag(row, distance);
        QCOMPARE(asked.count(), deletes ? 1 : 0);
        // The request is expected by the time the release returns, while the way back may take
        // time, so the card's x is polled until it is 0.
        if (deletes)
            QCOMPARE(asked.first().first().toString(), QStringLiteral("5"));
        else
            QTRY_COMPARE(card(row)->x(), 0.0);
    }

    void cardFollowsTheFinger()
    {
        QQuickItem *row = showRow(true);
        QVERIFY(row);
        const QPoint start = row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint();
        QTest::mousePress(m_screen.window(), Qt::LeftButton, {}, start);
        for (int dx = 10; dx <= 200; dx += 10)
            QTest::mouseMove(m_screen.window(), start - QPoint(dx, 0));
        // Measured with the button still down: after 200 px of travel the card must have moved
        // more than 100 px, which leaves room for a drag threshold.
        QVERIFY2(card(row)->x() < -100, qPrintable(QString::number(card(row)->x())));
        QTest::mouseRelease(m_screen.window(), Qt::LeftButton, {}, start - QPoint(200, 0));
    }
};

QTEST_MAIN(TstNotificationsSwipe)
#include "tst_notifications_swipe.moc"
