/*
 * Keeps the routing country, saves it, and brings a running tunnel in line with it. Choices by the
 * user, by detection and by an accepted suggestion all go through selectAsync(), which stores and
 * publishes the code and then, if it changed, asks applyToTunnel() for a reconnect. Two counters,
 * requested and applied, merge overlapping changes into one running pass. Most steps are
 * coroutines, so object pointers and state are checked again after an await.
 */
#include "features/routing/country_rules_cubit.h"

#include "base/logging.h"
#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/utils/async_util.h"
#include "core/utils/qml_task.h"
#include "features/connect/connect_cubit.h"
#include "features/connect/vpn_config_loader.h"
#include "features/routing/country_detection_service.h"
#include "features/routing/country_rules_storage.h"

#include <QCoroTimer>
#include <QJSEngine>
#include <QQmlEngine>
#include <QVariantMap>

namespace {
std::optional<QString> normalised(const std::optional<QString> &code)
{
    // " th " becomes "TH" and a blank code becomes General. The code is not checked against the
    // list; an unlisted one is displayed as General.
    if (!code || code->trimmed().isEmpty())
        return std::nullopt;
    return code->trimmed().toUpper();
}
} // namespace

CountryRulesCubit::CountryRulesCubit(VpnConfigLoader &configLoader, ConnectCubit &connect,
                                     CountryDetectionService &detector, CountryRulesStorage &storage,
                                     CountryRulesTimings timings, QObject *parent)
    : QObject(parent), m_configLoader(configLoader), m_connect(&connect), m_detector(detector), m_storage(storage),
      m_timings(timings), m_state(CountryRulesState{storage.readCode(), storage.readManual(), false})
{
}

CountryRulesCubit::~CountryRulesCubit() = default;

CountryRulesCubit *CountryRulesCubit::create(QQmlEngine *, QJSEngine *)
{
    return registrySingleton<CountryRulesCubit>();
}

void CountryRulesCubit::emitState(CountryRulesState s)
{
    if (m_state.publish(std::move(s)))
        Q_EMIT stateChanged();
}

bool CountryRulesCubit::tunnelLive() const
{
    if (!m_connect)
        return false;
    const ConnectStatus s = m_connect->state().status;
    // Connecting counts as live too, so detection also stays off while a connection is being set
    // up.
    return s == ConnectStatus::Connected || s == ConnectStatus::Connecting;
}

QVariantList CountryRulesCubit::options()
{
    QVariantList out;
    for (const CountryOption &o : CountryOption::all())
        out.append(QVariantMap{{QStringLiteral("code"), o.code.value_or(QString())},
                               {QStringLiteral("label"), o.label},
                               {QStringLiteral("flag"), o.flag}});
    return out;
}

QCoro::Task<> CountryRulesCubit::selectAsync(std::optional<QString> code, bool manual)
{
    QPointer<CountryRulesCubit> self(this);
    const std::optional<QString> next = normalised(code);
    // Compared before the new state is published; afterwards the two would always be equal and no
    // reconnect would follow.
    const bool changed = next != state().code;
    m_storage.saveCode(next);
    if (manual)
        m_storage.saveManual(true);
    // With manual false the current mode is kept, not switched to automatic.
    emitState({next, manual ? true : state().manual, false});
    if (changed)
        co_await applyToTunnel();
    Q_UNUSED(self);
}

