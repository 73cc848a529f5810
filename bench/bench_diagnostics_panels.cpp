#include "app/composition.h"
#include "connect_road_rig.h"
#include "core/config/app_version.h"
#include "core/config/env_config.h"
#include "core/di/registry.h"
#include "features/diagnostics/app_log_collector.h"
#include "features/diagnostics/clash_connections_cubit.h"

#include <QCoroQml>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <sys/resource.h>

// The QML module is linked statically; this reference keeps its plugin in the executable so that
// "import Orva" resolves.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

// The diagnostics panels on screen under load: the logs panel while the core logs 10,000 lines a
// second (frame times and the client's CPU share), and the connections panel with 2,000 live
// connections (CPU share while watched, and after Stop). Run offscreen with the software renderer:
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ./bench_diagnostics_panels
// BENCH_SECONDS sets the length of each phase (default 10; 2 with ORVA_BENCH_SHORT=1).
class BenchDiagnosticsPanels final : public QObject {
    Q_OBJECT

    static double cpuSeconds()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }

    static int seconds()
    {
        // An unset or non-numeric variable reads as 0, so it falls through to the default just
        // like a zero or negative length.
        const int s = qEnvironmentVariableIntValue("BENCH_SECONDS");
        if (s > 0)
            return s;
        return qEnvironmentVariableIntValue("ORVA_BENCH_SHORT") == 1 ? 2 : 10;
    }

    template <typename T> static std::shared_ptr<T> borrowed(T &object)
    {
        // The empty deleter lets the registry share an object it does not own. The object must
        // therefore outlive its registry entry.
        return std::shared_ptr<T>(&object, [](T *) {});
    }

    // Frame times: from the start of a frame's synchronisation to the end of its rendering.
    struct FrameClock {
        QElapsedTimer clock;
        qint64 start = -1;
        QList<double> ms;
        // The lambdas keep a pointer to this clock, so it must stay in place while the window can
        // still render.
        void attach(QQuickWindow &w)
        {
            clock.start();
            // With a threaded render loop these signals come from the render thread. The direct
            // connection takes the time there and then, where a queued call would add the GUI
            // thread's delay.
            QObject::connect(
                &w, &QQuickWindow::beforeSynchronizing, &w, [this] { start = clock.nsecsElapsed(); },
                Qt::DirectConnection);
            QObject::connect(
                &w, &QQuickWindow::afterRendering, &w,
                [this] {
                    // A negative start means no synchronisation was seen, as when attaching in the
                    // middle of a frame; such a rendering is not counted.
                    if (start >= 0)
                        ms << double(clock.nsecsElapsed() - start) / 1e6;
                    start = -1;
                },
                Qt::DirectConnection);
        }
        double percentile(double p) const
        {
            if (ms.isEmpty())
                return 0;
            QList<double> sorted = ms;
            std::sort(sorted.begin(), sorted.end());
            // The index is cut down to a whole number: with 5 samples p = 0.5 gives 2.5, so index
            // 2, the middle one. The cap is for p = 1, which would point one past the end.
            return sorted.at(qMin(sorted.size() - 1, qsizetype(p * double(sorted.size()))));
        }
    };

