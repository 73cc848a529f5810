#pragma once

#include "core/state/state_holder.h"
#include "core/utils/clock.h"
#include "features/settings/devices/devices_state.h"
#include "features/settings/devices/session_repository.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <optional>

class LanguageManager;

// The devices screen's holder: the account's sessions, and signing out one other session or all
// others. Made per screen; the route closes it with the screen.
class DevicesCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made per screen by the registry")
    Q_DISABLE_COPY_MOVE(DevicesCubit)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    // Also announced on a language switch: the text is made here, in the active language.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString revokingId READ revokingIdText NOTIFY stateChanged) // empty when none
    Q_PROPERTY(bool isRevokingOthers READ isRevokingOthers NOTIFY stateChanged)
    Q_PROPERTY(int sessionCount READ sessionCount NOTIFY stateChanged)
    Q_PROPERTY(QVariantList currentSessions READ currentSessions NOTIFY stateChanged)
    Q_PROPERTY(QVariantList otherSessions READ otherSessions NOTIFY stateChanged)
public:
    DevicesCubit(std::shared_ptr<SessionRepository> repository, LanguageManager &languages, QObject *parent = nullptr,
                 const Clock *clock = nullptr);
    ~DevicesCubit() override;

    const DevicesState &state() const { return m_state.get(); }
    bool isClosed() const { return m_closed; }
    // Ends the holder: nothing is published afterwards.
    Q_INVOKABLE void close() { m_closed = true; }

    QCoro::Task<> load(bool silent = false);
    // True when the session was signed out; a failure is left in the state.
    QCoro::Task<bool> revoke(qint64 id);
    // The number of sessions signed out, or none when it did not succeed.
    QCoro::Task<std::optional<qint64>> revokeOthers();

    // For views: each starts its operation; the sign-outs report through the signals below.
    Q_INVOKABLE void startLoad(bool silent = false);
    // Session ids reach the screen as their exact text: a QML number would round one above 2^53.
    Q_INVOKABLE void startRevoke(const QString &id);
    Q_INVOKABLE void startRevokeOthers();

    bool isLoading() const { return state().isLoading; }
    bool hasLoaded() const { return state().hasLoaded; }
    bool hasFailure() const { return state().failure.has_value(); }
    QString failureText() const;
    bool busy() const { return state().isBusy(); }
    QString revokingIdText() const { return state().revokingId ? QString::number(*state().revokingId) : QString(); }
    bool isRevokingOthers() const { return state().isRevokingOthers; }
    int sessionCount() const { return int(state().sessions.size()); }
    QVariantList currentSessions() const;
    QVariantList otherSessions() const;

    // "iOS device", "Windows PC", ... when the session has no device name.
    static QString deviceLabel(const SessionDto &session);
    // "today 09:30" on the current local day, else "2024-05-01 09:30"; both in local time.
    static QString formatTime(const QDateTime &time, const QDateTime &now);

Q_SIGNALS:
    void stateChanged();
    void failureTextChanged();
    void revokeFinished(const QString &id, bool ok);
    // count is -1 when the sign-out did not succeed.
    void revokeOthersFinished(double count);
    // A silent reload (pull to refresh) has ended, whatever its outcome.
    void loadFinished();

private:
    void emitState(DevicesState s);
    QVariantMap toView(const SessionDto &s) const;

    std::shared_ptr<SessionRepository> m_repository;
    const Clock *m_clock;
    StateHolder<DevicesState> m_state;
    bool m_closed = false;
};
