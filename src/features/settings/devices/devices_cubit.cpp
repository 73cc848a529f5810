/*
 * Loads the account's sessions, signs out one or all of the others, and turns the records into
 * maps for QML. Each operation copies the current state, changes its own fields and publishes the
 * copy, once before the repository call and again after it. The coroutines return their outcome to
 * C++ callers, while the start functions wrap them and report by signal. A closed or destroyed
 * cubit publishes nothing more, which is why the checks are repeated after each request.
 */
#include "features/settings/devices/devices_cubit.h"

#include "core/error/failure_helpers.h"
#include "core/language/language_manager.h"

#include <QCoreApplication>
#include <QPointer>

DevicesCubit::DevicesCubit(std::shared_ptr<SessionRepository> repository, LanguageManager &languages, QObject *parent,
                           const Clock *clock)
    : QObject(parent), m_repository(std::move(repository)), m_clock(clock ? clock : &Clock::system())
{
    // failureText is computed from both the state and the active language, so a change of either
    // has to announce it.
    connect(this, &DevicesCubit::stateChanged, this, &DevicesCubit::failureTextChanged);
    connect(&languages, &LanguageManager::languageChanged, this, &DevicesCubit::failureTextChanged);
}

DevicesCubit::~DevicesCubit()
{
    m_closed = true;
}

