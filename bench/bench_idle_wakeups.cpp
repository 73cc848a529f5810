#include "bench_mode.h"
#include "connect_road_rig.h"
#include "fake_membership.h"
#include "features/connect/free_quota_service.h"
#include "test_util.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

// Wake-ups while connected and idle: a free user connects through the controller with the stand-in
// service and core, then nothing happens for a while. Every timer event delivered on the UI thread
// in that window is counted by its owner, and reported per minute. What the client should show:
// the latency poll (2 s), the free-time countdown (1 s), the free-time fetch (30 s); the log file's
// 2 s flush only while core lines arrive; the log view's once-a-frame notice only while lines arrive.
// Window length: BENCH_SECONDS (default 35, so the 30 s fetch shows). The stand-in core streams a
// log line every BENCH_CORE_LOG_MS (default: none within the window, so the window is truly idle;
// 200 shows the cost of a chatty core).
class BenchIdleWakeups final : public QObject {
    Q_OBJECT

    struct Owner {
        const void *at;
        size_t size;
        QString name;
    };
    QList<Owner> m_owners;
    QMap<QString, int> m_counts;
    bool m_counting = false;

    template <typename T> void own(const T *object, const QString &name)
    {
        if (object)
            m_owners.append({object, sizeof(T), name});
    }

    // Member timers have no parent, so they are told apart by where they live.
    QString ownerOf(const QObject *o) const
    {
        for (const QObject *p = o; p; p = p->parent()) {
            const auto *bytes = reinterpret_cast<const char *>(p);
            for (const Owner &w : m_owners)
                if (bytes >= static_cast<const char *>(w.at) && bytes < static_cast<const char *>(w.at) + w.size)
                    return w.name;
        }
        return QString::fromLatin1(o->parent() ? o->parent()->metaObject()->className() : "(no owner)");
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_counting && event->type() == QEvent::Timer) {
            QString key;
            if (const auto *t = qobject_cast<QTimer *>(watched))
                key = QStringLiteral("%1: QTimer %2 ms%3")
                          .arg(ownerOf(t))
                          .arg(t->interval())
                          .arg(t->isSingleShot() ? QStringLiteral(" single-shot") : QString());
            else {
                // Timers without a QTimer (QTimer::singleShot with a functor, startTimer): their
                // interval still tells whose they are.
                qint64 interval = -1;
                const int id = static_cast<QTimerEvent *>(event)->timerId();
                for (const auto &info : QAbstractEventDispatcher::instance()->registeredTimers(watched))
                    if (info.timerId == id)
                        interval = info.interval;
                key = QStringLiteral("%1: %2 %3 ms")
                          .arg(ownerOf(watched), QString::fromLatin1(watched->metaObject()->className()))
                          .arg(interval);
            }
            ++m_counts[key];
        }
        return QObject::eventFilter(watched, event);
    }

private Q_SLOTS:
    void connectedAndIdle()
    {
        const int seconds = qEnvironmentVariableIntValue("BENCH_SECONDS") > 0
                                ? qEnvironmentVariableIntValue("BENCH_SECONDS")
                                : BenchMode::pick(35, 3);
        const QByteArray logPeriod = qgetenv("BENCH_CORE_LOG_MS");
        qputenv("FAKE_CORE_TICK_MS", logPeriod.isEmpty() ? QByteArray("3600000") : logPeriod);
        ConnectRoad::RoadRig rig;
        QVERIFY(rig.setUp());
        // The rig polls fast for its tests; here every holder runs with the product's timings.
        rig.statsStore = std::make_unique<ClashStatsStore>(*rig.clashApi, *rig.cubit);
        FakeMembership member; // a signed-in user without membership
        member.loaded = true;
        auto quota = std::make_unique<FreeQuotaService>(*rig.nodeRepository, *rig.cubit, member);
        await(quota->fetchOnce());

        own(rig.cubit.get(), QStringLiteral("ConnectCubit"));
        own(rig.statsStore.get(), QStringLiteral("ClashStatsStore"));
        own(quota.get(), QStringLiteral("FreeQuotaService"));
        own(rig.logStore.get(), QStringLiteral("ClashLogStore"));
        own(rig.logFile.get(), QStringLiteral("LogStorageService"));
        own(rig.clashApi.get(), QStringLiteral("ClashApiClient"));
        own(rig.http.get(), QStringLiteral("HttpClient (service)"));
        own(&rig.service, QStringLiteral("stand-in service"));
        own(this, QStringLiteral("bench"));

        await(rig.cubit->connect());
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        QTest::qWait(1000); // the first latency probe, the traffic socket and the log stream settle

        qApp->installEventFilter(this);
        const int logLinesBefore = rig.logStore->count();
        m_counting = true;
        QEventLoop loop;
        QTimer window;
        own(&window, QStringLiteral("bench"));
        window.setSingleShot(true);
        connect(&window, &QTimer::timeout, &loop, &QEventLoop::quit);
        window.start(std::chrono::seconds(seconds));
        loop.exec();
        m_counting = false;
        qApp->removeEventFilter(this);

        int total = 0;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("bench:")))
                continue;
            total += it.value();
            qInfo("%6.1f /min  %s", it.value() * 60.0 / seconds, qPrintable(it.key()));
        }
        qInfo("total %.1f timer wake-ups per minute over %d s; core log lines that arrived meanwhile: %d",
              total * 60.0 / seconds, seconds, rig.logStore->count() - logLinesBefore);
        QCOMPARE(rig.cubit->state().status, ConnectStatus::Connected);
        await(rig.cubit->disconnect());
    }
};

QTEST_MAIN(BenchIdleWakeups)
#include "bench_idle_wakeups.moc"
