/*
 * Loads the account's linked identities and unlinks one at a time, publishing each stage as a new
 * state. An unlink that succeeds first removes the identity from the held list, then reloads
 * silently to get the service's own list, and only then clears unlinkingProvider. The start
 * functions run these coroutines for QML and report their end by signal.
 */
#include "features/settings/identities/linked_accounts_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/language/language_manager.h"

#include <QPointer>

LinkedAccountsCubit::LinkedAccountsCubit(std::shared_ptr<IdentityRepository> repository, LanguageManager &languages,
                                         QObject *parent)
    : QObject(parent), m_repository(std::move(repository))
{
    connect(this, &LinkedAccountsCubit::stateChanged, this, &LinkedAccountsCubit::failureTextChanged);
    connect(&languages, &LanguageManager::languageChanged, this, &LinkedAccountsCubit::failureTextChanged);
}

LinkedAccountsCubit::~LinkedAccountsCubit()
{
    m_closed = true;
}

void LinkedAccountsCubit::emitState(LinkedAccountsState s)
{
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QCoro::Task<> LinkedAccountsCubit::load(bool silent)
{
    if (m_closed)
        co_return;
    LinkedAccountsState loading = state();
    loading.isLoading = !silent;
    loading.failure.reset();
    emitState(std::move(loading));

    QPointer<LinkedAccountsCubit> self(this);
    const auto result = co_await m_repository->list();
    if (!self || m_closed)
        co_return;
    // Taken again after the await, so that changes published during the request, such as
    // unlinkingProvider, aren't overwritten.
    LinkedAccountsState next = state();
    next.isLoading = false;
    if (result) {
        next.data = *result;
        next.hasLoaded = true;
    } else {
        // The data already held stays, so a failed reload still leaves a list to show.
        next.failure = result.error();
    }
    emitState(std::move(next));
}

QCoro::Task<LinkedAccountsCubit::UnlinkOutcome> LinkedAccountsCubit::unlink(QString provider)
{
    // Busy is returned without a request and without touching the state, so the running unlink
    // keeps its display.
    if (m_closed || state().isBusy())
        co_return UnlinkOutcome::Busy;
    LinkedAccountsState busy = state();
    busy.unlinkingProvider = provider;
    busy.failure.reset();
    emitState(std::move(busy));

    QPointer<LinkedAccountsCubit> self(this);
    const auto result = co_await m_repository->unlink(provider);
    if (!self || m_closed)
        co_return UnlinkOutcome::Failed;
    if (!result) {
        LinkedAccountsState failed = state();
        failed.unlinkingProvider.reset();
        failed.failure = result.error();
        emitState(std::move(failed));
        co_return UnlinkOutcome::Failed;
    }
    if (state().data) {
        // The card leaves the list before the service is asked again.
        LinkedAccountsState optimistic = state();
        // Filtering by provider drops each entry that matches: with "google" and one other linked,
        // unlinking "google" leaves just the other.
        QList<IdentityDto> kept;
        for (const IdentityDto &i : optimistic.data->identities)
            if (i.provider != provider)
                kept.append(i);
        optimistic.data->identities = kept;
        emitState(std::move(optimistic));
    }
    // unlinkingProvider stays set during the reload and is cleared below whether or not the reload
    // succeeds. If it fails, the shortened list remains.
    co_await load(true);
    // The cubit may have gone during the reload. The outcome is still Unlinked, because the
    // service has already confirmed it.
    if (self && !m_closed) {
        LinkedAccountsState done = state();
        done.unlinkingProvider.reset();
        emitState(std::move(done));
    }
    co_return UnlinkOutcome::Unlinked;
}

void LinkedAccountsCubit::startLoad(bool silent)
{
    [](QPointer<LinkedAccountsCubit> self, bool silent) -> QCoro::Task<> {
        co_await self->load(silent);
        if (self)
            Q_EMIT self->loadFinished();
    }(QPointer<LinkedAccountsCubit>(this), silent);
}

void LinkedAccountsCubit::startUnlink(const QString &provider)
{
    // The provider is taken by value and nothing is captured, so both arguments live in the
    // coroutine frame after the caller's string and the lambda are gone.
    [](QPointer<LinkedAccountsCubit> self, QString provider) -> QCoro::Task<> {
        const UnlinkOutcome outcome = co_await self->unlink(provider);
        if (self)
            Q_EMIT self->unlinkFinished(provider, outcome);
    }(QPointer<LinkedAccountsCubit>(this), provider);
}

QString LinkedAccountsCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}

QVariantList LinkedAccountsCubit::identities() const
{
    QVariantList out;
    // Before the first successful load there is no data, and QML gets an empty list; hasLoaded
    // tells that apart from an account with no identities.
    if (!state().data)
        return out;
    for (const IdentityDto &i : state().data->identities) {
        // Absent email and link date become empty strings. The date is the local day: 2024-05-01
        // 23:30 UTC shows as 2024-05-02 in a zone two hours ahead.
        out.append(QVariantMap{
            {QStringLiteral("provider"), i.provider},
            {QStringLiteral("providerKind"),
             int(i.provider == QLatin1String("google") ? IdentityProvider::Google : IdentityProvider::Other)},
            {QStringLiteral("label"), i.provider == QLatin1String("google") ? QStringLiteral("Google") : i.provider},
            {QStringLiteral("email"), i.email.value_or(QString())},
            {QStringLiteral("linkedOn"),
             i.linkedAt ? i.linkedAt->toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("canUnlink"), state().canUnlink(i.provider)},
        });
    }
    return out;
}
