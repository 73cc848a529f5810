/*
 * Holds the programme's tasks, products, standing and ledger, and runs the check-in, claim and
 * redeem requests. A change goes through emitState(), which rebuilds the three QML list models
 * from the new state before it signals. The three actions share act(), which lets one run at a
 * time and adopts the standing the service returns. Two counters discard late answers:
 * m_generation for load(), raised by a newer load, an adopted standing or a reset, and m_session
 * for actions and the ledger, raised by a reset.
 */
#include "features/trailmark/trailmark_cubit.h"

#include "base/logging.h"
#include "core/utils/guarded_task.h"

#include <QPointer>

namespace {

// A missing number becomes an invalid QVariant instead of 0, so a row can tell "no value" from
// zero.
QVariant orNull(const std::optional<qint64> &v)
{
    return v ? QVariant(*v) : QVariant();
}

// The keys here and in the two functions below must match the role names given to the models in
// the constructor. Translated names and conditions go into two maps with the same keys, so QML can
// pick a language without asking again.
QVariantMap taskRow(const TrailmarkTask &task, bool claimed)
{
    QVariantMap names;
    QVariantMap conditions;
    for (auto it = task.translations.cbegin(); it != task.translations.cend(); ++it) {
        names.insert(it.key(), it->name);
        conditions.insert(it.key(), it->condition);
    }
    return {{QStringLiteral("taskId"), task.id},
            {QStringLiteral("name"), task.name},
            {QStringLiteral("condition"), task.condition},
            {QStringLiteral("names"), names},
            {QStringLiteral("conditions"), conditions},
            {QStringLiteral("repeatable"), task.frequency == TrailmarkTaskFrequency::Repeat},
            {QStringLiteral("daysReward"), task.rewardType == TrailmarkRewardType::Days},
            {QStringLiteral("rewardAmount"), task.rewardAmount},
            {QStringLiteral("claimed"), claimed}};
}

QVariantMap productRow(const TrailmarkProduct &product)
{
    return {{QStringLiteral("productId"), product.id},
            {QStringLiteral("amount"), product.amount},
            {QStringLiteral("price"), product.price}};
}

QVariantMap ledgerRow(const TrailmarkLedgerEntry &entry)
{
    QVariantMap labels;
    for (auto it = entry.labelTranslations.cbegin(); it != entry.labelTranslations.cend(); ++it)
        labels.insert(it.key(), *it);
    return {{QStringLiteral("entryId"), entry.id},
            {QStringLiteral("kind"), int(entry.kind)}, // a number QML compares with TrailmarkLedgerKind
            {QStringLiteral("label"), entry.label ? QVariant(*entry.label) : QVariant()},
            {QStringLiteral("labels"), labels},
            {QStringLiteral("days"), orNull(entry.days)},
            {QStringLiteral("createdAtMs"), entry.createdAtMs},
            {QStringLiteral("pointsChange"), orNull(entry.pointsChange)},
            {QStringLiteral("pointsBalanceAfter"), orNull(entry.pointsBalanceAfter)}};
}

} // namespace

