#pragma once

#include "core/error/failure.h"
#include "core/network/models/staking_dto.h"
#include "core/network/models/wallet_dto.h"
#include "core/state/state_holder.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class Clock;
class StakingRepository;

struct PackageDetailState final {
    bool isLoading = false;
    std::optional<Failure> error;
    std::optional<StakingPackageDetailResponse> detail;
    bool isRedeeming = false;
    bool redeemSuccess = false;
    std::optional<StakingRedeemResponse> redeemResult;
    int countdownSeconds = 3600;
    std::optional<PriceItem> orvaPrice;
    std::optional<bool> autoRenewOverride;
    bool isTogglingAutoRenew = false;

    bool operator==(const PackageDetailState &) const = default;

    // The switch's value: the choice made here, else the detail's, else off.
    bool autoRenew() const { return autoRenewOverride.value_or(detail && detail->autoRenew.value_or(false)); }
    double countdownProgress() const { return (3600 - countdownSeconds) / 3600.0; }
    QString countdownFormatted() const;
    // Hourly reward, else reward per minute × 60, else 0.
    money::Decimal rewardPerHour() const;
    std::optional<money::Decimal> orvaPriceValue() const;
};

// One owned package on screen: its live detail (fetched again every 5 s), the seconds to the next
// full hour (fetched again when a new hour begins), the ORVA price, auto-renew with an optimistic
// switch and redemption. Per screen; closing it stops both timers and drops later answers.
class PackageDetailCubit final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PackageDetailCubit)
public:
    static constexpr int liveIntervalMs = 5000;

    PackageDetailCubit(std::shared_ptr<StakingRepository> repository, qint64 packageId, const Clock &clock,
                       QObject *parent = nullptr);
    ~PackageDetailCubit() override;

    const PackageDetailState &state() const { return m_state.get(); }
    qint64 packageId() const { return m_packageId; }

    QCoro::Task<> load();
    QCoro::Task<> toggleAutoRenew(bool enabled);
    QCoro::Task<> redeemPackage();
    void clearError();
    void close();
    bool isClosed() const { return m_closed; }
    bool timersRunning() const { return m_live.isActive() || m_countdown.isActive(); }

    // One countdown step (the countdown timer runs it every second).
    void syncCountdown();

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(PackageDetailState next);
    QCoro::Task<> refresh();
    QCoro::Task<> loadOrvaPrice();

    std::shared_ptr<StakingRepository> m_repository;
    qint64 m_packageId;
    const Clock &m_clock;
    StateHolder<PackageDetailState> m_state;
    QTimer m_live;
    QTimer m_countdown;
    bool m_closed = false;
};