QCoro::Task<> CountryRulesCubit::applyToTunnel()
{
    QPointer<CountryRulesCubit> self(this);
    // Cleared even when the tunnel is off, so the next connect does not start from a configuration
    // cached for the previous country.
    m_configLoader.clearCache();
    ++m_requested;
    if (m_applyRunning) {
        // The running pass picks the new request up.
        while (self && m_applyRunning)
            co_await signalWhileAlive(this, &CountryRulesCubit::applyRunEnded);
        co_return;
    }
    m_applyRunning = true;
    std::exception_ptr failure;
    try {
        co_await applyRun();
    } catch (...) {
        // Kept for later so that the flag is reset and the waiting callers are woken first;
        // otherwise one failed reconnect would leave every later change waiting.
        failure = std::current_exception();
    }
    if (self) {
        m_applyRunning = false;
        Q_EMIT applyRunEnded();
    }
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> CountryRulesCubit::applyRun()
{
    QPointer<CountryRulesCubit> self(this);
    // One turn is one reconnect. It repeats only when a request came in too late for the connect
    // just made.
    while (self && m_applied != m_requested) {
        if (!m_connect)
            co_return;
        if (m_connect->state().status == ConnectStatus::Connecting) {
            const bool live = co_await waitForSettled();
            if (!self || !live)
                co_return;
        }
        // With no connected tunnel there is nothing to restart.
        if (!m_connect || m_connect->state().status != ConnectStatus::Connected)
            co_return;
        QPointer<ConnectCubit> connect = m_connect;
        co_await connect->disconnect();
        if (!self || !connect)
            co_return;
        // Read after the disconnect and before the connect. If request 2 arrives during the
        // disconnect, noted is 2 and this connect covers it; if request 3 arrives during the
        // connect, applied becomes 2, differs from 3, and the loop runs again.
        const qint64 noted = m_requested;
        co_await connect->connect();
        if (!self)
            co_return;
        m_applied = noted;
    }
}

// Waits for a connection attempt to end and tells whether it ended connected. Whichever comes
// first, a state change away from Connecting or the time limit, calls finish(); reaching the limit
// counts as not live. If the connect cubit is destroyed meanwhile, the timer still ends the wait.
QCoro::Task<bool> CountryRulesCubit::waitForSettled()
{
    QPointer<ConnectCubit> connect = m_connect;
    if (!connect)
        co_return false;
    if (connect->state().status != ConnectStatus::Connecting)
        co_return connect->state().status == ConnectStatus::Connected;
    // Shared ownership, because the timer's copy of finish can outlast this coroutine. The done
    // flag turns that late call into a no-op.
    auto signal = std::make_shared<AsyncSignal>();
    auto done = std::make_shared<bool>(false);
    auto live = std::make_shared<bool>(false);
    const auto finish = [signal, done, live](bool isLive) {
        if (*done)
            return;
        *done = true;
        *live = isLive;
        signal->fire();
    };
    const QMetaObject::Connection conn =
        QObject::connect(connect, &ConnectCubit::stateChanged, signal.get(), [connect, finish] {
            if (connect && connect->state().status != ConnectStatus::Connecting)
                finish(connect->state().status == ConnectStatus::Connected);
        });
    QTimer::singleShot(m_timings.settleLimit, signal.get(), [finish] { finish(false); });
    // A signal that has already fired would not wake the await, hence the test.
    if (!*done)
        co_await qCoro(signal.get(), &AsyncSignal::fired);
    // Also drops the connection's own copies of the shared objects.
    QObject::disconnect(conn);
    co_return *live;
}

QCoro::Task<std::optional<CountrySuggestion>> CountryRulesCubit::autoDetect(std::function<QCoro::Task<>()> settled)
{
    if (state().manual || state().detecting)
        co_return std::nullopt;
    QPointer<CountryRulesCubit> self(this);
    if (settled) {
        try {
            co_await settled();
        } catch (...) {
        }
    } else {
        co_await QCoro::sleepFor(m_timings.detectDelay);
    }
    // The wait may have been long: the user may have chosen a country or another detection may
    // have started, so the first checks are repeated.
    if (!self || state().manual || state().detecting)
        co_return std::nullopt;
    // A geo-IP service sees the address a request leaves from, which a live tunnel can replace.
    // The same test follows the request, in case the tunnel came up meanwhile.
    if (tunnelLive())
        co_return std::nullopt;

    emitState({state().code, false, true});
    const std::optional<QString> detected = co_await m_detector.detect();
    if (!self)
        co_return std::nullopt;
    if (tunnelLive() || !detected) {
        emitState({state().code, false, false});
        co_return std::nullopt;
    }
    const QString code = detected->toUpper();
    // Must be read before the new code overwrites it.
    const std::optional<QString> last = m_storage.readLastDetected();
    m_storage.saveLastDetected(code);
    emitState({state().code, false, false});
    // With TH stored and VN detected, VN is stored and returned as a suggestion while the selected
    // country stays. A first detection, or a repeat of the stored one, is applied below without
    // asking.
    if (last && *last != code)
        co_return CountrySuggestion{code};
    if (std::optional<QString>(code) != state().code)
        co_await selectAsync(code, false);
    co_return std::nullopt;
}

QCoro::Task<std::optional<CountrySuggestion>> CountryRulesCubit::setManualAsync(bool manual)
{
    if (manual == state().manual)
        co_return std::nullopt;
    m_storage.saveManual(manual);
    // Published before autoDetect(), which returns at once while manual is set.
    emitState({state().code, manual, false});
    if (!manual) {
        if (!tunnelLive())
            co_return co_await autoDetect();
        // Detection is off while the tunnel is live, so the last detected country is used instead;
        // selecting it can reconnect the tunnel.
        const std::optional<QString> last = m_storage.readLastDetected();
        if (last && last != state().code)
            co_await selectAsync(last, false);
    }
    co_return std::nullopt;
}

QCoro::Task<> CountryRulesCubit::acceptSuggestionAsync(CountrySuggestion suggestion)
{
    co_await selectAsync(suggestion.code, false);
}

QCoro::QmlTask CountryRulesCubit::select(const QString &code)
{
    // Views pass "" for General; any choice made here switches to manual mode.
    return qmlTask(this, selectAsync(code.isEmpty() ? std::nullopt : std::optional<QString>(code), true));
}

QCoro::QmlTask CountryRulesCubit::setManual(bool manual)
{
    // The lambda captures nothing: its arguments are copied into the coroutine, whereas captures
    // would die with the temporary lambda at the first suspension.
    return qmlTask(this, [](QPointer<CountryRulesCubit> self, bool manual) -> QCoro::Task<QVariant> {
        if (!self)
            co_return QVariant();
        const auto suggestion = co_await self->setManualAsync(manual);
        co_return suggestion ? QVariant(suggestion->code) : QVariant();
    }(this, manual));
}

QCoro::QmlTask CountryRulesCubit::acceptSuggestion(const QString &code)
{
    return qmlTask(this, acceptSuggestionAsync(CountrySuggestion{code}));
}
