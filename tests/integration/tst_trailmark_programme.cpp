/*
 * Checks how the trailmark repository and cubit turn service answers into published state, over
 * real HTTP to a fake service in the same process. A typical test builds a Fixture, replaces the
 * routes it wants to answer differently, runs a cubit action and compares the resulting state, the
 * recorded history of states and the requests the service received. The history exposes values
 * that show only for a moment. Some tests leave one coroutine unfinished while starting another,
 * to fix what overlapping calls may publish. The composition test goes through the dependency
 * registry instead of a Fixture.
 */
#include "app/trailmark_composition.h"
#include "core/di/registry.h"
#include "core/network/api/profile_api.h"
#include "core/network/api/trailmark_api.h"
#include "core/network/auth_interceptor.h"
#include "core/network/client_context_interceptor.h"
#include "core/network/device_context.h"
#include "core/network/dio_client.h"
#include "core/network/exchange_logger.h"
#include "core/network/http_client.h"
#include "core/storage/token_storage.h"
#include "core/utils/session_expired_handler.h"
#include "fake_service.h"
#include "features/profile/profile_cubit.h"
#include "features/profile/profile_repository.h"
#include "features/trailmark/trailmark_activity_service.h"
#include "features/trailmark/trailmark_cubit.h"
#include "features/trailmark/trailmark_repository.h"
#include "platform/device_info.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"

#include <QAbstractItemModelTester>
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Reply = FakeService::Reply;
using Feedback = TrailmarkFeedback::Value;

// Gives the service its default trailmark answers. It is called before the service starts, and a
// test then replaces single routes with on().
void installTrailmarkRoutes(FakeService &service);

// Lets the failure kind be used as a column type in the data tables below.
Q_DECLARE_METATYPE(Failure::Kind)

namespace {

// The programme holder over the stand-in service, with a membership refresh that takes a moment and
// notes what the holder showed while it ran.
struct Fixture {
    // Declared first and so destroyed last: the client, repository and cubit go before the service
    // they talk to, and the model testers go before the cubit whose models they watch.
    FakeService service;
    std::unique_ptr<HttpClient> client;
    std::shared_ptr<TrailmarkRepository> repository;
    std::unique_ptr<TrailmarkCubit> cubit;
    std::unique_ptr<QAbstractItemModelTester> taskTester;
    std::unique_ptr<QAbstractItemModelTester> ledgerTester;
    // Counts finished refreshes only, because it is raised after the timer has fired.
    int refreshes = 0;
    bool submittingDuringRefresh = false;
    std::optional<Feedback> feedbackDuringRefresh;
    // One copy of the state for each stateChanged signal, in order. Tests clear it to look at a
    // single action.
    QList<TrailmarkState> states;

