// Cold start to first frame, and resident memory after start, of the client compared with a bare
// Qt Quick window of the same size started the same way in the same run. Each sample is a fresh
// process (this program started again with "--child"), so nothing is warm but the OS file cache;
// the medians of seven alternating pairs are compared.
//   first frame: process start to the window's first swapped frame (the client's start-up steps,
//                the root view and what it makes synchronously, the first render);
//   memory:      resident set 600 ms after that frame, once the first page (the consent page of a
//                fresh profile) and the start-up timers have run.
// Goal: the client's first frame at most 1.5x the bare window's, its memory at most 1.3x. The root
// view holds only the splash, the overlay host and loaders: the router's pages come right after the
// first frame, sheets, dialogs, toasts and the update dialog when first shown; the consent page
// loads no controls library and keeps no cached background layer.
// Offscreen there is no GPU: Qt Quick draws with its software renderer.
#include "app/app_startup.h"
#include "bench_mode.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Child: start, wait for the first frame, let start-up work settle briefly, report, exit.
int runChild(int argc, char **argv, bool client)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    auto report = [](QQuickWindow *window) {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
            static bool done = false;
            if (done)
                return;
            done = true;
            // The first frame is what the user waits for; memory is taken once the start-up
            // timers (splash minimum) have had a moment to run.
            printf("FIRST_FRAME\n");
            fflush(stdout);
            QTimer::singleShot(600, [] {
                printf("RSS %lld\n", residentKiB());
                fflush(stdout);
                QCoreApplication::quit();
            });
        });
    };
    if (client) {
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject *o, const QUrl &) {
            printf("ROOT_CREATED\n");
            fflush(stdout);
            if (auto *w = qobject_cast<QQuickWindow *>(o))
                report(w);
        });
        printf("APP_READY\n");
        fflush(stdout);
        AppStartup::startGuarded(AppStartup::run(engine), "Start-up");
    } else {
        printf("APP_READY\nROOT_CREATED\n");
        fflush(stdout);
        engine.loadData("import QtQuick\nWindow { width: 900; height: 700; visible: true; color: \"#0E0F12\" }");
        report(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)));
    }
    return app.exec();
}

struct Sample {
    qint64 appReadyMs = -1;    // the application object exists (process start, libraries, Qt)
    qint64 rootCreatedMs = -1; // the root view exists (the client's start-up steps and QML loading)
    qint64 firstFrameMs = -1;
    qint64 rssKiB = -1;
};

Sample runOnce(bool client, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orva.*=false"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--child"), client ? QStringLiteral("client") : QStringLiteral("bare")});
    Sample s;
    QByteArray out;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
        if (s.appReadyMs < 0 && out.contains("APP_READY"))
            s.appReadyMs = clock.elapsed();
        if (s.rootCreatedMs < 0 && out.contains("ROOT_CREATED"))
            s.rootCreatedMs = clock.elapsed();
        if (s.firstFrameMs < 0 && out.contains("FIRST_FRAME"))
            s.firstFrameMs = clock.elapsed();
        if (clock.elapsed() > 20000)
            break;
    }
    p.waitForFinished(2000);
    const qsizetype at = out.indexOf("RSS ");
    if (at >= 0)
        s.rssKiB = out.mid(at + 4).split('\n').value(0).trimmed().toLongLong();
    return s;
}

qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

} // namespace

class BenchStartup final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coldStartAgainstBareWindow()
    {
        QTemporaryDir home;
        const int runs = BenchMode::pick(7, 1);
        QList<qint64> clientMs, bareMs, clientRss, bareRss, clientReady, clientRoot;
        for (int i = 0; i < runs; ++i) {
            // Alternate so that drifts of the machine hit both alike.
            const Sample b = runOnce(false, home.path());
            const Sample c = runOnce(true, home.path());
            QVERIFY2(b.firstFrameMs > 0 && c.firstFrameMs > 0, "a child did not draw a frame");
            bareMs << b.firstFrameMs;
            clientMs << c.firstFrameMs;
            clientReady << c.appReadyMs;
            clientRoot << c.rootCreatedMs;
            bareRss << b.rssKiB;
            clientRss << c.rssKiB;
        }
        const double timeRatio = double(median(clientMs)) / double(median(bareMs));
        const double memoryRatio = double(median(clientRss)) / double(median(bareRss));
        qInfo("first frame: client %lld ms, bare %lld ms, ratio %.2f (goal <= 1.5)", median(clientMs), median(bareMs),
              timeRatio);
        qInfo("client phases (medians): application object at %lld ms, root view at %lld ms, first frame at %lld ms",
              median(clientReady), median(clientRoot), median(clientMs));
        qInfo("resident memory: client %lld KiB, bare %lld KiB, ratio %.2f (goal <= 1.3)", median(clientRss),
              median(bareRss), memoryRatio);
    }

    void clientColdStart()
    {
        if (BenchMode::isShort())
            QSKIP("the comparison above starts the client already");
        QTemporaryDir home;
        QBENCHMARK
        {
            runOnce(true, home.path());
        }
    }
};

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, qstrcmp(argv[2], "client") == 0);
    QCoreApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
