#pragma once

#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/state/state_holder.h"
#include "features/staking/staking_repository.h"
#include "features/staking/staking_state.h"

#include <QCoroTask>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>

// The app-wide staking holder: buys units of a tier and renews packages, and after every mutation
// reloads the summary, the first page of packages, the tiers and the ORVA price together, then has
// the wallet refreshed (onMutated). Screens that need its data on entry call load().
class StakingCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(StakingCubit)
    Q_PROPERTY(bool isPurchasing READ isPurchasing NOTIFY stateChanged)
    Q_PROPERTY(bool isRenewing READ isRenewing NOTIFY stateChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY stateChanged)
    Q_PROPERTY(bool hasTiers READ hasTiers NOTIFY stateChanged)
    Q_PROPERTY(bool hasOrvaPrice READ hasOrvaPrice NOTIFY stateChanged)
    // Decimal texts ("" when unknown).
    Q_PROPERTY(QString orvaPriceText READ orvaPriceText NOTIFY stateChanged)
    Q_PROPERTY(QString earningsBalanceText READ earningsBalanceText NOTIFY stateChanged)
public:
    using OnMutated = std::function<QCoro::Task<>()>;
    static constexpr int packagePageSize = 20;

    StakingCubit(std::shared_ptr<StakingRepository> repository, OnMutated onMutated, QObject *parent = nullptr);
    ~StakingCubit() override;

    static StakingCubit *create(QQmlEngine *, QJSEngine *) { return registrySingleton<StakingCubit>(); }

    const StakingState &state() const { return m_state.get(); }

    // None means the purchase failed and state().error says why. The answer comes after the state
    // and the wallet are fresh.
    QCoro::Task<std::optional<StakingPurchaseResponse>> purchasePackage(QString tierId, QString paymentMethod,
                                                                        int quantity);
    QCoro::Task<std::optional<StakingRenewResponse>> renewPackage(qint64 packageId, QString paymentMethod);
    // The four reloads, then the wallet refresh.
    QCoro::Task<> reloadAfterMutation();
    // The four reloads only: what a screen needs on entry.
    QCoro::Task<> load();
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void clearError();

    // Back to the initial state, dropping every answer under way (sign-out, expiry, deletion).
    Q_INVOKABLE void reset();
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

    bool isPurchasing() const { return state().isPurchasing; }
    bool isRenewing() const { return state().isRenewing; }
    bool hasSummary() const { return state().summary.has_value(); }
    bool hasTiers() const { return !state().tiers.isEmpty(); }
    bool hasOrvaPrice() const { return state().orvaPriceValue().has_value(); }
    QString orvaPriceText() const;
    QString earningsBalanceText() const;

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(StakingState next);
    QCoro::Task<> reload();
    QCoro::Task<> loadSummary(quint64 session);
    QCoro::Task<> loadPackages(quint64 session);
    QCoro::Task<> loadTiers(quint64 session);
    QCoro::Task<> loadOrvaPrice(quint64 session);
    bool stale(quint64 session) const { return m_closed || session != m_session; }

    std::shared_ptr<StakingRepository> m_repository;
    OnMutated m_onMutated;
    StateHolder<StakingState> m_state;
    quint64 m_session = 0;
    bool m_closed = false;
};