TrailmarkCubit::TrailmarkCubit(std::shared_ptr<TrailmarkRepository> repository, MembershipRefresh refreshMembership,
                               QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_refreshMembership(std::move(refreshMembership)),
      m_tasks({"taskId", "name", "condition", "names", "conditions", "repeatable", "daysReward", "rewardAmount",
               "claimed"}),
      m_products({"productId", "amount", "price"}),
      m_ledger({"entryId", "kind", "label", "labels", "days", "createdAtMs", "pointsChange", "pointsBalanceAfter"})
{
}

void TrailmarkCubit::emitState(TrailmarkState s)
{
    // An unpublished state changes nothing, so the rows are not rebuilt and no signal goes out.
    if (!m_state.publish(std::move(s)))
        return;
    // Done before the signal, so a listener that reads the models on stateChanged finds rows of
    // the same state.
    updateRows();
    Q_EMIT stateChanged();
}

void TrailmarkCubit::updateRows()
{
    const TrailmarkState &s = state();
    QList<QVariantMap> tasks;
    // The claimed flag is worked out from the whole state, so task rows have to be rebuilt when
    // the standing changes, not just when the config does.
    for (const TrailmarkTask &t : s.config.tasks)
        tasks << taskRow(t, s.taskClaimed(t));
    m_tasks.setRows(std::move(tasks));
    QList<QVariantMap> products;
    for (const TrailmarkProduct &p : s.config.products)
        products << productRow(p);
    m_products.setRows(std::move(products));
    QList<QVariantMap> ledger;
    for (const TrailmarkLedgerEntry &e : s.ledger)
        ledger << ledgerRow(e);
    m_ledger.setRows(std::move(ledger));
}

bool TrailmarkCubit::allTasksDone() const
{
    const TrailmarkState &s = state();
    // std::all_of is true for an empty range; without this check a programme with no tasks would
    // count as finished.
    if (s.config.tasks.isEmpty())
        return false;
    return std::all_of(s.config.tasks.cbegin(), s.config.tasks.cend(),
                       [&s](const TrailmarkTask &t) { return s.taskClaimed(t); });
}

QCoro::Task<> TrailmarkCubit::load()
{
    // Marks older loads as outdated: if one load holds 1 and a second takes 2, the first finds 1
    // != 2 after its wait and stops without publishing.
    const quint64 generation = ++m_generation;
    // Begins from a default state, so just the fields copied below survive the start of a load.
    TrailmarkState start;
    start.config = state().config;
    // The last good standing stays while the new one loads and when it fails: a failed load must
    // never show zero points as if they were the user's.
    start.me = state().me;
    start.meLoaded = state().meLoaded;
    // An action under way keeps its flag: a load must not re-enable "Claim" or "Redeem" while a
    // request that spends points is still running.
    start.submitting = state().submitting;
    emitState(std::move(start));

    QPointer<TrailmarkCubit> self(this);
    const Result<TrailmarkConfig> config = co_await m_repository->getConfig();
    if (!self || generation != m_generation)
        co_return;
    // Asked for even when the config failed, so a good standing is still taken over.
    const Result<TrailmarkMe> me = co_await m_repository->getMe();
    if (!self || generation != m_generation)
        co_return;

    // Taken from the state as it is now, not from the one published above, since an action may
    // have started or ended during the waits.
    TrailmarkState next = state().next();
    next.loading = false;
    next.errorMessage.reset();
    // The two answers are used independently, and what failed keeps its old value. If both fail,
    // the config's message is the one shown.
    if (config)
        next.config = *config;
    else
        next.errorMessage = config.error().message;
    if (me) {
        next.me = *me;
        next.meLoaded = true;
    } else if (!next.errorMessage)
        next.errorMessage = me.error().message;
    if (!config || !me)
        qCInfo(lcAccount) << "trailmark: load failed:" << (config ? me.error() : config.error()).toString();
    emitState(std::move(next));
}

QCoro::Task<> TrailmarkCubit::checkIn()
{
    return act(Action::CheckIn, QString(), false);
}

QCoro::Task<> TrailmarkCubit::claimTask(TrailmarkTask task)
{
    // Membership is refreshed just for rewards paid in days; a redeemed product refreshes it in
    // every case, a check-in in none.
    return act(Action::Claim, task.id, task.rewardType == TrailmarkRewardType::Days);
}

QCoro::Task<> TrailmarkCubit::redeemProduct(TrailmarkProduct product)
{
    return act(Action::Redeem, product.id, true);
}

QCoro::Task<> TrailmarkCubit::act(Action action, QString id, bool refreshAfter)
{
    // Tested and set with no suspension in between, so a double tap cannot send two requests.
    if (state().submitting)
        co_return;
    TrailmarkState busy = state().next();
    busy.submitting = true;
    emitState(std::move(busy));

    QPointer<TrailmarkCubit> self(this);
    // The session is remembered, not the generation: a load started meanwhile must not discard the
    // answer to an action, but a reset must.
    const quint64 session = m_session;
    // A starting value that each of the three cases replaces.
    Result<TrailmarkActionResult> result = fail(Failure::unexpected(QString()));
    switch (action) {
    case Action::CheckIn:
        result = co_await m_repository->checkIn();
        break;
    case Action::Claim:
        result = co_await m_repository->claimTask(id);
        break;
    case Action::Redeem:
        result = co_await m_repository->redeem(id);
        break;
    }
    // A reset meanwhile ended the session this answer belongs to.
    if (!self || session != m_session)
        co_return;

    if (!result) {
        fireError(result.error());
    } else {
        TrailmarkFeedback::Value feedback = TrailmarkFeedback::Redeemed;
        if (action == Action::CheckIn)
            feedback = result->outcome == QLatin1String("cycle_completed") ? TrailmarkFeedback::CycleCompleted
                                                                           : TrailmarkFeedback::CheckedIn;
        else if (action == Action::Claim)
            feedback = TrailmarkFeedback::TaskClaimed;
        // The new standing is published before the membership refresh, so the user does not wait
        // for that second request to see the result.
        adopt(result->me, feedback);
        if (refreshAfter && m_refreshMembership) {
            // The action has already succeeded by now, so a failed refresh is logged and not
            // reported as a failed action.
            try {
                co_await m_refreshMembership();
            } catch (const std::exception &e) {
                qCInfo(lcAccount) << "trailmark: membership refresh failed:" << e.what();
            }
            // The refresh was another wait, so the object and the session are checked again.
            if (!self || session != m_session)
                co_return;
        }
    }
    TrailmarkState idle = state().next();
    idle.submitting = false;
    emitState(std::move(idle));
}

void TrailmarkCubit::adopt(const TrailmarkMe &me, TrailmarkFeedback::Value feedback)
{
    ++m_generation; // a programme load still running would publish an older standing
    TrailmarkState next = state().next();
    next.me = me;
    next.meLoaded = true;
    // The outdated load will return without publishing, so its loading flag has to be cleared
    // here.
    next.loading = false;
    next.feedback = feedback;
    // Raised with each feedback, so two equal ones in a row, such as the same error twice, still
    // give different states.
    next.feedbackNonce = state().feedbackNonce + 1;
    emitState(std::move(next));
}

void TrailmarkCubit::fireError(const Failure &failure)
{
    // Codes are taken from server failures alone; other failures are looked up without a code.
    const TrailmarkFeedback::Value feedback =
        TrailmarkFeedback::fromCode(failure.isServer() ? failure.code : std::nullopt);
    TrailmarkState next = state().next();
    next.feedback = feedback;
    next.feedbackNonce = state().feedbackNonce + 1;
    // The failure's own message is attached to the general error alone; the specific kinds of
    // feedback go without it.
    if (feedback == TrailmarkFeedback::Error)
        next.feedbackDetail = failure.message;
    emitState(std::move(next));
}

QCoro::Task<> TrailmarkCubit::loadLedger()
{
    TrailmarkState busy = state().next();
    busy.ledgerLoading = true;
    busy.ledgerError = false;
    emitState(std::move(busy));

    QPointer<TrailmarkCubit> self(this);
    // Checked against the session, so a programme load running at the same time does not discard
    // the ledger's answer.
    const quint64 session = m_session;
    const Result<QList<TrailmarkLedgerEntry>> result = co_await m_repository->getLedger();
    if (!self || session != m_session)
        co_return;
    TrailmarkState next = state().next();
    next.ledgerLoading = false;
    next.ledgerError = !result;
    // On failure the entries already in the state stay, next to the error flag.
    if (result)
        next.ledger = *result;
    emitState(std::move(next));
}

void TrailmarkCubit::reset()
{
    // Both counters rise before the empty state is published, so no load, action or ledger request
    // from before can write into it.
    ++m_generation;
    ++m_session;
    emitState(TrailmarkState{});
}

void TrailmarkCubit::startLoad()
{
    guardedTask(load(), "trailmark load");
}

void TrailmarkCubit::startCheckIn()
{
    guardedTask(checkIn(), "trailmark check-in");
}

void TrailmarkCubit::startClaimTask(const QString &taskId)
{
    for (const TrailmarkTask &t : state().config.tasks)
        if (t.id == taskId) {
            // The task is passed by value, because the claim publishes a new state that may
            // replace the list t belongs to. For the same reason the loop must end right after
            // this call. An unknown id starts nothing.
            guardedTask(claimTask(t), "trailmark claim");
            return;
        }
}

void TrailmarkCubit::startRedeem(const QString &productId)
{
    for (const TrailmarkProduct &p : state().config.products)
        if (p.id == productId) {
            // Copied and followed by a return for the same reason as in startClaimTask().
            guardedTask(redeemProduct(p), "trailmark redeem");
            return;
        }
}

void TrailmarkCubit::startLoadLedger()
{
    guardedTask(loadLedger(), "trailmark ledger");
}
