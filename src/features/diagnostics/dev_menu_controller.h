#pragma once

#include "core/config/env_config.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>

// The developer menu's base-address override: checks and stores it, clears the stored sign-in when
// the address moves to another host, and ends the client the safe way so that the next start uses it.
class DevMenuController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(DevMenuController)
    Q_PROPERTY(QString effectiveBaseUrl READ effectiveBaseUrl CONSTANT)
    Q_PROPERTY(QString builtInBaseUrl READ builtInBaseUrl CONSTANT)
    Q_PROPERTY(bool restarting READ restarting NOTIFY restartingChanged)

public:
    using Stored = std::expected<void, EnvConfigError>;
    struct Deps {
        std::function<QString()> effectiveBaseUrl;
        // The address a start without any override uses (the configuration asset's, else built in).
        std::function<QString()> fallbackBaseUrl;
        QString builtInBaseUrl;
        std::function<Stored(const QString &)> setOverride;
        std::function<Stored()> clearOverride;
        std::function<QCoro::Task<>()> clearTokens;
        // Stops the VPN core and clears the system proxy; completes when both are done.
        std::function<QCoro::Task<>()> stopVpn;
        std::function<QCoro::Task<>()> flushLog;
        std::function<void(const QString &)> toastSuccess;
        std::function<void(int code)> exitProcess;
        std::chrono::milliseconds restartDelay{2000};
    };

    explicit DevMenuController(Deps deps, QObject *parent = nullptr);

    QString effectiveBaseUrl() const { return m_effective; }
    QString builtInBaseUrl() const { return m_deps.builtInBaseUrl; }
    bool restarting() const { return m_restarting; }

    // https anywhere; plain http only to this machine.
    [[nodiscard]] static bool isAcceptableOverride(const QString &text);

    // Stores the trimmed text as the override (a blank text clears it). Returns the error text for
    // the field, or an empty text after which the client restarts.
    Q_INVOKABLE QString save(const QString &text);
    // What a successful save runs: clears the tokens when asked, announces the restart, waits,
    // stops the VPN core (system proxy cleared), flushes the diagnostic log and ends the process.
    static QCoro::Task<> runRestart(Deps deps, bool clearTokens);

Q_SIGNALS:
    void restartingChanged();

private:
    Deps m_deps;
    QString m_effective;
    bool m_restarting = false;
};
