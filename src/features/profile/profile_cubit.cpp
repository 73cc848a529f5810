/*
 * Holds the loaded profile as one state value and tells views when it changes. A load publishes
 * "loading", awaits the repository, then publishes the profile or the failure. The generation
 * counter ties each answer to the session that asked for it, since reset() can run while a request
 * is under way.
 */
#include "features/profile/profile_cubit.h"

#include "core/di/registry.h"
#include "core/utils/guarded_task.h"
#include "features/profile/profile_repository.h"

#include <QPointer>

ProfileCubit::ProfileCubit(ProfileRepository &repository, AnalyticsService *analytics, PremiumChanged onPremiumChanged,
                           QObject *parent)
    : QObject(parent), m_repository(repository), m_analytics(analytics), m_onPremiumChanged(std::move(onPremiumChanged))
{
}

void ProfileCubit::emitState(ProfileState s)
{
    // The signal goes out only when publish() returns true.
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QString ProfileCubit::email() const
{
    return state().profile ? state().profile->user.email.value_or(QString()) : QString();
}

QVariantMap ProfileCubit::membership() const
{
    QVariantMap m;
    if (!state().profile)
        return m;
    const MembershipInfo &i = state().profile->membership;
    // The test is for presence, not truth: a present is_premium of false is still inserted.
    const auto put = [&m](const char *key, const auto &value) {
        if (value)
            m.insert(QLatin1String(key), QVariant::fromValue(*value));
    };
    put("is_premium", i.isPremium);
    put("plan_name", i.planName);
    put("days_left", i.daysLeft);
    put("duration_days", i.durationDays);
    put("expires_at", i.expiresAt);
    put("store", i.store);
    put("will_renew", i.willRenew);
    put("auto_renew_status", i.autoRenewStatus);
    put("product_id", i.productId);
    put("subscription_source", i.subscriptionSource);
    return m;
}

QCoro::Task<void> ProfileCubit::loadAsync()
{
    if (state().loading)
        co_return;
    // Both are read before the await, as the state they describe is replaced when the answer is
    // published.
    const bool hadProfile = state().profile.has_value();
    const bool wasPremium = state().isPremium();
    const quint64 generation = m_generation;
    // Clears the previous failure but keeps the old profile readable during the reload.
    emitState(state().copyWith(true));

    QPointer<ProfileCubit> self(this);
    const Result<ProfileResponse> result = co_await m_repository.getProfile();
    // The pointer must be tested first, because m_generation is a member and this object may be
    // gone after the await.
    if (!self || generation != m_generation)
        co_return; // reset meanwhile: this answer may belong to the previous account
    if (!result) {
        // The old profile stays, so the next successful load still compares its premium flag with
        // the last known one.
        emitState(state().copyWith(false, std::nullopt, result.error()));
        co_return;
    }
    emitState(state().copyWith(false, *result));
    // A first load, also the first after reset(), has nothing to compare with, so it never runs
    // the callback.
    if (!hadProfile)
        co_return;
    const bool nowPremium = result->isPremium();
    if (nowPremium != wasPremium && m_onPremiumChanged)
        co_await m_onPremiumChanged(nowPremium);
}

void ProfileCubit::load()
{
    guardedTask(loadAsync(), "Loading the profile");
}

void ProfileCubit::reset()
{
    // Publishing the empty state also clears the loading flag, so a new load may start before the
    // old one answers; the raised generation makes the old one drop its result.
    ++m_generation;
    emitState(ProfileState{});
}
