/*
 * Measures drawing a QR code and showing and scrolling a long transaction list. The QR test paints
 * the item straight into an image, with no window. The history test gives the fake service its
 * reply, creates the real page from QML, waits for the rows, then shows the window and times
 * frames by waiting for frameSwapped. Frame times are printed against their goal, not asserted.
 */
#include "bench_mode.h"
#include "features/wallet/token_history_cubit.h"
#include "features/wallet/widgets/qr_code_item.h"
#include "screen_app.h"

#include <QCoroQml>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin must be imported by name, or the linker may drop it and "import
// Orva" would fail.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

// Two goals of the wallet screens:
//  - a QR code of a 100-character address drawn at 300×300: under 5 ms;
//  - the history screen with 5,000 rows: its first frame, and no frame over 16 ms while scrolling.
class BenchWalletScreens final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qrCodeOf100Characters()
    {
        QrCodeItem item;
        item.setSize(QSizeF(300, 300));
        // A random digit is appended in each iteration, so the encoded text has 101 characters and
        // usually differs from the one before.
        const QString address(100, u'T');
        QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK
        {
            item.setText(address + QString::number(QRandomGenerator::global()->bounded(10))); // encode + draw
            QPainter painter(&image);
            item.paint(&painter);
        }
    }

    void historyOf5000Rows()
    {
        QCoro::Qml::registerTypes();
        // The product's holders over the stand-in service, as the screen tests build them.
        ScreenApp app;
        QJsonArray list;
        // Rows are ten minutes apart, newest first, so 5,000 of them span about 35 days; the type
        // alternates between withdraw and deposit.
        for (int i = 0; i < 5000; ++i)
            list.append(
                QJsonObject{{QStringLiteral("id"), QString::number(i)},
                            {QStringLiteral("type"), i % 2 ? QStringLiteral("deposit") : QStringLiteral("withdraw")},
                            {QStringLiteral("status"), QStringLiteral("completed")},
                            {QStringLiteral("amount"), QStringLiteral("12.5")},
                            {QStringLiteral("token"), QStringLiteral("USDT")},
                            {QStringLiteral("network"), QStringLiteral("tron")},
                            {QStringLiteral("created_at"),
                             QDateTime::currentDateTimeUtc().addSecs(-i * 600).toString(Qt::ISODate)}});
        // Registered before the page exists, so its request finds the reply. All rows arrive in
        // one answer, with a total that matches.
        app.service.on(
            "GET", QStringLiteral("/wallet/transactions"),
            FakeService::Reply::envelope(QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("total"), 5000}}));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Orva\nItem { width: 900; height: 800\n"
                          "TokenHistoryPage { anchors.fill: parent } }",
                          QUrl(QStringLiteral("qrc:/bench_wallet/Root.qml")));
        QQuickWindow window;
        window.resize(900, 800);
        // A visual parent does not own its child item, so this pointer does. Declared after the
        // engine and window, it is also destroyed before them when a failed check returns early.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *rootItem = qobject_cast<QQuickItem *>(root.get());
        rootItem->setParentItem(window.contentItem());
        auto *page = rootItem->childItems().value(0);
        auto *cubit = page->property("cubit").value<TokenHistoryCubit *>();
        // Runs the event loop until the rows are in, which keeps loading time out of the
        // first-frame figure.
        QTRY_VERIFY_WITH_TIMEOUT(cubit && cubit->count() == 5000, 10000);

        QElapsedTimer first;
        first.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        {
            QEventLoop loop;
            // The signal may come from the render thread; with the loop as receiver, quit is then
            // queued to this thread. The 5 s timer ends the wait if no swap arrives.
            connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        qInfo("history first frame: %lld ms", first.elapsed());

        QQuickItem *view = nullptr;
        for (QQuickItem *item : page->findChildren<QQuickItem *>())
            if (item->objectName() == u"historyList")
                view = item;
        QVERIFY(view);
        qint64 worst = 0;
        QElapsedTimer frame;
        const int steps = BenchMode::pick(300, 30);
        for (int step = 0; step < steps; ++step) {
            // Started before the scroll, so the time spent on the position change itself counts
            // towards the frame.
            frame.start();
            // Moves 200 pixels per step: 300 steps end at 59,800, and 30 steps at 5,800.
            view->setProperty("contentY", step * 200.0);
            QEventLoop loop;
            connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
            // A step with no swap is recorded as about 100 ms. The loop is the timer's receiver,
            // so a timer left over from one step cannot quit the next step's loop.
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            window.update();
            loop.exec();
            worst = std::max(worst, frame.elapsed());
        }
        qInfo("history scrolling: worst frame %lld ms over %d steps (goal: 16 ms)", worst, steps);
        // Destroys the page while the window, engine and service it uses are still alive.
        root.reset();
    }
};

// Unlike the guiless benchmarks, this one needs a GUI application for its window.
QTEST_MAIN(BenchWalletScreens)
#include "bench_wallet_screens.moc"
