#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <optional>

// Mirrors the connection state to the system's live-activity display of other platforms. Here it
// builds its payload and sends nothing; the last payload is kept for checks.
class LiveActivityService final {
public:
    QCoro::Task<> setConnecting(std::optional<QString> flag, QString mode);
    QCoro::Task<> setConnected(QString node, std::optional<QString> flag, QString mode);
    QCoro::Task<> setDisconnected(QString mode);
    QCoro::Task<> setFailed();

    const QVariantMap &lastPayload() const { return m_last; }

private:
    void invoke(QVariantMap payload);
    QVariantMap m_last;
};
