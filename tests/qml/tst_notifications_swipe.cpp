// The notification row is dragged with a real mouse in a shown window: a long swipe to the left
// asks to delete, a short one springs back, and a row without an id never asks.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

class TstNotificationsSwipe final : public QObject {
    Q_OBJECT
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem *showRow(bool hasId)
    {
        QQmlComponent component(m_engine.get());
        component.setData(QByteArrayLiteral("import QtQuick\nimport Orva\n"
                                            "NotificationRow { width: 600; index: 0; itemId: 5; hasId: ") +
                              (hasId ? "true" : "false") +
                              "; title: 'Deposit received'; content: '100 USDT'; createdAt: '2026-01-01 10:00'; "
                              "expandable: true; expanded: false; glyph: 0xe7f4; plateColor: 'green'; "
                              "detailRows: [] }",
                          QUrl(QStringLiteral("qrc:/tst_notifications_swipe/Row.qml")));
        auto *row = qobject_cast<QQuickItem *>(component.create());
        if (!row) {
            qWarning() << component.errorString();
            return nullptr;
        }
        row->setParentItem(m_window->contentItem());
        row->setParent(m_window.get());
        return row;
    }

    // Presses at the row's right end and moves left by `distance` in small steps, like a hand.
    void drag(QQuickItem *row, int distance)
    {
        const QPoint start = row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, start);
        for (int dx = 10; dx <= distance; dx += 10)
            QTest::mouseMove(m_window.get(), start - QPoint(dx, 0));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, start - QPoint(distance, 0));
    }

    static QQuickItem *card(QQuickItem *row)
    {
        return row->findChild<QQuickItem *>(QStringLiteral("notificationCard"));
    }

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(700, 300);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
    }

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
        QSignalSpy asked(row, SIGNAL(deleteRequested(double)));
        drag(row, distance);
        QCOMPARE(asked.count(), deletes ? 1 : 0);
        if (deletes)
            QCOMPARE(asked.first().first().toDouble(), 5.0);
        else
            QTRY_COMPARE(card(row)->x(), 0.0);
    }

    void cardFollowsTheFinger()
    {
        QQuickItem *row = showRow(true);
        QVERIFY(row);
        const QPoint start = row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, start);
        for (int dx = 10; dx <= 200; dx += 10)
            QTest::mouseMove(m_window.get(), start - QPoint(dx, 0));
        QVERIFY2(card(row)->x() < -100, qPrintable(QString::number(card(row)->x())));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, start - QPoint(200, 0));
    }
};

QTEST_MAIN(TstNotificationsSwipe)
#include "tst_notifications_swipe.moc"
