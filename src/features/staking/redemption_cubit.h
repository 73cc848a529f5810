#pragma once

#include "core/error/failure.h"
#include "features/staking/staking_route_values.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class PackageDetailCubit;
class StakingRepository;
class TokenRegistry;

// The redemption page's view of one package: a package detail holder of its own (which keeps the
// figures current) and the texts the page shows. "Confirm" stays off until a detail has loaded, so
// a failed load never leaves the irreversible redemption offered over zero figures.
class RedemptionCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(RedemptionCubit)
    Q_PROPERTY(bool showSpinner READ showSpinner NOTIFY stateChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY stateChanged)
    Q_PROPERTY(bool isRedeeming READ isRedeeming NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged)
    // Server texts, shown as plain text; "" when absent (the page puts its fallbacks in).
    Q_PROPERTY(QString tierName READ tierName NOTIFY stateChanged)
    Q_PROPERTY(QString packageNo READ packageNo NOTIFY stateChanged)
    // Formatted ORVA amounts (no unit).
    Q_PROPERTY(QString principalText READ principalText NOTIFY stateChanged)
    Q_PROPERTY(QString totalEarnedText READ totalEarnedText NOTIFY stateChanged)
    Q_PROPERTY(QString actualAmountText READ actualAmountText NOTIFY stateChanged)
public:
    using AfterRedeem = std::function<void()>;

    RedemptionCubit(std::shared_ptr<StakingRepository> repository, std::shared_ptr<TokenRegistry> tokens,
                    qint64 packageId, const Clock &clock, AfterRedeem afterRedeem, QObject *parent = nullptr);
    ~RedemptionCubit() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void redeem();
    Q_INVOKABLE void close();

    PackageDetailCubit &detail() { return *m_detail; }

    bool showSpinner() const;
    bool hasDetail() const;
    bool isRedeeming() const;
    bool canConfirm() const { return hasDetail() && !isRedeeming(); }
    QString tierName() const;
    QString packageNo() const;
    QString principalText() const;
    QString totalEarnedText() const;
    QString actualAmountText() const;

Q_SIGNALS:
    void stateChanged();
    // A failure to show once (the detail holder's error is cleared right after).
    void failed(const QString &message);
    // The redemption went through; `route` is the success page's value.
    void redeemed(const RedemptionSuccessRoute &route);

private:
    void onDetailChanged();

    std::unique_ptr<PackageDetailCubit> m_detail;
    std::shared_ptr<TokenRegistry> m_tokens;
    AfterRedeem m_afterRedeem;
    std::optional<Failure> m_lastError;
    bool m_done = false;
};