private Q_SLOTS:
    void initTestCase() { QCoro::Qml::registerTypes(); }

    void logsPanelAtTenThousandLinesPerSecond()
    {
        ConnectRoad::RoadRig rig; // disconnected: lines arrive as the core's console output
        QVERIFY(rig.setUp());
        AppLogCollector appLogs(100);
        di().reset();
        composeShell(di());
        di().registerReady<ConnectCubit>(borrowed(*rig.cubit));
        di().registerReady<ClashApiClient>(borrowed(*rig.clashApi));
        di().registerReady<ClashLogStore>(borrowed(*rig.logStore));
        di().registerReady<AppLogCollector>(borrowed(appLogs));
        // The screen's heading reads the configuration and the version.
        di().registerReady<EnvConfig>(std::make_shared<EnvConfig>(EnvConfig::fromValues(
            {{EnvConfig::Keys::clashApiBaseUrl, QStringLiteral("http://127.0.0.1:%1").arg(rig.apiPort)}})));
        di().registerReady<AppVersion>(std::make_shared<AppVersion>(
            AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("2.4.1"), QStringLiteral("37")}));

        QQuickWindow window;
        window.resize(1000, 760);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Orva\nDiagnosticsPage { width: 1000; height: 760 }",
                          QUrl(QStringLiteral("qrc:/bench/Page.qml")));
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        // This sets the visual parent only; the unique_ptr still owns the page.
        qobject_cast<QQuickItem *>(page.get())->setParentItem(window.contentItem());

        // The lines are formatted beforehand so that building strings is not charged to the
        // measured phases.
        QStringList pool;
        for (int i = 0; i < 1000; ++i)
            pool << QStringLiteral("INFO[%1] router: outbound/vless[n1]: inbound connection to 93.184.216.34:443")
                        .arg(i);
        // One phase with the window hidden (the store and its log file alone), one with the panel shown;
        // the difference is what drawing the panel costs.
        const auto phase = [&](bool shown, FrameClock &frames) -> double {
            if (shown)
                window.show();
            else
                window.hide();
            // Showing or hiding the window settles first, so the first frames after the change
            // stay out of the frame times.
            QTest::qWait(300);
            frames.attach(window);
            int sent = 0;
            const int total = seconds() * 10000;
            QElapsedTimer pace;
            QTimer feeder;
            feeder.setInterval(5);
            connect(&feeder, &QTimer::timeout, this, [&] {
                // Ten lines are due per elapsed millisecond: 50 after 5 ms, and if the next tick
                // comes late at 30 ms, the 250 missing ones go out at once. The rate thus holds
                // even when the timer is delayed.
                const int due = qMin<int>(total, int(pace.elapsed() * 10));
                while (sent < due)
                    rig.logStore->onTunnelLine(pool.at(sent++ % pool.size()));
            });
            const double cpuBefore = cpuSeconds();
            QElapsedTimer wall;
            wall.start();
            pace.start();
            feeder.start();
            // The five extra seconds end the phase if the client cannot keep up; the share is then
            // taken over the time that really passed.
            while (sent < total && wall.elapsed() < (seconds() + 5) * 1000)
                QTest::qWait(10);
            feeder.stop();
            // 1.0 is one full core: 3 s of CPU in 10 s gives 0.3, printed as 30 %. Several busy
            // threads can push it above 1.
            return (cpuSeconds() - cpuBefore) / (double(wall.elapsed()) / 1000.0);
        };
        FrameClock hiddenFrames;
        FrameClock frames;
        double hidden = 0;
        double shown = 0;
        QBENCHMARK_ONCE
        {
            hidden = phase(false, hiddenFrames);
            shown = phase(true, frames);
        }
        qInfo().noquote() << QStringLiteral(
                                 "logs at 10,000 lines/s: CPU %1 % of one core with the panel hidden, %2 % shown; "
                                 "%3 frames, frame p50 %4 ms, p99 %5 ms")
                                 .arg(hidden * 100.0, 0, 'f', 1)
                                 .arg(shown * 100.0, 0, 'f', 1)
                                 .arg(frames.ms.size())
                                 .arg(frames.percentile(0.5), 0, 'f', 2)
                                 .arg(frames.percentile(0.99), 0, 'f', 2);
        // The page goes before the objects it shows, and the registry is emptied before the
        // borrowed locals go out of scope.
        page.reset();
        di().reset();
    }

    void connectionsPanelWithTwoThousandConnections()
    {
        QTemporaryDir dir;
        // Port 0 asks for any free port, so parallel runs do not collide; the real number is read
        // back from a file in the temporary directory.
        const QJsonObject config{
            {QStringLiteral("outbounds"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("vless")},
                                                                 {QStringLiteral("tag"), QStringLiteral("n1")}}}},
            {QStringLiteral("experimental"),
             QJsonObject{{QStringLiteral("clash_api"),
                          QJsonObject{{QStringLiteral("external_controller"), QStringLiteral("127.0.0.1:0")}}}}}};
        QFile f(dir.filePath(QStringLiteral("config.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(config).toJson());
        f.close();
        QProcess core;
        core.start(QStringLiteral(FAKE_CORE_PATH),
                   {QStringLiteral("run"), QStringLiteral("-D"), dir.path(), QStringLiteral("-c"), f.fileName()});
        QVERIFY(core.waitForStarted());
        // Gives 0 until the file can be opened and holds a number, which lets the check below poll
        // it.
        auto port = [&dir] {
            QFile p(dir.filePath(QStringLiteral("fake_core_api.port")));
            return p.open(QIODevice::ReadOnly) ? QString::fromLatin1(p.readAll()).toInt() : 0;
        };
        QTRY_VERIFY(port() > 0);
        ClashApiClient api(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port())), QString());
        QVERIFY(QCoro::waitFor(api.request(QStringLiteral("PUT"), QStringLiteral("/_fake/connections?count=2000")))
                    .isAccepted());

        ClashConnectionsCubit cubit(api, [](ToastCenter::Kind, const QString &, const QString &, int) {});
        di().reset();
        composeShell(di());
        QQuickWindow window;
        window.resize(1000, 760);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Orva\nClashConnectionsPanel { width: 1000; height: 760 }",
                          QUrl(QStringLiteral("qrc:/bench/Conn.qml")));
        // The cubit is set during creation, so the panel's bindings find it on their first
        // evaluation.
        std::unique_ptr<QObject> panel(
            component.createWithInitialProperties({{QStringLiteral("cubit"), QVariant::fromValue(&cubit)}}));
        QVERIFY2(panel, qPrintable(component.errorString()));
        qobject_cast<QQuickItem *>(panel.get())->setParentItem(window.contentItem());
        window.show();
        QTest::qWait(300);

        const auto measure = [](int secs) {
            const double cpu = cpuSeconds();
            QElapsedTimer wall;
            wall.start();
            QTest::qWait(secs * 1000);
            return (cpuSeconds() - cpu) / (double(wall.elapsed()) / 1000.0);
        };
        FrameClock frames;
        frames.attach(window);
        double watched = 0;
        // The wait for all 2,000 rows comes before the measurement, so the first fill is not part
        // of the watched share.
        QBENCHMARK_ONCE
        {
            cubit.start();
            QTRY_COMPARE(cubit.count(), 2000);
            watched = measure(seconds());
        }
        // Taken before Stop, because the clock stays attached and would also count frames drawn
        // afterwards.
        const qsizetype watchedFrames = frames.ms.size();
        cubit.stop();
        QTest::qWait(500); // the last answer under way
        const double idle = measure(seconds());
        qInfo().noquote()
            << QStringLiteral(
                   "connections panel, 2,000 connections: watching CPU %1 % of one core (%2 frames, p99 %3 ms); "
                   "after Stop CPU %4 %")
                   .arg(watched * 100.0, 0, 'f', 1)
                   .arg(watchedFrames)
                   .arg(frames.percentile(0.99), 0, 'f', 2)
                   .arg(idle * 100.0, 0, 'f', 2);
        panel.reset();
        core.kill();
        core.waitForFinished();
    }
};

QTEST_MAIN(BenchDiagnosticsPanels)
#include "bench_diagnostics_panels.moc"
