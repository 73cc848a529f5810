#pragma once

#include "core/state/state_holder.h"
#include "features/premium/checkout_state.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class AnalyticsService;
class Clock;
class PendingCheckoutStorage;
class PremiumRepository;
struct MembershipPlan;
struct MembershipStatusResponse;

struct CheckoutTimings {
    std::chrono::milliseconds poll{3000};
    std::chrono::milliseconds slowPoll{15000};
    std::chrono::milliseconds slowThreshold{300000};
    std::chrono::milliseconds verifySpacing{3000};
};

// Opens the payment page in the browser; answers whether it was handed over.
using CheckoutLauncher = std::function<bool(const QUrl &)>;

// One hosted crypto checkout from creation to its outcome: membership snapshot, creation, the
// stored record, the browser, polling of the gateway order, then membership reads until the
// upgrade shows. Every outcome is a phase; nothing is thrown to the page.
class CheckoutCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PremiumScreens")
    Q_DISABLE_COPY_MOVE(CheckoutCubit)
    Q_PROPERTY(CheckoutPhase::Value phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(QString outTradeNo READ outTradeNo NOTIFY stateChanged)
    Q_PROPERTY(QString amountUsdt READ amountUsdt NOTIFY stateChanged)
    Q_PROPERTY(QString planId READ planId NOTIFY stateChanged)
    Q_PROPERTY(QString planName READ planName NOTIFY stateChanged)
    Q_PROPERTY(bool slowConfirmation READ slowConfirmation NOTIFY stateChanged)
    Q_PROPERTY(bool hasPaymentPage READ hasPaymentPage NOTIFY stateChanged)
    Q_PROPERTY(int errorCode READ errorCodeOrZero NOTIFY stateChanged)
public:
    // The membership reload that follows a verified checkout (the profile holder's load).
    using ProfileReload = std::function<QCoro::Task<void>()>;

    CheckoutCubit(PremiumRepository &repository, PendingCheckoutStorage &storage, ProfileReload reloadProfile,
                  AnalyticsService *analytics, CheckoutLauncher launcher, const Clock &clock,
                  CheckoutTimings timings = {}, QObject *parent = nullptr);
    ~CheckoutCubit() override;

    // Only https links with a host are opened; http only on the loopback address (the stand-in).
    [[nodiscard]] static bool isOpenableCheckoutUrl(const QUrl &url);

    const CheckoutState &state() const { return m_state.get(); }
    CheckoutPhase::Value phase() const { return state().phase; }
    QString outTradeNo() const { return state().outTradeNo; }
    QString amountUsdt() const { return state().amountUsdt; }
    QString planId() const { return state().planId; }
    QString planName() const { return state().planName; }
    bool slowConfirmation() const { return state().slowConfirmation; }
    bool hasPaymentPage() const { return !state().checkoutUrl.isEmpty(); }
    int errorCodeOrZero() const { return state().errorCode.value_or(0); }
    bool isPollTimerActive() const { return m_pollTimer.isActive(); }
    std::chrono::milliseconds pollInterval() const { return std::chrono::milliseconds(m_pollTimer.interval()); }
    bool isClosed() const { return m_closed; }

    QCoro::Task<> start(MembershipPlan plan);
    QCoro::Task<> resume(QString outTradeNo);
    QCoro::Task<> pollNow();
    QCoro::Task<> checkAgain();
    QCoro::Task<> startNew();

    // For the page: the same operations, started without waiting.
    Q_INVOKABLE void startWithPlan(const QString &planId, const QString &planName);
    Q_INVOKABLE void resumeOrder(const QString &outTradeNo);
    Q_INVOKABLE void requestPoll();
    Q_INVOKABLE void requestCheckAgain();
    Q_INVOKABLE void requestStartNew();
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void reopenPaymentPage();
    // Stops polling; nothing is published afterwards.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void stateChanged();
    // The payment page was not opened (not a safe https link, or the browser refused it).
    void paymentPageOpenFailed();

private:
    QCoro::Task<> begin(QString planId, QString planName);
    QCoro::Task<> tick();
    QCoro::Task<> tickBody();
    QCoro::Task<> verify();
    QCoro::Task<> verifyBody();
    bool showsUpgrade(const MembershipStatusResponse &status) const;
    void startPolling();
    void stopPolling();
    void launch(const QString &url);
    void publish(CheckoutState next);
    // Closed, or the session the checkout belongs to has ended.
    bool stale();
    CheckoutState current() const { return state(); }

    PremiumRepository &m_repository;
    PendingCheckoutStorage &m_storage;
    ProfileReload m_reloadProfile;
    AnalyticsService *m_analytics;
    CheckoutLauncher m_launcher;
    const Clock &m_clock;
    CheckoutTimings m_timings;
    StateHolder<CheckoutState> m_state;
    QTimer m_pollTimer;
    bool m_closed = false;
    bool m_ticking = false;
    bool m_verifying = false;
    QDateTime m_createdAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    std::optional<bool> m_isPremiumBefore;
    std::optional<QDateTime> m_expiresAtBefore;
    quint64 m_session = 0; // the pending store's session epoch when this checkout began
};
