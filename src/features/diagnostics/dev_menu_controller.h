#pragma once

#include "core/state/state_holder.h"
#include "features/diagnostics/api_address_settings.h"
#include "features/diagnostics/client_restart.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>

struct DevMenuState final {
    bool restarting = false; // a new address is stored; the client is ending
    bool saving = false;     // the tokens are being deleted before a change of service origin is stored

    bool operator==(const DevMenuState &) const = default;
};

// The developer menu's base-address override: checks and stores it, clears the stored sign-in when
// the address moves to another host, and ends the client the safe way so that the next start uses it.
class DevMenuController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DiagnosticsScreens")
    Q_DISABLE_COPY_MOVE(DevMenuController)
    Q_PROPERTY(QString effectiveBaseUrl READ effectiveBaseUrl CONSTANT)
    Q_PROPERTY(QString builtInBaseUrl READ builtInBaseUrl CONSTANT)
    Q_PROPERTY(bool restarting READ restarting NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)

public:
    using Stored = ApiAddressSettings::Stored;

    // `restartDelay`: how long the restart notice shows before the client ends.
    DevMenuController(ApiAddressSettings &address, ClientRestart &restart,
                      std::chrono::milliseconds restartDelay = std::chrono::milliseconds(2000),
                      QObject *parent = nullptr);

    QString effectiveBaseUrl() const { return m_effective; }
    QString builtInBaseUrl() const { return m_address.builtIn(); }
    const DevMenuState &state() const { return m_state.get(); }
    bool restarting() const { return state().restarting; }
    bool saving() const { return state().saving; }

    // https anywhere; plain http only to this machine.
    [[nodiscard]] static bool isAcceptableOverride(const QString &text);

    // Stores the trimmed text as the override (a blank text clears it). Returns the error text for
    // the field, or an empty text after which the client restarts. When the next start talks to
    // another origin, the tokens are deleted first and the address is stored only once they are
    // gone: `saving` is set meanwhile, and a failure comes as saveFailed().
    Q_INVOKABLE QString save(const QString &text);
    // What a successful save runs: announces the restart, waits, stops the VPN core (system proxy
    // cleared), flushes the diagnostic log and ends the process.
    static QCoro::Task<> runRestart(ClientRestart &restart, std::chrono::milliseconds delay);

    static inline const QString kTokensNotClearedText =
        QStringLiteral("Could not sign out of the current address \u2014 nothing was changed");

Q_SIGNALS:
    void stateChanged();
    void saveFailed(const QString &message);

private:
    // Stores the override; the error text for the field, or empty after which the restart runs.
    QString store(const QString &trimmed);
    QCoro::Task<> clearTokensThenStore(QString trimmed);
    void setSaving(bool saving);
    void emitState(DevMenuState next);

    ApiAddressSettings &m_address;
    ClientRestart &m_restart;
    std::chrono::milliseconds m_restartDelay;
    QString m_effective;
    StateHolder<DevMenuState> m_state;
};
