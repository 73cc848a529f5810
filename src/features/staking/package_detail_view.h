#pragma once

#include "core/error/failure.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <memory>
#include <optional>

class PackageDetailCubit;
class TokenRegistry;

namespace PackageStatus {
Q_NAMESPACE
QML_ELEMENT
// Other: a word the client does not know; the page shows the service's text for it.
enum Value { Active, PendingRenewal, Completed, Other };
Q_ENUM_NS(Value)
} // namespace PackageStatus

// The package detail page's view of one PackageDetailCubit: every figure written out, the status
// as a kind, and the links to the package's returns and to redemption. Owns the holder and closes
// it with itself. A failure the holder publishes is announced once (`failed`) and then cleared.
class PackageDetailView final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StakingScreens")
    Q_DISABLE_COPY_MOVE(PackageDetailView)
    Q_PROPERTY(qint64 packageId READ packageId CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY stateChanged)
    // "Gold #A12", "Package #" (the same in every language).
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // Other: statusText is the service's word.
    Q_PROPERTY(PackageStatus::Value status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(int nodes READ nodes NOTIFY stateChanged)
    Q_PROPERTY(QString rewardPerMinuteText READ rewardPerMinuteText NOTIFY stateChanged)
    Q_PROPERTY(QString rewardPerHourText READ rewardPerHourText NOTIFY stateChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY stateChanged)
    Q_PROPERTY(double countdownProgress READ countdownProgress NOTIFY stateChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY stateChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY stateChanged)
    Q_PROPERTY(int daysRemaining READ daysRemaining NOTIFY stateChanged)
    Q_PROPERTY(QString principalText READ principalText NOTIFY stateChanged)
    Q_PROPERTY(QString dailyRewardText READ dailyRewardText NOTIFY stateChanged)
    Q_PROPERTY(QString dailyValueText READ dailyValueText NOTIFY stateChanged)
    Q_PROPERTY(QString totalEarnedText READ totalEarnedText NOTIFY stateChanged)
    Q_PROPERTY(QString earnedLast24hText READ earnedLast24hText NOTIFY stateChanged)
    // One ORVA in USDT, "--" when unknown.
    Q_PROPERTY(QString orvaPriceText READ orvaPriceText NOTIFY stateChanged)
    Q_PROPERTY(QString changeText READ changeText NOTIFY stateChanged)
    Q_PROPERTY(bool changeRising READ changeRising NOTIFY stateChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY stateChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY stateChanged)
    Q_PROPERTY(bool autoRenew READ autoRenew NOTIFY stateChanged)
    Q_PROPERTY(bool isTogglingAutoRenew READ isTogglingAutoRenew NOTIFY stateChanged)
    Q_PROPERTY(bool isRedeeming READ isRedeeming NOTIFY stateChanged)
    Q_PROPERTY(QString renewalDeadline READ renewalDeadline NOTIFY stateChanged)
    Q_PROPERTY(QString endAt READ endAt NOTIFY stateChanged)
    Q_PROPERTY(QString historyLocation READ historyLocation NOTIFY stateChanged)
    Q_PROPERTY(QString redeemLocation READ redeemLocation CONSTANT)
public:
    PackageDetailView(std::unique_ptr<PackageDetailCubit> cubit, const TokenRegistry &tokens,
                      QObject *parent = nullptr);
    ~PackageDetailView() override;

    PackageDetailCubit &cubit() { return *m_cubit; }
    // Starts the first load (the factory does).
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void toggleAutoRenew(bool enabled);

    qint64 packageId() const;
    bool isLoading() const;
    bool hasDetail() const;
    QString title() const;
    PackageStatus::Value status() const;
    QString statusText() const;
    int nodes() const;
    QString rewardPerMinuteText() const;
    QString rewardPerHourText() const;
    QString countdownText() const;
    double countdownProgress() const;
    QString startDate() const;
    QString endDate() const;
    int daysRemaining() const;
    QString principalText() const;
    QString dailyRewardText() const;
    QString dailyValueText() const;
    QString totalEarnedText() const;
    QString earnedLast24hText() const;
    QString orvaPriceText() const;
    QString changeText() const;
    bool changeRising() const;
    QString progressText() const;
    double progressFraction() const;
    bool autoRenew() const;
    bool isTogglingAutoRenew() const;
    bool isRedeeming() const;
    QString renewalDeadline() const;
    QString endAt() const;
    QString historyLocation() const;
    QString redeemLocation() const;

Q_SIGNALS:
    // The package detail holder or the token formats changed.
    void stateChanged();
    void failed(const QString &message);

private:
    void onState();

    std::unique_ptr<PackageDetailCubit> m_cubit;
    const TokenRegistry &m_tokens;
    std::optional<Failure> m_lastError;
};
