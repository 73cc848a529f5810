// The kit's page forms. The paged list over a plain model: which part it shows in each state of
// the list, when it asks for the next page, and that its pull indicator stays until the load has
// ended. The receipt: what it shows, and that it leads home.
#include "core/router/app_router.h"
#include "screen_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

class TstSharedKitPages final : public QObject {
    Q_OBJECT
    Screen::Rig m_screen{QStringLiteral("tst_shared_kit_pages"), {400, 600}, Screen::Language::Fixed};

    // `rows` rows of 60 under a 600 high page.
    QQuickItem *load(int rows, bool hasMore, bool loading, bool failed = false)
    {
        const auto flag = [](bool b) { return QByteArray(b ? "true" : "false"); };
        return m_screen.load("PagedListPage { anchors.fill: parent; title: 'Rows'; listName: 'rows'; "
                             "spinnerName: 'spinner'; emptyName: 'empty'; emptyText: 'Nothing yet'; "
                             "pullName: 'pull'; model: " +
                             QByteArray::number(rows) + "; count: " + QByteArray::number(rows) +
                             "; hasMore: " + flag(hasMore) + "; loading: " + flag(loading) +
                             "; failed: " + flag(failed) + "\n delegate: Rectangle { width: 100; height: 60 } }");
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_screen.start();
        // Consent given and signed in: the router lets every page open.
        di().get<AppRouter>().setHooks({[] { return true; }, []() -> QCoro::Task<bool> { co_return true; }});
    }
    void cleanup() { m_screen.close(); }

    // One part at a time: the spinner only while the first rows load (rows that are there stay
    // shown during a reload), the empty state under the list (so it can be pulled), and neither
    // on a failure with no rows (the page shows its own failure view then).
    void showsThePartOfItsState_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("spinner");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("list");
        QTest::newRow("first load") << 0 << true << false << true << false << false;
        QTest::newRow("reload with rows") << 5 << true << false << false << false << true;
        QTest::newRow("empty") << 0 << false << false << false << true << true;
        QTest::newRow("failed, no rows") << 0 << false << true << false << false << false;
        QTest::newRow("failed reload keeps the rows") << 5 << false << true << false << false << true;
    }
    void showsThePartOfItsState()
    {
        QFETCH(int, rows);
        QFETCH(bool, loading);
        QFETCH(bool, failed);
        QQuickItem *page = load(rows, false, loading, failed);
        QVERIFY(page);
        QTEST(Screen::find(page, QStringLiteral("spinner"))->isVisible(), "spinner");
        QTEST(Screen::find(page, QStringLiteral("empty"))->isVisible(), "empty");
        QTEST(Screen::find(page, QStringLiteral("rows"))->isVisible(), "list");
        QCOMPARE(page->property("failedEmpty").toBool(), failed && rows == 0);
        if (Screen::find(page, QStringLiteral("empty"))->isVisible())
            QVERIFY(Screen::visibleTexts(page).contains(QStringLiteral("Nothing yet")));
    }

    // The next page is asked for when the end of the rows is near: at once when the first page
    // does not fill the view, after a scroll otherwise; never while a load runs (but as soon as it
    // has ended) and never when the service has no more.
    void asksForTheNextPageNearTheEnd_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("scroll");
        QTest::addColumn<bool>("asks");
        QTest::newRow("short page") << 3 << true << false << false << true;
        QTest::newRow("short page, nothing more") << 3 << false << false << false << false;
        QTest::newRow("short page while loading") << 3 << true << true << false << false;
        QTest::newRow("long page at its top") << 40 << true << false << false << false;
        QTest::newRow("long page near its end") << 40 << true << false << true << true;
        QTest::newRow("long page at its end, nothing more") << 40 << false << false << true << false;
    }
    void asksForTheNextPageNearTheEnd()
    {
        QFETCH(int, rows);
        QFETCH(bool, hasMore);
        QFETCH(bool, loading);
        QFETCH(bool, scroll);
        QFETCH(bool, asks);
        QQuickItem *page = load(rows, hasMore, loading);
        QVERIFY(page);
        QSignalSpy more(page, SIGNAL(moreWanted()));
        QQuickItem *list = Screen::find(page, QStringLiteral("rows"));
        QTRY_VERIFY(list->property("contentHeight").toReal() > 0);
        if (scroll) {
            list->setProperty("contentY", list->property("contentHeight").toReal() +
                                              list->property("originY").toReal() - list->height() - 100);
        }
        QTest::qWait(50);
        QCOMPARE(more.count() > 0, asks);
        if (loading) {
            page->setProperty("loading", false);
            QTRY_COMPARE(more.count() > 0, hasMore);
        }
    }

    // The pull indicator keeps spinning while the load it started runs, and goes when it ends.
    void pullIndicatorStaysUntilTheLoadEnds()
    {
        QQuickItem *page = load(3, false, false);
        QVERIFY(page);
        QQuickItem *pull = Screen::find(page, QStringLiteral("pull"));
        QVERIFY(pull);
        pull->setProperty("refreshing", true);
        page->setProperty("loading", true);
        QVERIFY(pull->property("refreshing").toBool());
        QVERIFY(pull->isVisible());
        page->setProperty("loading", false);
        QVERIFY(!pull->property("refreshing").toBool());
        QVERIFY(!pull->isVisible());
    }

    // Done and every way back lead home, never to the page below the receipt (the one that paid).
    void receiptLeadsHome_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("done") << true;
        QTest::newRow("back") << false;
    }
    void receiptLeadsHome()
    {
        QFETCH(bool, done);
        AppRouter &router = di().get<AppRouter>();
        router.go(QStringLiteral("/home"));
        QTRY_COMPARE(router.path(), QStringLiteral("/home"));
        router.push(QStringLiteral("/staking/expired"));
        router.push(QStringLiteral("/staking/transfer"));
        QTRY_COMPARE(router.stack().size(), 3);
        const int entry = router.stack().constLast().toMap().value(QStringLiteral("id")).toInt();
        QQuickItem *page = m_screen.load("ReceiptPage { anchors.fill: parent; title: 'Paid'; heading: 'Transfer "
                                         "Successful'; figure: '-5'; symbol: 'ORVA'; routeEntryId: " +
                                         QByteArray::number(entry) + "\n Text { text: 'a row' } }");
        QVERIFY(page);
        const QStringList texts = Screen::visibleTexts(page);
        for (const char *text : {"Paid", "Transfer Successful", "-5", "ORVA", "a row", "Done"})
            QVERIFY2(texts.contains(QLatin1String(text)), text);
        if (done)
            QMetaObject::invokeMethod(Screen::find(page, QStringLiteral("doneButton")), "clicked");
        else
            router.pop();
        QTRY_COMPARE(router.path(), QStringLiteral("/home"));
        QCOMPARE(router.stack().size(), 1);
    }
};

QTEST_MAIN(TstSharedKitPages)
#include "tst_shared_kit_pages.moc"