    Fixture()
    {
        installTrailmarkRoutes(service);
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        repository = std::make_shared<TrailmarkRepository>(std::make_shared<TrailmarkApi>(*client));
        // The callback reads the cubit member, which is still empty while this line runs; it is
        // called only after the assignment. It also captures this, so a Fixture has to stay where
        // it was built.
        cubit = std::make_unique<TrailmarkCubit>(repository, [this]() -> QCoro::Task<> {
            submittingDuringRefresh = cubit->submitting();
            feedbackDuringRefresh = cubit->state().feedback;
            // Suspends the refresh for 30 ms, long enough to make it a real asynchronous step
            // during which the cubit has to keep its buttons disabled.
            QTimer timer;
            timer.start(30);
            co_await timer;
            ++refreshes;
        });
        // The testers check the two list models whenever these signal a change, and report a
        // broken model rule as a failure of the running test.
        taskTester = std::make_unique<QAbstractItemModelTester>(cubit->tasks(),
                                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        ledgerTester = std::make_unique<QAbstractItemModelTester>(
            cubit->ledger(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Connected once the cubit exists, so the history starts with the first change after
        // construction.
        QObject::connect(cubit.get(), &TrailmarkCubit::stateChanged, cubit.get(), [this] { states << cubit->state(); });
    }
    const TrailmarkState &state() const { return cubit->state(); }
    // Loads the default programme and standing before the action under test. A failing check
    // leaves this helper only; the calling slot is marked as failed but runs on.
    void loaded()
    {
        await(cubit->load());
        QVERIFY(!state().loading);
        QVERIFY(!state().errorMessage);
    }
    // Looks in the loaded configuration, so load first. An unknown id gives a default task, not a
    // failure.
    TrailmarkTask task(const QString &id) const
    {
        for (const TrailmarkTask &t : state().config.tasks)
            if (t.id == id)
                return t;
        return {};
    }
    // Works like task(): it needs a loaded configuration and gives a default product for an
    // unknown id.
    TrailmarkProduct product(const QString &id) const
    {
        for (const TrailmarkProduct &p : state().config.products)
            if (p.id == id)
                return p;
        return {};
    }
};

// Builds the smallest standing used here. Points is a QJsonValue so that a row can send a number,
// a text or a flag.
QJsonObject me(const QJsonValue &points)
{
    return {{QStringLiteral("points"), points}, {QStringLiteral("streak_days"), 1}};
}

} // namespace

// Apart from the composition and streakProgress tests, each slot run makes its own Fixture, so
// routes and service state changed in one row do not reach the next.
class TstTrailmarkProgramme final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // How an answer of the service becomes a value or a Failure, the same for every call.
    void answerRules_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Failure::Kind>("kind");
        // The value -3 is a second marker: it says the row expects a value, so its kind and
        // message are not looked at.
        QTest::addColumn<int>("code"); // -2: none
        QTest::addColumn<QString>("message");
        // Success code 0 is not enough by itself: without data the call still fails, as a server
        // failure that keeps code 0.
        QTest::newRow("code 0 without data")
            << Reply::envelope({}, 0, QStringLiteral("ok")) << Failure::Kind::Server << 0 << "ok";
        // A 401 counts as an authentication failure whether it comes in the envelope or as the
        // HTTP status, and the code and the text "expired" are both dropped.
        QTest::newRow("envelope 401") << Reply::envelope({}, 401, QStringLiteral("expired")) << Failure::Kind::Auth
                                      << -2 << QString();
        // When an HTTP error carries an envelope, the envelope wins: the failure has 7107, not
        // 400.
        QTest::newRow("programme code in an HTTP error")
            << Reply::envelope({}, 7107, QStringLiteral("insufficient points"), 400) << Failure::Kind::Server << 7107
            << "insufficient points";
        // With no envelope to read, the HTTP status itself becomes the code and there is no
        // message.
        QTest::newRow("HTTP error without body") << Reply::raw("", 500) << Failure::Kind::Server << 500 << QString();
        QTest::newRow("HTTP 401") << Reply::raw("", 401) << Failure::Kind::Auth << -2 << QString();
        // The code has to be a JSON number; even the text "0" is refused, with a message that
        // names the field.
        QTest::newRow("code as text") << Reply::json(QJsonObject{{QStringLiteral("code"), QStringLiteral("0")}})
                                      << Failure::Kind::Unexpected << -2 << "envelope.code: expected a number";
        // Numeric text is accepted for points, but it must be finite, so "NaN" fails the whole
        // answer.
        QTest::newRow("NaN points") << Reply::envelope(me(QStringLiteral("NaN"))) << Failure::Kind::Unexpected << -2
                                    << "trailmark: \"NaN\" is not a finite number";
        QTest::newRow("points as a flag is 0, not a failure")
            << Reply::envelope(me(true)) << Failure::Kind::Server << -3 << QString();
        QTest::newRow("no answer") << Reply::dropped() << Failure::Kind::Network << -2 << QString();
    }
    void answerRules()
    {
        QFETCH(Reply, reply);
        QFETCH(Failure::Kind, kind);
        QFETCH(int, code);
        QFETCH(QString, message);
        Fixture f;
        // Replaces the default standing route for this Fixture only.
        f.service.on("GET", QStringLiteral("/trailmark/me"), reply);
        const Result<TrailmarkMe> r = await(f.repository->getMe());
        if (code == -3) { // a value
            QVERIFY(r);
            QCOMPARE(r->points, 0);
            return;
        }
        QVERIFY(!r);
        QCOMPARE(r.error().kind, kind);
        // Turns the table's -2 back into an empty optional, so a code that should be absent is
        // told apart from code 0.
        QCOMPARE(r.error().code, code == -2 ? std::nullopt : std::optional<int>(code));
        // An absent message and an empty one compare as equal here.
        QCOMPARE(r.error().message.value_or(QString()), message);
    }

