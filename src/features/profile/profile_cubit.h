#pragma once

#include "core/di/qml_singleton.h"
#include "core/error/failure.h"
#include "core/network/models/profile_response.h"
#include "core/state/state_holder.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>

class AnalyticsService;
class ProfileRepository;

struct ProfileState {
    bool loading = false;
    std::optional<ProfileResponse> profile;
    std::optional<Failure> failure;

    // A new loading flag every time; the profile stays unless a new one is given; the failure is
    // always replaced.
    ProfileState copyWith(bool nextLoading, std::optional<ProfileResponse> nextProfile = std::nullopt,
                          std::optional<Failure> nextFailure = std::nullopt) const
    {
        return ProfileState{nextLoading, nextProfile ? std::move(nextProfile) : profile, std::move(nextFailure)};
    }
    // The one premium rule for every reader: a loaded membership's "is_premium"; absent or no
    // profile counts as not premium.
    bool isPremium() const { return profile && profile->isPremium(); }
    bool operator==(const ProfileState &) const = default;
};

// The signed-in account and its membership, app-wide. A change of the premium flag between two
// successful loads runs the premium-changed callback once.
class ProfileCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(ProfileCubit)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY stateChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap membership READ membership NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
public:
    // QML asks for the instance the registry holds; it never makes another.
    static ProfileCubit *create(QQmlEngine *, QJSEngine *) { return registrySingleton<ProfileCubit>(); }

    using PremiumChanged = std::function<QCoro::Task<void>(bool isPremium)>;

    ProfileCubit(ProfileRepository &repository, AnalyticsService *analytics, PremiumChanged onPremiumChanged,
                 QObject *parent = nullptr);

    const ProfileState &state() const { return m_state.get(); }
    bool isLoading() const { return state().loading; }
    bool hasProfile() const { return state().profile.has_value(); }
    bool isPremium() const { return state().isPremium(); }
    QString email() const;
    // The membership's fields by their server names; absent fields are left out.
    QVariantMap membership() const;
    bool hasFailure() const { return state().failure.has_value(); }

    // Completes when the load and, where it runs, the premium-changed callback have finished; at once
    // while another load runs.
    QCoro::Task<void> loadAsync();
    Q_INVOKABLE void load();
    // Back to "nothing loaded" at once. A load still running is dropped when it answers, so one
    // account's profile never shows for the next.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void stateChanged();

private:
    void emitState(ProfileState s);

    ProfileRepository &m_repository;
    AnalyticsService *m_analytics;
    PremiumChanged m_onPremiumChanged;
    StateHolder<ProfileState> m_state;
    quint64 m_generation = 0;
};