void DevicesCubit::emitState(DevicesState s)
{
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

QCoro::Task<> DevicesCubit::load(bool silent)
{
    if (m_closed)
        co_return;
    DevicesState loading = state();
    // A silent load leaves isLoading false, so the list can be refreshed without the loading
    // display.
    loading.isLoading = !silent;
    loading.failure.reset();
    emitState(std::move(loading));

    QPointer<DevicesCubit> self(this);
    const auto result = co_await m_repository->listSessions();
    if (!self || m_closed)
        co_return;
    // The state is read afresh, not reused from before the await: a revoke may have started
    // meanwhile, and an old copy would wipe its revokingId.
    DevicesState next = state();
    next.isLoading = false;
    if (result) {
        next.sessions = *result;
        next.hasLoaded = true;
    } else {
        // sessions and hasLoaded are left alone, so an earlier list survives a failed reload.
        next.failure = result.error();
    }
    emitState(std::move(next));
}

QCoro::Task<bool> DevicesCubit::revoke(qint64 id)
{
    // isBusy covers only the two kinds of sign-out, so a running load doesn't block this one.
    if (m_closed || state().isBusy())
        co_return false;
    DevicesState busy = state();
    busy.revokingId = id;
    busy.failure.reset();
    emitState(std::move(busy));

    QPointer<DevicesCubit> self(this);
    const auto result = co_await m_repository->revokeSession(id);
    if (!self || m_closed)
        co_return false;
    DevicesState next = state();
    next.revokingId.reset();
    if (!result) {
        next.failure = result.error();
        emitState(std::move(next));
        co_return false;
    }
    // Published before the reload, so busy is already false while the list is fetched again.
    emitState(std::move(next));
    // The result stays true even if this reload fails, because the session is already signed out;
    // the reload's failure is left in the state.
    co_await load(true);
    co_return true;
}

QCoro::Task<std::optional<qint64>> DevicesCubit::revokeOthers()
{
    if (m_closed || state().isBusy())
        co_return std::nullopt;
    DevicesState busy = state();
    busy.isRevokingOthers = true;
    busy.failure.reset();
    emitState(std::move(busy));

    QPointer<DevicesCubit> self(this);
    const auto result = co_await m_repository->revokeOthers();
    if (!self || m_closed)
        co_return std::nullopt;
    DevicesState next = state();
    next.isRevokingOthers = false;
    if (!result) {
        next.failure = result.error();
        emitState(std::move(next));
        co_return std::nullopt;
    }
    emitState(std::move(next));
    load(true); // not awaited: the toast shows while the list reloads
    co_return *result;
}

void DevicesCubit::startLoad(bool silent)
{
    // The lambda captures nothing on purpose. Its parameters are copied into the coroutine frame,
    // whereas captures would die with the temporary lambda at the end of this statement, while the
    // coroutine may still be suspended.
    [](QPointer<DevicesCubit> self, bool silent) -> QCoro::Task<> {
        co_await self->load(silent);
        if (self)
            Q_EMIT self->loadFinished();
    }(QPointer<DevicesCubit>(this), silent);
}

void DevicesCubit::startRevoke(const QString &idText)
{
    bool known = false;
    const qint64 id = idText.toLongLong(&known);
    // Text that isn't a whole number in the 64-bit range, such as "" or "abc", is dropped without
    // a revokeFinished signal.
    if (!known)
        return;
    [](QPointer<DevicesCubit> self, qint64 id) -> QCoro::Task<> {
        const bool ok = co_await self->revoke(id);
        if (self)
            Q_EMIT self->revokeFinished(QString::number(id), ok);
    }(QPointer<DevicesCubit>(this), id);
}

void DevicesCubit::startRevokeOthers()
{
    [](QPointer<DevicesCubit> self) -> QCoro::Task<> {
        const auto count = co_await self->revokeOthers();
        // A count of 3 is sent as 3.0 and a count of 0 as 0.0, so only -1.0 stands for no success.
        if (self)
            Q_EMIT self->revokeOthersFinished(count ? double(*count) : -1.0);
    }(QPointer<DevicesCubit>(this));
}

QString DevicesCubit::failureText() const
{
    return state().failure ? describeFailure(*state().failure) : QString();
}

QString DevicesCubit::deviceLabel(const SessionDto &s)
{
    // A name given to the device wins over its platform, so the labels below are only a fallback.
    if (!s.deviceName.isEmpty())
        return s.deviceName;
    const QString &p = s.platform; // exact, case-sensitive: "Windows" is not "windows"
    if (p == QLatin1String("ios"))
        return QCoreApplication::translate("DevicesScreen", "iOS device");
    if (p == QLatin1String("android"))
        return QCoreApplication::translate("DevicesScreen", "Android device");
    if (p == QLatin1String("macos"))
        return QCoreApplication::translate("DevicesScreen", "Mac");
    if (p == QLatin1String("windows"))
        return QCoreApplication::translate("DevicesScreen", "Windows PC");
    if (p == QLatin1String("linux"))
        return QCoreApplication::translate("DevicesScreen", "Linux PC");
    return QCoreApplication::translate("DevicesScreen", "Unknown device");
}

QString DevicesCubit::formatTime(const QDateTime &time, const QDateTime &now)
{
    const QDateTime local = time.toLocalTime();
    const QDateTime localNow = now.toLocalTime();
    const QString hm = local.toString(QStringLiteral("HH:mm"));
    // Calendar days are compared, not elapsed time: at 00:10, a session used at 23:50 the evening
    // before gets its full date although only 20 minutes have passed.
    if (local.date() == localNow.date())
        return QCoreApplication::translate("DevicesScreen", "today %1").arg(hm);
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QVariantMap DevicesCubit::toView(const SessionDto &s) const
{
    const QDateTime now = m_clock->now();
    // The id travels as text and comes back through startRevoke, which parses it to the same
    // 64-bit value.
    return {{QStringLiteral("id"), QString::number(s.id)},
            {QStringLiteral("label"), deviceLabel(s)},
            {QStringLiteral("isMobile"), s.platform == QLatin1String("ios") || s.platform == QLatin1String("android")},
            {QStringLiteral("isCurrent"), s.isCurrent},
            {QStringLiteral("lastActive"), formatTime(s.lastUsedAt, now)},
            {QStringLiteral("signedIn"), formatTime(s.sessionStartedAt, now)},
            {QStringLiteral("ipAddress"), s.ipAddress}};
}

QVariantList DevicesCubit::currentSessions() const
{
    QVariantList out;
    for (const SessionDto &s : state().currentSessions())
        out.append(toView(s));
    return out;
}

QVariantList DevicesCubit::otherSessions() const
{
    QVariantList out;
    for (const SessionDto &s : state().otherSessions())
        out.append(toView(s));
    return out;
}