    void claimPathAndRedeemBody()
    {
        Fixture f;
        f.loaded();
        // The slash in this id must travel as %2F; left as it is, it would split the id into two
        // path segments.
        await(f.cubit->claimTask(f.task(QStringLiteral("weekly/share"))));
        QCOMPARE(f.state().feedback, TrailmarkFeedback::TaskClaimed);
        const auto claims = f.service.requests();
        // Taking the last request works because claiming this task sends nothing afterwards.
        QCOMPARE(claims.last().encodedPath, QStringLiteral("/trailmark/tasks/weekly%2Fshare/claim"));
        QCOMPARE(TrailmarkApi::claimPath(QStringLiteral("a b?c")), QStringLiteral("/trailmark/tasks/a%20b%3Fc/claim"));

        // Product 7 arrives as a number and goes back as a text.
        await(f.cubit->redeemProduct(f.product(QStringLiteral("7"))));
        const auto redeems = f.service.requestsTo(QStringLiteral("/trailmark/redeem"));
        QCOMPARE(redeems.size(), 1);
        QCOMPARE(redeems.first().json().toObject(), (QJsonObject{{QStringLiteral("product_id"), QStringLiteral("7")}}));
        QCOMPARE(f.state().feedback, TrailmarkFeedback::Redeemed);
        // 120 at the start, 5 from the claim above and 100 spent on product 7 leave 25.
        QCOMPARE(f.state().me.points, 120 + 5 - 100); // what the service answered
    }

    void loadPublishesWhatArrived_data()
    {
        QTest::addColumn<Reply>("config");
        QTest::addColumn<Reply>("me");
        QTest::addColumn<bool>("configLoaded");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<QVariant>("errorMessage"); // invalid: none
        // Points may also come as hexadecimal text: 0x1F is 16 + 15 = 31, the figure the rows
        // expect.
        const Reply goodMe = Reply::envelope(me(QStringLiteral("0x1F")));
        const Reply badConfig = Reply::envelope({}, 5000, QStringLiteral("config down"), 500);
        // An empty configuration object still counts as loaded; only a failed call leaves
        // configLoaded false.
        QTest::newRow("both") << Reply::envelope(QJsonObject()) << goodMe << true << qint64(31) << QVariant();
        QTest::newRow("config fails") << badConfig << goodMe << false << qint64(31)
                                      << QVariant(QStringLiteral("config down"));
        // The two calls succeed or fail separately: the configuration is kept although the
        // standing failed.
        QTest::newRow("standing fails") << Reply::envelope(QJsonObject())
                                        << Reply::envelope({}, 9, QStringLiteral("me down")) << true << qint64(0)
                                        << QVariant(QStringLiteral("me down"));
        // With both calls failing, the configuration's text is the one kept.
        QTest::newRow("first message wins") << badConfig << Reply::envelope({}, 9, QStringLiteral("me down")) << false
                                            << qint64(0) << QVariant(QStringLiteral("config down"));
        // A network failure has no text of its own, so nothing is loaded and yet no error message
        // is set.
        QTest::newRow("no network: no message")
            << Reply::dropped() << Reply::dropped() << false << qint64(0) << QVariant();
    }
    void loadPublishesWhatArrived()
    {
        QFETCH(Reply, config);
        // Hides the helper function of the same name inside this slot.
        QFETCH(Reply, me);
        QFETCH(bool, configLoaded);
        QFETCH(qint64, points);
        QFETCH(QVariant, errorMessage);
        Fixture f;
        f.service.on("GET", QStringLiteral("/trailmark/config"), config);
        f.service.on("GET", QStringLiteral("/trailmark/me"), me);
        await(f.cubit->load());
        QVERIFY(!f.state().loading);
        QCOMPARE(f.cubit->configLoaded(), configLoaded);
        // Non-zero points can stand for a loaded standing because the good answer gives 31 and
        // every row with a failed standing expects 0.
        QCOMPARE(f.state().me.points, points);
        // Without a standing from the service the zeros are no figures of the user's.
        QCOMPARE(f.cubit->standingLoaded(), points != 0);
        QCOMPARE(f.state().errorMessage.has_value(), errorMessage.isValid());
        QCOMPARE(f.state().errorMessage.value_or(QString()), errorMessage.toString());
        QVERIFY(!f.state().feedback); // a load gives no toast
        // The first published state already shows loading, before either answer has arrived.
        QCOMPARE(f.states.first().loading, true);
    }

