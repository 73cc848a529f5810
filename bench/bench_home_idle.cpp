#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

// CPU used by the home tab while the VPN is connected and nothing else happens: the status pill's
// one-second clock, the traffic figures and the free-time countdown arriving once a second, as
// they do from the core and the quota service. Goal: under 2 % of one core over 30 s.
// ORVA_BENCH_IDLE_SECONDS shortens the run for a quick look.
namespace {
const QByteArray kPage = R"(
import QtQuick
import Orva
Item {
    id: root
    width: 900; height: 700
    QtObject {
        id: connect
        signal stateChanged()
        property int status: 2
        property bool hasSelectedNode: true
        property var selectedNode: ({ id: "jp-1", name: "Tokyo 1", city: "Tokyo", country: "Japan", flag: "🇯🇵" })
        property bool smartMode: false
        property string errorMessage: ""
        property int connectError: -1
        property int proxyMode: 0
        property string proxyModeName: "rule"
        property var connectedAt: new Date(Date.now() - 65000)
        function toggle() {}
    }
    QtObject { id: profile; signal stateChanged(); property bool hasProfile: true; property bool isPremium: false }
    QtObject { id: country; property string code: "JP"; property bool manual: true; property bool detecting: false }
    QtObject { id: stats; property double upRate: 1200; property double downRate: 4800; property var latency: 42 }
    QtObject { id: quota; property var remainingSeconds: 3000; property var totalSeconds: 3600 }
    // The once-a-second updates of a connected, otherwise idle client.
    Timer {
        interval: 1000; repeat: true; running: true
        onTriggered: {
            stats.downRate = 4000 + Math.random() * 1000
            stats.upRate = 1000 + Math.random() * 500
            quota.remainingSeconds = Math.max(0, quota.remainingSeconds - 1)
        }
    }
    AppBackground { anchors.fill: parent; connectCubit: connect }
    HomeTab {
        anchors.fill: parent
        connectCubit: connect
        profileCubit: profile
        countryRulesCubit: country
        statsStore: stats
        quotaService: quota
        notificationCubit: null
    }
    AppOverlayHost { anchors.fill: parent }
}
)";

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}
} // namespace

class BenchHomeIdle final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void connectedIdleCpuShare()
    {
        const int seconds = qEnvironmentVariableIsSet("ORVA_BENCH_IDLE_SECONDS")
                                ? qEnvironmentVariableIntValue("ORVA_BENCH_IDLE_SECONDS")
                                : 30;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQuickWindow window;
        window.resize(900, 700);
        QQmlComponent c(&engine);
        c.setData(kPage, QUrl(QStringLiteral("qrc:/bench_home_idle/Page.qml")));
        std::unique_ptr<QObject> page(c.create());
        QVERIFY2(page, qPrintable(c.errorString()));
        qobject_cast<QQuickItem *>(page.get())->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Let the entry animations end before measuring.
        QTest::qWait(1500);

        int frames = 0;
        connect(&window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
        // One long measurement rather than QBENCHMARK's repeated runs: the figure is a share of
        // time, not a duration per call.
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(seconds * 1000);
        const double share = (cpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
        qInfo("home tab, connected and idle, %d s: CPU %.2f %% of one core, %d frames (goal < 2 %%)", seconds,
              share * 100.0, frames);
    }
};

QTEST_MAIN(BenchHomeIdle)
#include "bench_home_idle.moc"
