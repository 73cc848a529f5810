#pragma once

#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/state/state_holder.h"
#include "core/utils/clock.h"
#include "features/update/desktop_update_service.h"
#include "features/update/update_state.h"
#include "features/update/update_timings.h"
#include "platform/preferences.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <memory>

// The app-wide holder of the self-updater: decides when to look for a release (start, every 6 h
// with a 24 h throttle after a check that offered nothing, sign-in, on request), remembers the
// outcome across runs, and drives download and installation.
class UpdateCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(UpdateCubit)
    Q_PROPERTY(UpdatePhase::Value phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(bool hasInfo READ hasInfo NOTIFY stateChanged)
    Q_PROPERTY(QString version READ version NOTIFY stateChanged)
    Q_PROPERTY(QString build READ build NOTIFY stateChanged)
    Q_PROPERTY(QString notes READ notes NOTIFY stateChanged)
    Q_PROPERTY(bool forced READ forced NOTIFY stateChanged)
    Q_PROPERTY(qint64 receivedBytes READ receivedBytes NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalBytes READ totalBytes NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    // What the progress dialog prints under its bar: bytes so far of the whole and the share while
    // downloading, the size once ready, else nothing.
    Q_PROPERTY(QString transferText READ transferText NOTIFY stateChanged)
    Q_PROPERTY(QString lastCheckedText READ lastCheckedText NOTIFY stateChanged)
    Q_PROPERTY(bool autoCheckEnabled READ autoCheckEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString skippedVersion READ skippedVersion NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(bool userInitiated READ userInitiated NOTIFY stateChanged)
public:
    UpdateCubit(Preferences &prefs, DesktopUpdateService &service, const Clock &clock, UpdateTimings timings = {},
                QObject *parent = nullptr);
    ~UpdateCubit() override;

    static UpdateCubit *create(QQmlEngine *, QJSEngine *) { return registrySingleton<UpdateCubit>(); }

    const UpdateState &state() const { return m_state.get(); }

    // Starts the periodic timer and the first automatic check (not awaited).
    void beginAutoChecks();
    QCoro::Task<> maybeAutoCheck();
    QCoro::Task<> check(bool userInitiated = false);
    QCoro::Task<> startDownloadAsync();
    QCoro::Task<> skipCurrentVersionAsync();
    QCoro::Task<> installAsync();

    Q_INVOKABLE void checkOnSignIn();
    // "Retry" of the failed dialog: an automatic check.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void startDownload();
    Q_INVOKABLE void cancelDownload();
    Q_INVOKABLE void skipCurrentVersion();
    Q_INVOKABLE void install();
    Q_INVOKABLE void setAutoCheck(bool enabled);
    // Stops timer and download; nothing is published afterwards.
    void close();

    UpdatePhase::Value phase() const { return state().phase; }
    bool offersUpdate() const { return UpdatePhase::offersUpdate(state().phase); }
    bool hasInfo() const { return state().info.has_value(); }
    QString version() const { return state().info ? state().info->version : QString(); }
    QString build() const { return state().info ? state().info->build : QString(); }
    // The release notes as plain text (feed text is never shown as markup).
    QString notes() const;
    bool forced() const { return state().info && state().info->forced; }
    qint64 receivedBytes() const { return state().receivedBytes; }
    qint64 totalBytes() const { return state().totalBytes; }
    double progress() const { return state().progress(); }
    // Local time, "yyyy-MM-dd HH:mm"; "" before the first check.
    QString lastCheckedText() const;
    QString transferText() const;
    bool autoCheckEnabled() const { return state().autoCheckEnabled; }
    QString skippedVersion() const { return state().skippedVersion.value_or(QString()); }
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    bool userInitiated() const { return state().userInitiated; }

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(UpdateState next);
    void dropDownload();

    Preferences &m_prefs;
    DesktopUpdateService &m_service;
    const Clock &m_clock;
    UpdateTimings m_timings;
    StateHolder<UpdateState> m_state;
    QTimer m_timer;
    std::shared_ptr<CancelToken> m_download;
    quint64 m_downloadGeneration = 0;
    bool m_closed = false;
};