    // A load that fails after a good one keeps the last good figures, during the load and after it.
    void failedLoadKeepsTheLastGoodStanding_data()
    {
        QTest::addColumn<Reply>("failure");
        QTest::newRow("no network") << Reply::dropped();
        QTest::newRow("server error") << Reply::envelope({}, 5000, QStringLiteral("me down"), 500);
    }
    void failedLoadKeepsTheLastGoodStanding()
    {
        QFETCH(Reply, failure);
        Fixture f;
        await(f.cubit->load());
        QCOMPARE(f.state().me.points, 120);
        // Changed after the good load, so only the second load fails.
        f.service.on("GET", QStringLiteral("/trailmark/me"), failure);
        // Leaves only the states of the failing load for the loop below.
        f.states.clear();
        await(f.cubit->load());
        // Without this check an empty history would let the loop pass without comparing anything.
        QVERIFY(!f.states.isEmpty());
        for (const TrailmarkState &s : std::as_const(f.states))
            QCOMPARE(s.me.points, 120);
        QVERIFY(f.cubit->standingLoaded());
        // The streak is kept along with the points, not just the one figure.
        QCOMPARE(f.cubit->streakDays(), 2.0);
        // Sign-out forgets it.
        f.cubit->reset();
        QVERIFY(!f.cubit->standingLoaded());
        QCOMPARE(f.state().me.points, 0);
    }

    void newerLoadWins()
    {
        Fixture f;
        int calls = 0;
        // The first request is answered after 200 ms and the second at once, so the older answer
        // arrives last, when it could overwrite the newer one.
        f.service.on("GET", QStringLiteral("/trailmark/config"), [&calls](const FakeService::Request &) {
            ++calls;
            const QString name = calls == 1 ? QStringLiteral("first") : QStringLiteral("second");
            return Reply::envelope(QJsonObject{{QStringLiteral("name"), name}}).after(calls == 1 ? 200 : 0);
        });
        // A QCoro task starts running when it is called, so this load has begun before the second
        // one starts.
        QCoro::Task<> first = f.cubit->load();
        await(f.cubit->load());
        // Waits until the late answer has been handled; checking earlier would pass even if it
        // were published afterwards.
        await(std::move(first));
        QCOMPARE(f.state().config.name, QStringLiteral("second"));
        // The history must not hold the older name either, as a brief wrong value would be missed
        // by looking at the final state alone.
        for (const TrailmarkState &s : std::as_const(f.states))
            QVERIFY(s.config.name != QLatin1String("first"));
    }

