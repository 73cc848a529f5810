#pragma once

#include "core/state/state_holder.h"
#include "features/premium/premium_state.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class PendingCheckoutStorage;
class PremiumRepository;
class TokenFormatSource;

// The subscription screen's holder: plans, the crypto payment method (offered, preselected or
// refused), the chosen plan, and a mirror of the stored pending checkout.
class PremiumCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PremiumScreens")
    Q_DISABLE_COPY_MOVE(PremiumCubit)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool planLoadFailed READ planLoadFailed NOTIFY stateChanged)
    // One map per plan: id, label (the plan's duration), price, unit ("USDT" or empty), durationDays.
    Q_PROPERTY(QVariantList planCells READ planCells NOTIFY stateChanged)
    Q_PROPERTY(int selectedPlanIndex READ selectedPlanIndex NOTIFY stateChanged)
    Q_PROPERTY(bool hasSelectedPlan READ hasSelectedPlan NOTIFY stateChanged)
    Q_PROPERTY(QString selectedPlanId READ selectedPlanId NOTIFY stateChanged)
    Q_PROPERTY(QString selectedPlanLabel READ selectedPlanLabel NOTIFY stateChanged)
    // The selected plan's USDT price (decimals of the USDT token), "0" without a plan.
    Q_PROPERTY(QString selectedPriceUsdt READ selectedPriceUsdt NOTIFY stateChanged)
    // The same, rounded up to 4 decimals without a token: the bar's value while crypto is not chosen.
    Q_PROPERTY(QString selectedPriceCeil READ selectedPriceCeil NOTIFY stateChanged)
    // Per-month price of the selected plan (empty without one) and its savings text.
    Q_PROPERTY(QString perMonthUsdt READ perMonthUsdt NOTIFY stateChanged)
    Q_PROPERTY(QString savings READ savings NOTIFY stateChanged)
    Q_PROPERTY(bool cryptoAvailable READ cryptoAvailable NOTIFY stateChanged)
    Q_PROPERTY(bool cryptoSelected READ cryptoSelected NOTIFY stateChanged)
    Q_PROPERTY(bool cryptoHidden READ cryptoHidden NOTIFY stateChanged)
    // The crypto method's display name (empty: the screen shows its own "Crypto (USDT)").
    Q_PROPERTY(QString cryptoDisplayName READ cryptoDisplayName NOTIFY stateChanged)
    Q_PROPERTY(QString cryptoIconUrl READ cryptoIconUrl NOTIFY stateChanged)
    Q_PROPERTY(QString cryptoSymbol READ cryptoSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool hasPendingCheckout READ hasPendingCheckout NOTIFY stateChanged)
    Q_PROPERTY(QString pendingOutTradeNo READ pendingOutTradeNo NOTIFY stateChanged)
public:
    PremiumCubit(PremiumRepository &repository, PendingCheckoutStorage &storage, const TokenFormatSource &tokens,
                 QObject *parent = nullptr);

    const PremiumState &state() const { return m_state.get(); }

    QCoro::Task<> loadPlans();
    Q_INVOKABLE void load();
    Q_INVOKABLE void selectPlan(int index);
    Q_INVOKABLE void selectCryptoMethod();
    Q_INVOKABLE void refreshPendingCheckout();
    Q_INVOKABLE void markCryptoUnavailable();
    // Drops answers still on their way (the route is going).
    Q_INVOKABLE void close() { m_closed = true; }

    bool loading() const { return state().loading; }
    bool planLoadFailed() const { return state().planLoadFailed; }
    QVariantList planCells() const;
    int selectedPlanIndex() const { return state().selectedPlanIndex; }
    bool hasSelectedPlan() const { return state().selectedPlan() != nullptr; }
    QString selectedPlanId() const;
    QString selectedPlanLabel() const;
    QString selectedPriceUsdt() const;
    QString selectedPriceCeil() const;
    QString perMonthUsdt() const;
    QString savings() const;
    bool cryptoAvailable() const { return state().cryptoAvailable(); }
    bool cryptoSelected() const { return state().cryptoSelected; }
    bool cryptoHidden() const { return state().cryptoHidden; }
    QString cryptoDisplayName() const;
    QString cryptoIconUrl() const;
    QString cryptoSymbol() const;
    bool hasPendingCheckout() const { return state().hasPendingCheckout; }
    QString pendingOutTradeNo() const { return state().pendingOutTradeNo; }

    // Months a plan covers for its per-month price: days / 30 rounded, clamped to 1..120.
    [[nodiscard]] static int monthsOf(qint64 durationDays);

Q_SIGNALS:
    void stateChanged();

private:
    void publish(PremiumState next);
    // Every change but a failure clears the error.
    PremiumState next() const;

    PremiumRepository &m_repository;
    PendingCheckoutStorage &m_storage;
    const TokenFormatSource &m_tokens;
    StateHolder<PremiumState> m_state;
    bool m_closed = false;
};
