#pragma once

#include "core/utils/clock.h"
#include "features/connect/membership_source.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <functional>
#include <optional>

class ConnectCubit;
class NodeRepository;
class QJSEngine;
class QQmlEngine;

namespace QuotaEvents {
Q_NAMESPACE
QML_ELEMENT
// The home shell tells the two warnings apart by this order.
enum class QuotaEvent { WarningFiveMin, WarningOneMin, Expired, PremiumExpired };
Q_ENUM_NS(QuotaEvent)
} // namespace QuotaEvents
using QuotaEvents::QuotaEvent;

// The free-time figures for display.
struct QuotaSnapshot final {
    std::optional<qint64> remainingSeconds;
    std::optional<qint64> totalSeconds;
    bool operator==(const QuotaSnapshot &) const = default;
};

struct FreeQuotaTimings {
    std::chrono::milliseconds fetchPeriod{30000};
    std::chrono::milliseconds tickPeriod{1000};
    std::chrono::milliseconds freshness{120000};
    // A timer cannot hold a moment months ahead; longer waits are armed in steps of this.
    std::chrono::milliseconds longestTimer{std::chrono::hours(24)};
};

// The free daily time of users without membership: fetched from the service, counted down every
// second while connected, warned about at five minutes and at one, and enforced at zero. It also
// watches a member's expiry, so a lapsed member on a premium node is disconnected.
class FreeQuotaService final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(FreeQuotaService)
    // Numbers or undefined.
    Q_PROPERTY(QVariant remainingSeconds READ remainingValue NOTIFY changed)
    Q_PROPERTY(QVariant totalSeconds READ totalValue NOTIFY changed)

public:
    FreeQuotaService(NodeRepository &nodes, ConnectCubit &connect, MembershipSource &membership, Clock *clock = nullptr,
                     FreeQuotaTimings timings = {}, QObject *parent = nullptr);
    ~FreeQuotaService() override;

    static FreeQuotaService *create(QQmlEngine *, QJSEngine *);

    QCoro::Task<> fetchOnce();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void reconcilePremium();

    QuotaSnapshot snapshot() const { return {m_remaining, m_total}; }
    // The remaining seconds when they can be trusted: while counting down, or within the freshness
    // limit of the last fetch.
    std::optional<qint64> freshRemainingSeconds() const;
    bool running() const { return m_running; }

    QVariant remainingValue() const { return m_remaining ? QVariant(m_remaining.value()) : QVariant(); }
    QVariant totalValue() const { return m_total ? QVariant(m_total.value()) : QVariant(); }

Q_SIGNALS:
    // The numbers changed.
    void changed();
    // Delivered from the event loop, never from inside the call that raised it.
    void quotaEvent(QuotaEvents::QuotaEvent event);

private:
    void onConnectState();
    void start();
    void stop();
    void tick();
    void checkThresholds();
    void raise(QuotaEvent event);
    void handleExpiry();
    void armExpiryTimer(const QDateTime &at);
    bool isPremium() const { return m_membership.isPremium(); }

    NodeRepository &m_nodes;
    QPointer<ConnectCubit> m_connect;
    MembershipSource &m_membership;
    Clock *m_clock;
    FreeQuotaTimings m_timings;

    std::optional<qint64> m_remaining;
    std::optional<qint64> m_total;
    std::optional<QDateTime> m_fetchedAt;
    std::optional<QDateTime> m_lastTick;
    bool m_running = false;
    bool m_connectionEnded = false;
    quint64 m_fetchGen = 0;
    bool m_expiredRaised = false;
    bool m_fiveRaised = false;
    bool m_oneRaised = false;
    bool m_firstFetchDone = false;

    QTimer m_expiryTimer;
    QDateTime m_expiryAt;
    bool m_premiumExpiryHandled = false;
    std::optional<QString> m_refreshedForExpiry;

    QTimer m_fetchTimer;
    QTimer m_tickTimer;
};