    // Every refusal code of the programme gives its own feedback, whichever action was refused;
    // anything else is a plain error carrying the failure's text.
    void refusals_data()
    {
        QTest::addColumn<QString>("action"); // checkin, claim:<id>, redeem:<id>
        // A keyword read by refusals(): checked, claimed and locked change the service's own
        // state, 7101, 7199, drop and garbage replace its answers, and an empty one leaves the
        // defaults.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Feedback>("feedback");
        QTest::addColumn<QVariant>("detail");
        QTest::newRow("7101 check-in twice") << "checkin"
                                             << "checked" << Feedback::AlreadyCheckedIn << QVariant();
        QTest::newRow("7104 claim twice") << "claim:1"
                                          << "claimed" << Feedback::TaskAlreadyClaimed << QVariant();
        QTest::newRow("7107 too few points") << "redeem:30"
                                             << "" << Feedback::InsufficientPoints << QVariant();
        QTest::newRow("7108 out of stock") << "redeem:p-90"
                                           << "" << Feedback::OutOfStock << QVariant();
        QTest::newRow("7113 not eligible") << "checkin"
                                           << "locked" << Feedback::CheckinNotEligible << QVariant();
        QTest::newRow("7114 condition") << "claim:4"
                                        << "" << Feedback::TaskConditionNotMet << QVariant();
        // The feedback follows the code alone, so a claim refused with the check-in code reports
        // the check-in feedback.
        QTest::newRow("7101 on a claim") << "claim:1"
                                         << "7101" << Feedback::AlreadyCheckedIn << QVariant();
        // A code without feedback of its own becomes a plain error, and the service's text goes
        // into the detail.
        QTest::newRow("other code") << "claim:1"
                                    << "7199" << Feedback::Error << QVariant(QStringLiteral("busy"));
        // A dropped connection brings no text, so the error has no detail.
        QTest::newRow("no network") << "redeem:7"
                                    << "drop" << Feedback::Error << QVariant();
        QTest::newRow("unreadable answer")
            << "checkin"
            << "garbage" << Feedback::Error << QVariant(QStringLiteral("envelope: the answer is not JSON"));
    }
    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(QString, setup);
        QFETCH(Feedback, feedback);
        QFETCH(QVariant, detail);
        Fixture f;
        // The service state is set before the load, so the standing the cubit loads already agrees
        // with it.
        if (setup == QLatin1String("checked"))
            f.service.state().insert(QStringLiteral("trailmark.today_checked_in"), true);
        if (setup == QLatin1String("claimed"))
            f.service.state().insert(QStringLiteral("trailmark.claimed_task_ids"), QStringList{QStringLiteral("1")});
        if (setup == QLatin1String("locked"))
            f.service.state().insert(QStringLiteral("trailmark.checkin_locked"), true);
        // Gives all three actions the same answer, so a setup works with whichever action the row
        // names. Claims are matched by prefix because the task id is part of their path.
        const auto scripted = [&f](const Reply &r) {
            f.service.onPrefix("POST", QStringLiteral("/trailmark/tasks/"),
                               [r](const FakeService::Request &) { return r; });
            f.service.on("POST", QStringLiteral("/trailmark/checkin"), r);
            f.service.on("POST", QStringLiteral("/trailmark/redeem"), r);
        };
        if (setup == QLatin1String("7101"))
            scripted(Reply::envelope({}, 7101, QStringLiteral("already")));
        if (setup == QLatin1String("7199"))
            scripted(Reply::envelope({}, 7199, QStringLiteral("busy")));
        if (setup == QLatin1String("drop"))
            scripted(Reply::dropped());
        if (setup == QLatin1String("garbage"))
            scripted(Reply::raw("<html>", 200));
        // Only POST routes were replaced, so this load succeeds even in the drop and garbage rows.
        f.loaded();
        const TrailmarkMe before = f.state().me;

        // The part after the colon: "claim:1" gives "1", and "checkin", having no colon, gives an
        // empty text that is not used.
        const QString id = action.section(QLatin1Char(':'), 1);
        if (action == QLatin1String("checkin"))
            await(f.cubit->checkIn());
        else if (action.startsWith(QLatin1String("claim")))
            await(f.cubit->claimTask(f.task(id)));
        else
            await(f.cubit->redeemProduct(f.product(id)));

