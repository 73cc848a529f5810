/*
 * Turns hook calls into named events with ordered parameters and hands them to a sink if one is
 * set. The hooks all go through emitEvent, which replaces the stored last event and then calls the
 * sink directly, on the caller's thread. There is no queue: events raised before a sink is set are
 * not replayed to it.
 */
#include "core/analytics/analytics_service.h"

AnalyticsService::AnalyticsService(QObject *parent) : QObject(parent)
{
}

void AnalyticsService::emitEvent(QString name, Params params)
{
    // Stored before the sink runs, so lastEvent() already agrees inside the sink. The sink
    // receives a reference to this member, which the next event overwrites; it must copy whatever
    // it keeps.
    m_last = Event{std::move(name), std::move(params)};
    if (m_sink)
        m_sink(m_last);
}

void AnalyticsService::logVpnConnectSuccess(const QString &nodeId, const QString &nodeName)
{
    emitEvent(QStringLiteral("vpn_connect_success"),
              {{QStringLiteral("node_id"), nodeId}, {QStringLiteral("node_name"), nodeName}});
}

// With `startFailed` set, the `error` text is dropped and the fixed value "start_failed" is
// reported instead.
void AnalyticsService::logVpnConnectFailed(const QString &error, bool startFailed)
{
    emitEvent(QStringLiteral("vpn_connect_failed"),
              {{QStringLiteral("error"), startFailed ? QStringLiteral("start_failed") : error}});
}

void AnalyticsService::logVpnDisconnect(const QString &reason)
{
    emitEvent(QStringLiteral("vpn_disconnect"), {{QStringLiteral("reason"), reason}});
}

void AnalyticsService::logSendOtp(const QString &otpTypeName)
{
    emitEvent(QStringLiteral("send_otp"), {{QStringLiteral("otp_type"), otpTypeName}});
}

void AnalyticsService::logChangeLanguage(const QString &languageCode)
{
    emitEvent(QStringLiteral("change_language"), {{QStringLiteral("locale"), languageCode}});
}

// An empty plan is reported as "unknown", so the parameter is never blank; `store` is passed on as
// given.
void AnalyticsService::logPurchaseSuccess(const QString &plan, const QString &store)
{
    emitEvent(QStringLiteral("purchase_success"),
              {{QStringLiteral("plan"), plan.isEmpty() ? QStringLiteral("unknown") : plan},
               {QStringLiteral("store"), store}});
}

void AnalyticsService::logStakingPurchaseSuccess(const QString &tierId)
{
    emitEvent(QStringLiteral("staking_purchase_success"), {{QStringLiteral("tier_id"), tierId}});
}

void AnalyticsService::logStakingRenewSuccess(qint64 packageId)
{
    emitEvent(QStringLiteral("staking_renew_success"), {{QStringLiteral("package_id"), packageId}});
}

void AnalyticsService::logStakingAutoRenew(qint64 packageId, bool enabled)
{
    // The flag is sent as the text "true" or "false", while the package id stays a number.
    emitEvent(QStringLiteral("staking_auto_renew"),
              {{QStringLiteral("package_id"), packageId},
               {QStringLiteral("enabled"), enabled ? QStringLiteral("true") : QStringLiteral("false")}});
}

void AnalyticsService::logTransferEarningsSuccess(double amount)
{
    emitEvent(QStringLiteral("transfer_earnings_success"), {{QStringLiteral("amount"), amount}});
}

void AnalyticsService::logAddAddress(const QString &network)
{
    emitEvent(QStringLiteral("add_address"), {{QStringLiteral("network"), network}});
}

// The amount stays text here, unlike the double in logTransferEarningsSuccess. The arguments are
// all strings and come in a different order from the event's token, network, amount, so a swapped
// call would still compile.
void AnalyticsService::logWithdrawSuccess(const QString &amount, const QString &network, const QString &token)
{
    emitEvent(
        QStringLiteral("withdraw_success"),
        {{QStringLiteral("token"), token}, {QStringLiteral("network"), network}, {QStringLiteral("amount"), amount}});
}
