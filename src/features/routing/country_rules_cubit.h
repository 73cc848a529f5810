#pragma once

#include "core/state/state_holder.h"
#include "features/routing/country_option.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <functional>
#include <optional>

class ConnectCubit;
class CountryDetectionService;
class CountryRulesStorage;
class QJSEngine;
class QQmlEngine;
class VpnConfigLoader;

struct CountryRulesState final {
    std::optional<QString> code; // upper case; none is General
    bool manual = false;
    bool detecting = false;
    bool operator==(const CountryRulesState &) const = default;
    const CountryOption &option() const { return CountryOption::forCode(code); }
};

// A detected country that differs from the last detection: the user decides.
struct CountrySuggestion final {
    QString code;
    const CountryOption &option() const { return CountryOption::forCode(code); }
    bool operator==(const CountrySuggestion &) const = default;
};

struct CountryRulesTimings {
    std::chrono::milliseconds detectDelay{2000};
    std::chrono::milliseconds settleLimit{90000};
};

// The routing country: chosen by the user, or detected while the VPN is off. A change while
// connected reconnects once, however many changes arrive during the reconnect.
class CountryRulesCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(CountryRulesCubit)
    Q_PROPERTY(QString code READ codeText NOTIFY stateChanged)
    Q_PROPERTY(bool manual READ manual NOTIFY stateChanged)
    Q_PROPERTY(bool detecting READ detecting NOTIFY stateChanged)
    Q_PROPERTY(QString label READ label NOTIFY stateChanged)
    Q_PROPERTY(QString flag READ flag NOTIFY stateChanged)
    // [{code, label, flag}] in the fixed order, General first (code "").
    Q_PROPERTY(QVariantList options READ options CONSTANT)

public:
    CountryRulesCubit(VpnConfigLoader &configLoader, ConnectCubit &connect, CountryDetectionService &detector,
                      CountryRulesStorage &storage, CountryRulesTimings timings = {}, QObject *parent = nullptr);
    ~CountryRulesCubit() override;

    static CountryRulesCubit *create(QQmlEngine *, QJSEngine *);

    const CountryRulesState &state() const { return m_state.get(); }
    bool tunnelLive() const;

    QCoro::Task<> selectAsync(std::optional<QString> code, bool manual = true);
    QCoro::Task<std::optional<CountrySuggestion>> setManualAsync(bool manual);
    // `settled` is awaited before detecting (its failure is ignored); without it, the detection
    // delay is waited instead.
    QCoro::Task<std::optional<CountrySuggestion>> autoDetect(std::function<QCoro::Task<>()> settled = {});
    QCoro::Task<> acceptSuggestionAsync(CountrySuggestion suggestion);

    // For views. setManual settles with the suggested code, or undefined.
    Q_INVOKABLE QCoro::QmlTask select(const QString &code);
    Q_INVOKABLE QCoro::QmlTask setManual(bool manual);
    Q_INVOKABLE QCoro::QmlTask acceptSuggestion(const QString &code);

    QString codeText() const { return state().code.value_or(QString()); }
    bool manual() const { return state().manual; }
    bool detecting() const { return state().detecting; }
    QString label() const { return state().option().label; }
    QString flag() const { return state().option().flag; }
    static QVariantList options();

Q_SIGNALS:
    void stateChanged();
    void applyRunEnded();

private:
    void emitState(CountryRulesState s);
    QCoro::Task<> applyToTunnel();
    QCoro::Task<> applyRun();
    QCoro::Task<bool> waitForSettled();

    VpnConfigLoader &m_configLoader;
    QPointer<ConnectCubit> m_connect;
    CountryDetectionService &m_detector;
    CountryRulesStorage &m_storage;
    CountryRulesTimings m_timings;
    StateHolder<CountryRulesState> m_state;
    qint64 m_requested = 0;
    qint64 m_applied = -1;
    bool m_applyRunning = false;
};
