/*
 * Opens and closes a nodes sheet repeatedly in a real window and reports the median time to the
 * first swapped frame. initTestCase prepares what the openings share: the app holders, the QML
 * engine, a root item with an overlay host, and 2,000 nodes put both in the fake service and in
 * the node cache. The benchmark slot then opens one sheet per round through the host, checks its
 * row count, closes it and waits for the host to be empty before the next round.
 */
#include "bench_mode.h"
#include "core/network/models/vpn_node.h"
#include "features/node/node_state.h"
#include "features/node/node_storage.h"
#include "screen_app.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>

// Pulls in the statically linked QML plugin, so that import Orva resolves in the inline QML below.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

// Time from opening the nodes sheet with 2,000 loaded nodes (latencies known, a third premium)
// to its first frame on screen. Goal: a median of 60 ms or less on reopening.
namespace {
const QByteArray kRoot = R"(
import QtQuick
import Orva
Item {
    id: root
    width: 900; height: 700
    property alias host: overlayHost
    AppOverlayHost { id: overlayHost; anchors.fill: parent }
}
)";
} // namespace

class BenchNodesSheet final : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenApp> m_app;
    NodeState m_loaded;
    // Members are destroyed in reverse order: the component and the root item go before the
    // window, and the engine goes after these three.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<QQmlComponent> m_sheet;

    QObject *host() { return m_root->property("host").value<QObject *>(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The product's holders; the stand-in service answers each sheet's reload with the same list.
        m_app = std::make_unique<ScreenApp>();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(900, 700);
        QQmlComponent c(m_engine.get());
        c.setData(kRoot, QUrl(QStringLiteral("qrc:/bench_nodes_sheet/Root.qml")));
        m_root.reset(c.create());
        QVERIFY2(m_root, qPrintable(c.errorString()));
        // The root is a plain Item and not a window, so it is drawn only once it hangs under the
        // window's content item. That is a visual parent; m_root still owns it.
        qobject_cast<QQuickItem *>(m_root.get())->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        const QStringList countries{QStringLiteral("Japan"), QStringLiteral("Singapore"), QStringLiteral("Germany"),
                                    QStringLiteral("United States")};
        const QStringList flags{QStringLiteral("🇯🇵"), QStringLiteral("🇸🇬"), QStringLiteral("🇩🇪"), QStringLiteral("🇺🇸")};
        QJsonArray served;
        m_loaded.status = NodeStatus::Loaded;
        for (int i = 0; i < 2000; ++i) {
            VpnNode n;
            n.id = QStringLiteral("n%1").arg(i);
            n.name = QStringLiteral("Node %1").arg(i);
            n.country = countries[i % countries.size()];
            n.city = QStringLiteral("City %1").arg(i % 50);
            n.flag = flags[i % flags.size()];
            n.latency = (i * 37) % 400;
            n.isPremium = i % 3 == 0;
            m_loaded.nodes.append(n);
            m_loaded.pingResults.insert(n.id, (i * 53) % 500);
            served.append(n.toJson());
        }
        m_app->service.on("GET", QStringLiteral("/nodes"),
                          FakeService::Reply::envelope(QJsonObject{{QStringLiteral("nodes"), served}}));
        // As after an earlier visit: the sheet opens on the stored list at once.
        di().get<NodeStorage>().saveNodeCache(m_loaded.nodes, m_loaded.pingResults);

        m_sheet = std::make_unique<QQmlComponent>(m_engine.get());
        m_sheet->setData("import Orva\nNodesSheet {}", QUrl(QStringLiteral("qrc:/bench_nodes_sheet/Sheet.qml")));
        QVERIFY2(m_sheet->isReady(), qPrintable(m_sheet->errorString()));
    }

    void firstFrameWith2000Nodes()
    {
        QObject *host = this->host();
        const QVariantMap props;
        // Timed by hand from the open call to the frame signal: QBENCHMARK would also time the
        // close and the waits between openings.
        QList<double> times;
        // The first round is split off later, which leaves 11 samples, or 3 in the short pass: an
        // odd number, so the median is a real middle value.
        const int rounds = BenchMode::pick(12, 4);
        for (int round = 0; round < rounds; ++round) {
            QEventLoop loop;
            // Connected before the open call so that the frame it causes cannot be missed.
            const auto conn = connect(m_window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
            // Ends the wait if no frame comes within 5 s. The loop is the context object, so the
            // timer lapses when the loop goes out of scope.
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            QElapsedTimer timer;
            timer.start();
            QVariant promise;
            // Untyped QML functions take and return QVariant, so each argument is wrapped to match
            // that signature.
            QMetaObject::invokeMethod(host, "openSheet", Q_RETURN_ARG(QVariant, promise),
                                      Q_ARG(QVariant, QVariant::fromValue(m_sheet.get())), Q_ARG(QVariant, props),
                                      Q_ARG(QVariant, true));
            loop.exec();
            times.append(double(timer.nsecsElapsed()) / 1e6);
            disconnect(conn);
            QCOMPARE(host->property("openSheets").toInt(), 1);
            QObject *rows = m_root->findChild<QObject *>(QStringLiteral("nodeRows"));
            QVERIFY(rows);
            // The sheet must hold the full list for its time to mean anything. The clock has been
            // read by now, so this lookup adds nothing to the figure.
            QCOMPARE(rows->property("count").toInt(), 2000);

            QObject *sheet = m_root->findChild<QObject *>(QStringLiteral("appSheet"));
            QVERIFY(sheet);
            QMetaObject::invokeMethod(sheet, "close", Q_ARG(QVariant, QVariant()));
            // The next opening must start with no sheet open, or the count of 1 checked above
            // would fail.
            QTRY_COMPARE(host->property("openSheets").toInt(), 0);
        }
        // The first opening also compiles the sheet's QML; report it apart from the rest.
        const double first = times.takeFirst();
        std::sort(times.begin(), times.end());
        const double median = times.at(times.size() / 2);
        qInfo("nodes sheet, 2,000 nodes: first frame after %.1f ms on the first opening, median %.1f ms after "
              "(min %.1f, max %.1f; goal <= 60 ms)",
              first, median, times.first(), times.last());
        // Hands the hand-timed median to Qt Test, so it is reported like a QBENCHMARK figure.
        QTest::setBenchmarkResult(median, QTest::WalltimeMilliseconds);
    }
};

QTEST_MAIN(BenchNodesSheet)
#include "bench_nodes_sheet.moc"
