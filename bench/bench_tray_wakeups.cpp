/*
 * Counts timer events in this process while a connected tray service runs, and prints them per
 * minute by source. An event filter on the application sees the events and tallies them while
 * countFor has a window open; countFor runs an event loop for the given seconds and then prints
 * the tally. The one slot builds the service on fakes and measures it twice, before and after
 * telling it that the popover is visible.
 */
#include "bench_mode.h"
#include "fake_desktop.h"
#include "features/desktop/menu_bar_service.h"
#include "platform/method_channel.h"
#include "test_util.h"

#include <QEventLoop>
#include <QMap>
#include <QTest>
#include <QTimer>

// Timer wake-ups the tray costs while connected: with the popover hidden only the 1 s status push
// should show; with it shown, the 2 s connection-detail poll as well. The tray's runner is a
// stand-in that takes every message; the core answers the detail poll at once. Each window lasts
// BENCH_SECONDS (default 10).
class BenchTrayWakeups final : public QObject {
    Q_OBJECT
    QMap<QString, int> m_counts;
    bool m_counting = false;
    const QObject *m_service = nullptr;
    int m_messages = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_counting && event->type() == QEvent::Timer) {
            const auto *t = qobject_cast<QTimer *>(watched);
            // Timers held by value in the service lie inside its bytes, so an address within
            // sizeof(MenuBarService) of its start marks one as the tray's. A timer allocated on
            // the heap would be counted under other.
            const bool tray =
                t && reinterpret_cast<const char *>(t) >= reinterpret_cast<const char *>(m_service) &&
                reinterpret_cast<const char *>(t) < reinterpret_cast<const char *>(m_service) + sizeof(MenuBarService);
            ++m_counts[tray ? QStringLiteral("MenuBarService: QTimer %1 ms").arg(t->interval())
                            : QStringLiteral("other: %1").arg(QString::fromLatin1(watched->metaObject()->className()))];
        }
        return QObject::eventFilter(watched, event);
    }

    void countFor(int seconds, const char *label)
    {
        // Each window starts from zero, so messages sent during init or the visibility call stay
        // out.
        m_counts.clear();
        m_messages = 0;
        qApp->installEventFilter(this);
        m_counting = true;
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
        loop.exec();
        m_counting = false;
        qApp->removeEventFilter(this);
        qInfo("%s:", label);
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            // The bench's own window is the one single-shot timer.
            if (!it.key().startsWith(QLatin1String("other: QSingleShotTimer")))
                qInfo("%6.1f /min  %s", it.value() * 60.0 / seconds, qPrintable(it.key()));
        // Scaled to a minute: 10 messages in a 10 s window print as 60.0.
        qInfo("%6.1f messages to the tray per minute", m_messages * 60.0 / seconds);
    }

private Q_SLOTS:
    void connectedTray()
    {
        const int seconds = qEnvironmentVariableIntValue("BENCH_SECONDS") > 0
                                ? qEnvironmentVariableIntValue("BENCH_SECONDS")
                                : BenchMode::pick(10, 2);
        MethodChannelHost channels;
        channels.setRunnerHandler(MethodChannel::menuBar,
                                  [this](const QString &, const QVariant &) -> QCoro::Task<ChannelReply> {
                                      ++m_messages;
                                      co_return ChannelReply::success();
                                  });
        FakeDesktop desktop;
        desktop.state.status = ConnectStatus::Connected;
        desktop.state.connectedAt = QDateTime::currentDateTimeUtc();
        desktop.liveStats = {42, 1000, 200};
        desktop.connectionsBody = QStringLiteral(R"({"downloadTotal":1,"uploadTotal":2,"connections":[]})");
        desktop.fetched = QList<VpnNode>{};
        // Declared after the channels and the fake desktop it works with, so it is destroyed
        // before them. The one fake fills three roles.
        MenuBarService service(channels, desktop, desktop, desktop);
        // The filter compares timer addresses with this pointer, so it must be set before the
        // first countFor.
        m_service = &service;
        await(service.init());

        countFor(seconds, "connected, popover hidden");
        await(channels.callClient(MethodChannel::menuBar, QStringLiteral("popoverVisible"), true));
        countFor(seconds, "connected, popover shown");
    }
};

QTEST_MAIN(BenchTrayWakeups)
#include "bench_tray_wakeups.moc"