        QCOMPARE(f.state().feedback, feedback);
        // The load produced no event and the action exactly one.
        QCOMPARE(f.state().feedbackNonce, 1);
        // A refusal must leave points, streak and claims as they were loaded.
        QCOMPARE(f.state().me, before);
        QVERIFY(!f.state().submitting);
        QCOMPARE(f.refreshes, 0);
        // The detail lives only in the state that carries the event.
        const auto event = std::find_if(f.states.cbegin(), f.states.cend(),
                                        [](const TrailmarkState &s) { return s.feedbackNonce == 1; });
        // Looks at the first state with this nonce, where the detail has to be present; the final
        // state must have dropped it again.
        QCOMPARE(event->feedbackDetail.has_value(), detail.isValid());
        QCOMPARE(event->feedbackDetail.value_or(QString()), detail.toString());
        QVERIFY(!f.state().feedbackDetail);
    }

    void sameRefusalTwiceIsTwoEvents()
    {
        Fixture f;
        f.service.state().insert(QStringLiteral("trailmark.today_checked_in"), true);
        f.loaded();
        await(f.cubit->checkIn());
        await(f.cubit->checkIn());
        QCOMPARE(f.state().feedback, TrailmarkFeedback::AlreadyCheckedIn);
        // The feedback value is the same both times, so only the nonce tells a listener that a
        // second event happened.
        QCOMPARE(f.state().feedbackNonce, 2);
        await(f.cubit->load()); // a load starts the count afresh
        QCOMPARE(f.state().feedbackNonce, 0);
        QVERIFY(!f.state().feedback);
    }

    void successes()
    {
        Fixture f;
        f.loaded();
        QCOMPARE(f.state().me.points, 120);
        // The default standing is two days into a cycle of seven.
        QCOMPARE(f.state().streakProgress(), 2.0 / 7.0);

        await(f.cubit->checkIn());
        QCOMPARE(f.state().feedback, TrailmarkFeedback::CheckedIn);
        // The check-in adds 10 to the loaded 120.
        QCOMPARE(f.state().me.points, 130);
        QVERIFY(f.state().me.todayCheckedIn);
        QCOMPARE(f.refreshes, 0);

        // A points task does not touch the membership; a days task reloads it, after the feedback
        // and before the buttons come back.
        await(f.cubit->claimTask(f.task(QStringLiteral("1"))));
        QCOMPARE(f.state().feedback, TrailmarkFeedback::TaskClaimed);
        QVERIFY(f.state().taskClaimed(f.task(QStringLiteral("1"))));
        QCOMPARE(f.refreshes, 0);
        await(f.cubit->claimTask(f.task(QStringLiteral("3"))));
        QCOMPARE(f.refreshes, 1);
        // Recorded inside the refresh: the cubit was still submitting, so a second press could not
        // get through.
        QVERIFY(f.submittingDuringRefresh);
        QCOMPARE(f.feedbackDuringRefresh, TrailmarkFeedback::TaskClaimed);
        QVERIFY(!f.state().submitting);
        QCOMPARE(f.state().me.rewardDays, 1);

        await(f.cubit->redeemProduct(f.product(QStringLiteral("7"))));
        // A redemption reloads the membership too, making this the second refresh after the one
        // for task 3.
        QCOMPARE(f.refreshes, 2);
        // Successes count as events as well: one check-in, two claims and one redemption make 4.
        QCOMPARE(f.state().feedbackNonce, 4);

        // The seventh day of the cycle completes it.
        Fixture g;
        // Set before the load, so the check-in below is the seventh day.
        g.service.state().insert(QStringLiteral("trailmark.streak_days"), 6);
        g.loaded();
        await(g.cubit->checkIn());
        QCOMPARE(g.state().feedback, TrailmarkFeedback::CycleCompleted);
        // The usual 10 for the day and another 50 for completing the cycle: 180 in all.
        QCOMPARE(g.state().me.points, 120 + 10 + 50);
        // A completed cycle shows an empty bar, not a full one.
        QCOMPARE(g.state().streakProgress(), 0.0);
    }

