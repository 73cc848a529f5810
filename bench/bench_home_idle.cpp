#include "bench_mode.h"
#include "features/connect/clash_stats_store.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/free_quota_service.h"
#include "features/profile/profile_cubit.h"
#include "features/routing/country_rules_cubit.h"
#include "screen_app.h"
#include "test_util.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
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
    width: 900; height: 700
    AppBackground { anchors.fill: parent }
    HomeTab { anchors.fill: parent }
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
                                : BenchMode::pick(30, 3);
        // The product's holders: connected to Tokyo for a minute, a standard member with 50 minutes
        // of free time left, which the quota service counts down by itself.
        ScreenApp app;
        app.service.on("GET", QStringLiteral("/profile"),
                       FakeService::Reply::envelope(QJsonObject{
                           {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), 5}}},
                           {QStringLiteral("membership"), QJsonObject{{QStringLiteral("is_premium"), false}}}}));
        app.service.on("GET", QStringLiteral("/nodes/free-quota"),
                       FakeService::Reply::envelope(QJsonObject{{QStringLiteral("remaining_seconds"), 3000},
                                                                {QStringLiteral("total_seconds"), 3600}}));
        di().get<ProfileCubit>().load();
        QTRY_VERIFY(di().get<ProfileCubit>().hasProfile());
        await(di().get<CountryRulesCubit>().setManualAsync(true));
        await(di().get<CountryRulesCubit>().selectAsync(QStringLiteral("JP")));
        await(di().get<FreeQuotaService>().fetchOnce());
        ConnectState connected = di().get<ConnectCubit>().state();
        VpnNode tokyo;
        tokyo.id = QStringLiteral("jp-1");
        tokyo.name = QStringLiteral("Tokyo 1");
        tokyo.city = QStringLiteral("Tokyo");
        tokyo.country = QStringLiteral("Japan");
        tokyo.flag = QStringLiteral("🇯🇵");
        connected.status = ConnectStatus::Connected;
        connected.selectedNode = tokyo;
        connected.smartMode = false;
        connected.connectedAt = QDateTime::currentDateTime().addSecs(-65);
        di().get<ConnectCubit>().setStateForTesting(connected);
        // The traffic figures arrive once a second, as the core sends them.
        auto &stats = di().get<ClashStatsStore>();
        QTimer traffic;
        traffic.setInterval(1000);
        connect(&traffic, &QTimer::timeout, &stats, [&stats] {
            stats.onTraffic(QStringLiteral(R"({"up":%1,"down":%2})")
                                .arg(1000 + QRandomGenerator::global()->bounded(500))
                                .arg(4000 + QRandomGenerator::global()->bounded(1000)));
        });
        traffic.start();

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
        // A plain event loop: QTest::qWait polls every 10 ms, which would count the benchmark's own
        // hundred wake-ups a second in the figure.
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop idle;
        QTimer::singleShot(std::chrono::seconds(seconds), &idle, &QEventLoop::quit);
        idle.exec();
        const double share = (cpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
        qInfo("home tab, connected and idle, %d s: CPU %.2f %% of one core, %d frames (goal <= 2 %%)", seconds,
              share * 100.0, frames);
    }
};

QTEST_MAIN(BenchHomeIdle)
#include "bench_home_idle.moc"
