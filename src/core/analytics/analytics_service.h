#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <utility>
#include <vector>

// One hook per event worth counting. Each hook builds its parameters; on this platform nothing is
// sent anywhere. The last event is kept so the hooks can be checked, and a sink can be set by a
// build that does report.
class AnalyticsService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("From the registry")
    Q_DISABLE_COPY_MOVE(AnalyticsService)
public:
    // Parameters in the order the event defines them.
    using Params = std::vector<std::pair<QString, QVariant>>;
    struct Event {
        QString name;
        Params params;
    };
    using Sink = std::function<void(const Event &)>;

    explicit AnalyticsService(QObject *parent = nullptr);

    Q_INVOKABLE void logVpnConnectSuccess(const QString &nodeId, const QString &nodeName);
    // `startFailed`: the VPN core did not start; otherwise `error` is the text that ended the attempt.
    void logVpnConnectFailed(const QString &error, bool startFailed = false);
    Q_INVOKABLE void logVpnDisconnect(const QString &reason); // "user" or "quota_expired"
    Q_INVOKABLE void logSendOtp(const QString &otpTypeName);
    Q_INVOKABLE void logChangeLanguage(const QString &languageCode);
    Q_INVOKABLE void logPurchaseSuccess(const QString &plan, const QString &store);
    Q_INVOKABLE void logStakingPurchaseSuccess(const QString &tierId);
    Q_INVOKABLE void logStakingRenewSuccess(qint64 packageId);
    Q_INVOKABLE void logStakingAutoRenew(qint64 packageId, bool enabled);
    Q_INVOKABLE void logTransferEarningsSuccess(double amount);
    Q_INVOKABLE void logAddAddress(const QString &network);
    Q_INVOKABLE void logWithdrawSuccess(const QString &amount, const QString &network, const QString &token);

    const Event &lastEvent() const { return m_last; }
    void setSink(Sink sink) { m_sink = std::move(sink); }

private:
    void emitEvent(QString name, Params params);
    Event m_last;
    Sink m_sink;
};