    void streakProgress_data()
    {
        QTest::addColumn<int>("streak");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("progress");
        // A cycle of zero days gives 0 instead of a division by zero.
        QTest::newRow("no cycle") << 3 << 0 << 0.0;
        QTest::newRow("3 of 7") << 3 << 7 << 3.0 / 7.0;
        // 9 of 7 would be about 1.29; the result is held at 1.
        QTest::newRow("beyond") << 9 << 7 << 1.0;
    }
    // Fills a bare state by hand: progress is computed from the streak and the cycle length alone,
    // with no cubit or service involved.
    void streakProgress()
    {
        QFETCH(int, streak);
        QFETCH(int, days);
        QFETCH(double, progress);
        TrailmarkState s;
        s.me.streakDays = streak;
        s.config.checkin.days = days;
        QCOMPARE(s.streakProgress(), progress);
    }

    // A load started while a redemption runs (the route opened again) must not bring the button back:
    // a second press would spend points twice.
    void submittingHoldsAcrossLoad()
    {
        Fixture f;
        f.loaded();
        // The 300 ms delay keeps the redemption running while the load and the second press take
        // place.
        f.service.on("POST", QStringLiteral("/trailmark/redeem"),
                     Reply::envelope(QJsonObject{{QStringLiteral("me"), me(20)}}).after(300));
        QCoro::Task<> redeem = f.cubit->redeemProduct(f.product(QStringLiteral("7")));
        // Already true when the call returns, before any answer, so there is no gap in which a
        // second press could start.
        QVERIFY(f.state().submitting);
        await(f.cubit->load());
        QVERIFY(f.state().submitting);
        await(f.cubit->redeemProduct(f.product(QStringLiteral("7")))); // refused at once
        await(std::move(redeem));
        QVERIFY(!f.state().submitting);
        // Counted at the service, which proves that the second press sent no request.
        QCOMPARE(f.service.countTo(QStringLiteral("/trailmark/redeem")), 1);
        // The redemption's own answer still arrives and is applied, although a load finished in
        // between.
        QCOMPARE(f.state().me.points, 20);
    }

    // After a reset (sign-out, expiry, deletion) nothing of the ended session is published.
    void resetDropsTheEndedSession()
    {
        Fixture f;
        f.loaded();
        // Changed after the first load; the delays keep all the calls below open when the reset
        // comes.
        for (const QString &path : {QStringLiteral("/trailmark/config"), QStringLiteral("/trailmark/ledger")})
            f.service.on("GET", path, Reply::envelope(QJsonObject()).after(200));
        // The 999 would be easy to spot if the late answer were published.
        f.service.on("POST", QStringLiteral("/trailmark/redeem"),
                     Reply::envelope(QJsonObject{{QStringLiteral("me"), me(999)}}).after(200));
        QCoro::Task<> redeem = f.cubit->redeemProduct(f.product(QStringLiteral("7")));
        QCoro::Task<> load = f.cubit->load();
        QCoro::Task<> ledger = f.cubit->loadLedger();
        f.cubit->reset();
        // The reset takes effect at once, without waiting for the open calls.
        QCOMPARE(f.state(), TrailmarkState());
        // All three calls are left to finish so that their late answers get the chance to change
        // the state before it is compared again.
        await(std::move(redeem));
        await(std::move(load));
        await(std::move(ledger));
        QCOMPARE(f.state(), TrailmarkState());
        // The redemption succeeded at the service, but its membership refresh must not run for a
        // session that has ended.
        QCOMPARE(f.refreshes, 0);
    }

