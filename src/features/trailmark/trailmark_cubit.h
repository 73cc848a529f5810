#pragma once

#include "core/di/qml_singleton.h"
#include "core/di/registry.h"
#include "core/state/state_holder.h"
#include "features/trailmark/trailmark_repository.h"
#include "features/trailmark/trailmark_rows_model.h"
#include "features/trailmark/trailmark_state.h"

#include <QCoroTask>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>

// The one holder of the points programme: configuration, the user's standing, the three actions
// (check-in, task claim, redemption) with their one-shot feedback, and the reward ledger. App-wide;
// the three programme routes show this instance. Sign-out, session expiry and account deletion call
// reset(), so nothing of one user shows for the next.
class TrailmarkCubit final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(TrailmarkCubit)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged)
    Q_PROPERTY(bool ledgerLoading READ ledgerLoading NOTIFY stateChanged)
    Q_PROPERTY(bool ledgerError READ ledgerError NOTIFY stateChanged)
    Q_PROPERTY(bool hasErrorMessage READ hasErrorMessage NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // False until a configuration has arrived (the empty one of the start counts as none).
    Q_PROPERTY(bool configLoaded READ configLoaded NOTIFY stateChanged)
    // False until the service has given the user's standing; the figures are zeros until then.
    Q_PROPERTY(bool standingLoaded READ standingLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool showPointsRedemption READ showPointsRedemption NOTIFY stateChanged)
    // Numbers reach views as doubles: exact to 2^53, and the QML tools know the type.
    Q_PROPERTY(double checkinMinutes READ checkinMinutes NOTIFY stateChanged)
    Q_PROPERTY(double checkinDays READ checkinDays NOTIFY stateChanged)
    Q_PROPERTY(double checkinDaily READ checkinDaily NOTIFY stateChanged)
    Q_PROPERTY(double checkinBonus READ checkinBonus NOTIFY stateChanged)
    Q_PROPERTY(double checkinMaxReward READ checkinMaxReward NOTIFY stateChanged)
    Q_PROPERTY(double points READ points NOTIFY stateChanged)
    Q_PROPERTY(double rewardDays READ rewardDays NOTIFY stateChanged)
    Q_PROPERTY(double streakDays READ streakDays NOTIFY stateChanged)
    Q_PROPERTY(bool todayCheckedIn READ todayCheckedIn NOTIFY stateChanged)
    Q_PROPERTY(double streakProgress READ streakProgress NOTIFY stateChanged)
    // Tasks are listed and every one counts as claimed (never while a repeatable one is listed).
    Q_PROPERTY(bool allTasksDone READ allTasksDone NOTIFY stateChanged)
    Q_PROPERTY(bool hasFeedback READ hasFeedback NOTIFY stateChanged)
    Q_PROPERTY(TrailmarkFeedback::Value feedback READ feedback NOTIFY stateChanged)
    Q_PROPERTY(int feedbackNonce READ feedbackNonce NOTIFY stateChanged)
    Q_PROPERTY(QString feedbackDetail READ feedbackDetail NOTIFY stateChanged)
    Q_PROPERTY(TrailmarkRowsModel *tasks READ tasks CONSTANT)
    Q_PROPERTY(TrailmarkRowsModel *products READ products CONSTANT)
    Q_PROPERTY(TrailmarkRowsModel *ledger READ ledger CONSTANT)
public:
    // Reloads the signed-in user's membership; completes when the reload has finished.
    using MembershipRefresh = std::function<QCoro::Task<>()>;

    explicit TrailmarkCubit(std::shared_ptr<TrailmarkRepository> repository, MembershipRefresh refreshMembership = {},
                            QObject *parent = nullptr);

    // QML asks for the one instance the composition root built; it never creates another.
    static TrailmarkCubit *create(QQmlEngine *, QJSEngine *) { return registrySingleton<TrailmarkCubit>(); }

    const TrailmarkState &state() const { return m_state.get(); }

    // Each completes when its last state is published; none throws.
    QCoro::Task<> load();
    QCoro::Task<> checkIn();
    QCoro::Task<> claimTask(TrailmarkTask task);
    QCoro::Task<> redeemProduct(TrailmarkProduct product);
    QCoro::Task<> loadLedger();
    // Back to the start; answers of the ended session still under way are dropped.
    Q_INVOKABLE void reset();

    // The same flows for views, which start them and follow the state.
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startCheckIn();
    Q_INVOKABLE void startClaimTask(const QString &taskId);
    Q_INVOKABLE void startRedeem(const QString &productId);
    Q_INVOKABLE void startLoadLedger();

    bool loading() const { return state().loading; }
    bool submitting() const { return state().submitting; }
    bool ledgerLoading() const { return state().ledgerLoading; }
    bool ledgerError() const { return state().ledgerError; }
    bool hasErrorMessage() const { return state().errorMessage.has_value(); }
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    bool configLoaded() const { return !(state().config == TrailmarkConfig::empty()); }
    bool standingLoaded() const { return state().meLoaded; }
    bool showPointsRedemption() const { return state().config.showPointsRedemption; }
    double checkinMinutes() const { return double(state().config.checkin.minutes); }
    double checkinDays() const { return double(state().config.checkin.days); }
    double checkinDaily() const { return double(state().config.checkin.daily); }
    double checkinBonus() const { return double(state().config.checkin.bonus); }
    double checkinMaxReward() const { return double(state().config.checkin.maxReward); }
    double points() const { return double(state().me.points); }
    double rewardDays() const { return double(state().me.rewardDays); }
    double streakDays() const { return double(state().me.streakDays); }
    bool todayCheckedIn() const { return state().me.todayCheckedIn; }
    double streakProgress() const { return state().streakProgress(); }
    bool allTasksDone() const;
    bool hasFeedback() const { return state().feedback.has_value(); }
    TrailmarkFeedback::Value feedback() const { return state().feedback.value_or(TrailmarkFeedback::Error); }
    int feedbackNonce() const { return state().feedbackNonce; }
    QString feedbackDetail() const { return state().feedbackDetail.value_or(QString()); }
    TrailmarkRowsModel *tasks() { return &m_tasks; }
    TrailmarkRowsModel *products() { return &m_products; }
    TrailmarkRowsModel *ledger() { return &m_ledger; }

Q_SIGNALS:
    void stateChanged();

private:
    enum class Action { CheckIn, Claim, Redeem };
    QCoro::Task<> act(Action action, QString id, bool refreshAfter);
    void adopt(const TrailmarkMe &me, TrailmarkFeedback::Value feedback);
    void fireError(const Failure &failure);
    void emitState(TrailmarkState s);
    void updateRows();

    std::shared_ptr<TrailmarkRepository> m_repository;
    MembershipRefresh m_refreshMembership;
    StateHolder<TrailmarkState> m_state;
    TrailmarkRowsModel m_tasks;
    TrailmarkRowsModel m_products;
    TrailmarkRowsModel m_ledger;
    quint64 m_generation = 0; // a programme load applies its result only while this is unchanged
    quint64 m_session = 0;    // changed by reset(): every answer of the ended session is dropped
};