    // The composition root's wiring: the app's HTTP client (with the bearer) and a redemption that
    // reloads the registry's profile.
    void composition()
    {
        FakeService service;
        installTrailmarkRoutes(service);
        service.on("GET", QStringLiteral("/profile"),
                   Reply::envelope(QJsonObject{{QStringLiteral("user"), QJsonObject()}}));
        QVERIFY(service.start());
        auto store = std::make_shared<InMemorySecureStore>();
        // Stored before any request is made, so the interceptor finds a token for the header
        // checked below.
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("access-1"));
        auto storage = std::make_shared<TokenStorage>(store);
        const QUrl base(service.baseUrl());
        // The registry is shared by the whole process, so it is emptied before this test registers
        // anything.
        di().reset();
        // Lazy factories run at the first get(), so they may name types that are registered
        // further down. Storage and base are captured by value for that later call.
        di().registerLazy<SessionExpiredHandler>(
            [storage] { return std::make_shared<SessionExpiredHandler>([storage] { return storage; }); });
        di().registerLazy<DioClient>([storage, base] {
            return std::make_shared<DioClient>(
                base, std::make_shared<AuthInterceptor>(storage, base, di().get<SessionExpiredHandler>()),
                std::make_shared<ClientContextInterceptor>(std::make_shared<DeviceContext>(
                    std::make_shared<FixedDeviceInfo>(QStringLiteral("pc"), QString()))),
                std::make_shared<ExchangeLogger>());
        });
        di().registerLazy<ProfileApi>([] { return std::make_shared<ProfileApi>(di().get<DioClient>().httpClient()); });
        di().registerLazy<ProfileRepository>(
            [] { return std::make_shared<ProfileRepository>(di().get<ProfileApi>()); });
        // The profile cubit gets a null second argument and a callback that does nothing, as this
        // test only needs its reload.
        di().registerLazy<ProfileCubit>([] {
            return std::make_shared<ProfileCubit>(di().get<ProfileRepository>(), nullptr,
                                                  [](bool) -> QCoro::Task<> { co_return; });
        });
        // Runs once the client and the profile types are registered, so what it wires up can find
        // them there.
        composeTrailmark(di());
        QVERIFY(di().isRegistered<TrailmarkActivityService>());

        // The reference is into an object held by the registry, so it is used only before the
        // closing reset.
        TrailmarkCubit &cubit = di().get<TrailmarkCubit>();
        await(cubit.load());
        QCOMPARE(cubit.state().me.points, 120);
        QCOMPARE(service.requestsTo(QStringLiteral("/trailmark/me")).first().header("authorization"),
                 QByteArray("Bearer access-1"));
        await(cubit.redeemProduct(cubit.state().config.products.first()));
        QCOMPARE(cubit.state().feedback, TrailmarkFeedback::Redeemed);
        // One profile request in total: the redemption caused it, and the trailmark load before it
        // caused none.
        QCOMPARE(service.countTo(QStringLiteral("/profile")), 1);
        QVERIFY(di().get<ProfileCubit>().hasProfile());
        // Drops the registered objects while the local service still exists and leaves the shared
        // registry empty.
        di().reset();
    }

    void ledger()
    {
        Fixture f;
        await(f.cubit->loadLedger());
        QCOMPARE(f.state().ledger.size(), 2);
        // A ledger load asks for the first page only, with up to 50 entries.
        QCOMPARE(f.service.requestsTo(QStringLiteral("/trailmark/ledger")).first().query.toString(),
                 QStringLiteral("page=1&page_size=50"));
        QVERIFY(!f.state().ledgerError);
        // The list model has to follow the state, since views read the entries from the model.
        QCOMPARE(f.cubit->ledger()->count(), 2);

        f.service.on("GET", QStringLiteral("/trailmark/ledger"), Reply::dropped());
        // Held without awaiting, so the loading flag can be seen before the dropped answer comes
        // back.
        QCoro::Task<> again = f.cubit->loadLedger();
        QVERIFY(f.state().ledgerLoading);
        await(std::move(again));
        QVERIFY(f.state().ledgerError);
        QVERIFY(!f.state().ledgerLoading);
        QCOMPARE(f.state().ledger.size(), 2); // the shown list stays
        await(f.cubit->load());               // a programme load empties it
        QCOMPARE(f.cubit->ledger()->count(), 0);
    }
};

// Runs with a core application and its event loop, which is enough for timers, network and list
// models, so no display is needed.
QTEST_GUILESS_MAIN(TstTrailmarkProgramme)
#include "tst_trailmark_programme.moc"
