/*
 * Runs the device-session and linked-account cubits against a fake HTTP service and checks the
 * state they publish. A fixture starts the service, points a real HttpClient at its base URL and
 * builds the cubit over its repository and API, so a test covers the path from JSON body to state.
 * A test first registers replies for a method and path, then awaits a cubit call, then reads the
 * state and the requests the service recorded. Tests that need a changed server register the same
 * route again, and the next load has to get the new answer.
 */
#include "core/language/language_manager.h"
#include "core/network/api/identity_api.h"
#include "core/network/api/session_api.h"
#include "core/network/http_client.h"
#include "fake_service.h"
#include "features/settings/devices/devices_cubit.h"
#include "features/settings/devices/session_repository.h"
#include "features/settings/identities/identity_repository.h"
#include "features/settings/identities/linked_accounts_cubit.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using Reply = FakeService::Reply;
using Request = FakeService::Request;

namespace {

// When isCurrent is given it wins over current, so a test can send an explicit null. Otherwise
// current true writes the key and current false leaves it out. True, null and absent can therefore
// all be produced.
QJsonObject session(int id, bool current, const QJsonValue &isCurrent = QJsonValue(QJsonValue::Undefined))
{
    // The two times have different shapes, one with a T and a Z, the other with a space and no
    // zone. serverTimes checks the same two shapes on their own.
    QJsonObject s{{QStringLiteral("id"), id},
                  {QStringLiteral("platform"), QStringLiteral("windows")},
                  {QStringLiteral("session_started_at"), QStringLiteral("2024-05-01T10:00:00Z")},
                  {QStringLiteral("last_used_at"), QStringLiteral("2024-05-02 10:00:00")}};
    // Undefined means the argument was left out. QJsonValue::Null is a defined value, so it passes
    // this test and is inserted as null.
    if (!isCurrent.isUndefined())
        s.insert(QStringLiteral("is_current"), isCurrent);
    else if (current)
        s.insert(QStringLiteral("is_current"), true);
    return s;
}

QJsonObject sessions(const QJsonArray &list)
{
    return QJsonObject{{QStringLiteral("sessions"), list}};
}

// The member order matters: destruction runs from the bottom up, so the cubit goes before the
// client its API was built on and before the languages object it was given, and the service
// outlives them all.
struct SessionsFixture {
    FakeService service;
    LanguageManager languages{nullptr};
    // Held by pointer because the client needs the base URL of a started service, and start() runs
    // in the constructor body, after the members are initialised.
    std::unique_ptr<HttpClient> client;
    std::unique_ptr<DevicesCubit> cubit;
    SessionsFixture()
    {
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        cubit = std::make_unique<DevicesCubit>(
            std::make_shared<SessionRepository>(std::make_shared<SessionApi>(*client)), languages);
    }
    // Gives a reference to the live state, so it can be called again after each await. To compare
    // before and after, take a copy, as closingWhileLoadingPublishesNothing does.
    const DevicesState &state() const { return cubit->state(); }
};

// Same layout and destruction order as SessionsFixture, with the identity repository and API under
// the cubit.
struct IdentitiesFixture {
    FakeService service;
    LanguageManager languages{nullptr};
    std::unique_ptr<HttpClient> client;
    std::unique_ptr<LinkedAccountsCubit> cubit;
    IdentitiesFixture()
    {
        service.start();
        client = std::make_unique<HttpClient>(QUrl(service.baseUrl()));
        cubit = std::make_unique<LinkedAccountsCubit>(
            std::make_shared<IdentityRepository>(std::make_shared<IdentityApi>(*client)), languages);
    }
    const LinkedAccountsState &state() const { return cubit->state(); }
};

// With both flags left false, a list of one identity gives canUnlink false. Setting privateKey
// alone turns that into true.
QJsonObject identities(const QJsonArray &list, bool password = false, bool privateKey = false)
{
    return QJsonObject{{QStringLiteral("identities"), list},
                       {QStringLiteral("has_password"), password},
                       {QStringLiteral("has_private_key"), privateKey}};
}

// As in session(), an argument left out omits the key, while a given value goes in unchanged, so a
// test can send text that is not a date.
QJsonObject identity(const QString &provider, const QJsonValue &linkedAt = QJsonValue(QJsonValue::Undefined))
{
    QJsonObject o{{QStringLiteral("provider"), provider}, {QStringLiteral("email"), QStringLiteral("a@b.co")}};
    if (!linkedAt.isUndefined())
        o.insert(QStringLiteral("linked_at"), linkedAt);
    return o;
}

} // namespace

// Qt Test runs a slot with the _data suffix before its partner, which then runs once per row and
// reads the row with QFETCH. Tests that talk to the service build their own fixture, so no
// replies, request log or state carry over.
class TstSettingsDevices final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An invalid QDateTime in the expected column stands for text that must be rejected.
    void serverTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("Z is UTC") << "2024-05-01T10:00:00Z" << QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
        // A QDateTime built without a time spec is local time, so the expected instant follows the
        // zone of the machine that runs the test.
        QTest::newRow("no zone is local") << "2024-05-01 10:00:00" << QDateTime(QDate(2024, 5, 1), QTime(10, 0));
        // 10:00 at two hours ahead of UTC is 08:00 UTC, so the offset has to be applied and not
        // just skipped.
        QTest::newRow("offset") << "2024-05-01T10:00:00+02:00" << QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
        QTest::newRow("fraction") << "2024-05-01T10:00:00.250Z"
                                  << QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 250), Qt::UTC);
        QTest::newRow("word") << "yesterday" << QDateTime();
        // The right shape is not enough: month 13 names no date, and the parser must give no value
        // rather than roll over into the next year.
        QTest::newRow("month 13") << "2024-13-01T10:00:00Z" << QDateTime();
    }
    void serverTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const auto parsed = parseServerDateTime(text);
        QCOMPARE(parsed.has_value(), expected.isValid());
        // Rejected texts are done after the check above. The others are compared as milliseconds
        // since the epoch, so only the instant counts and the 250 ms of the fraction row must
        // survive.
        if (parsed)
            QCOMPARE(parsed->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    }

    // The three entries carry is_current as true, absent and null. Only true puts a session in the
    // current group, which gives the split of 1 and 2.
    void listsSessionsAndSplitsCurrent()
    {
        SessionsFixture f;
        f.service.on(
            "GET", QStringLiteral("/auth/sessions"),
            Reply::envelope(sessions({session(1, true), session(2, false), session(3, false, QJsonValue::Null)})));
        await(f.cubit->load());
        QVERIFY(f.state().hasLoaded);
        QVERIFY(!f.state().isLoading);
        QCOMPARE(f.state().currentSessions().size(), 1);
        QCOMPARE(f.state().otherSessions().size(), 2); // a session without "is_current" is another device
        QCOMPARE(f.cubit->otherSessions().size(), 2);
    }

    // Takes one cubit through four loads: no list key, a good list, a bad time and a missing id.
    // The good list has to come before the bad one, because the test checks that it is kept.
    void emptyAndMalformedLists()
    {
        SessionsFixture f;
        // Data without a sessions key counts as an empty list and not as a failure, so hasLoaded
        // still turns true.
        f.service.on("GET", QStringLiteral("/auth/sessions"), Reply::envelope(QJsonObject{}));
        await(f.cubit->load());
        QVERIFY(f.state().hasLoaded);
        QVERIFY(f.state().sessions.isEmpty());

        // One bad time fails the whole list; what was shown stays.
        f.service.on("GET", QStringLiteral("/auth/sessions"), Reply::envelope(sessions({session(1, true)})));
        await(f.cubit->load());
        // Starts from a valid entry and spoils one field, so the failure can only come from the
        // time.
        QJsonObject bad = session(2, false);
        bad.insert(QStringLiteral("last_used_at"), QStringLiteral("soon"));
        f.service.on("GET", QStringLiteral("/auth/sessions"), Reply::envelope(sessions({session(1, true), bad})));
        await(f.cubit->load());
        // A parser that skipped the bad entry would also leave one session, so the size alone
        // proves nothing. The stored failure tells the two apart.
        QVERIFY(f.state().failure && f.state().failure->isUnexpected());
        QCOMPARE(f.state().sessions.size(), 1);
        QVERIFY(f.state().hasLoaded);

        QJsonObject noId = session(2, false);
        noId.remove(QStringLiteral("id"));
        f.service.on("GET", QStringLiteral("/auth/sessions"), Reply::envelope(sessions({noId})));
        // This load is silent, which shows that load(true) hides the loading flag but still stores
        // a failure.
        await(f.cubit->load(true));
        QVERIFY(f.state().failure && f.state().failure->isUnexpected());
    }

    // load(true) must fetch without setting isLoading. The plain load at the end is the
    // counter-check: it proves that the listener does notice the flag when it is set.
    void silentLoadNeverShowsLoading()
    {
        SessionsFixture f;
        f.service.on("GET", QStringLiteral("/auth/sessions"), Reply::envelope(sessions({session(1, true)})).after(50));
        bool sawLoading = false;
        // Looks at each published state, because isLoading is false again by the time await
        // returns.
        connect(f.cubit.get(), &DevicesCubit::stateChanged, [&] { sawLoading = sawLoading || f.state().isLoading; });
        await(f.cubit->load(true));
        QVERIFY(!sawLoading);
        await(f.cubit->load());
        QVERIFY(sawLoading);
    }

    void closingWhileLoadingPublishesNothing()
    {
        SessionsFixture f;
        f.service.on("GET", QStringLiteral("/auth/sessions"), Reply::envelope(sessions({session(1, true)})).after(80));
        // The task is kept and not awaited, so close() comes while the request is open. The 80 ms
        // delay keeps the answer from arriving first.
        auto load = f.cubit->load();
        f.cubit->close();
        // Copied after close(), so it includes whatever the load had published up to then. A
        // reference would follow later changes and the comparison would prove nothing.
        const DevicesState before = f.state();
        await(std::move(load));
        QCOMPARE(f.state(), before);
        QVERIFY(!f.state().hasLoaded);
    }

    // status is the HTTP status and code the one inside the envelope. Envelope code 404 counts as
    // success under HTTP 200 and 404 alike, since the session is gone as requested. A kind of -1
    // marks rows without a failure.
    void revokeOne_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kind");
        QTest::newRow("done") << 200 << 0 << true << -1;
        QTest::newRow("already gone (envelope)") << 200 << 404 << true << -1;
        QTest::newRow("already gone (HTTP)") << 404 << 404 << true << -1;
        // Under HTTP 200 the envelope code alone decides: 401 becomes an Auth failure and 1050 a
        // Server failure.
        QTest::newRow("session lost") << 200 << 401 << false << int(Failure::Kind::Auth);
        QTest::newRow("refused") << 200 << 1050 << false << int(Failure::Kind::Server);
        QTest::newRow("server error") << 500 << 500 << false << int(Failure::Kind::Server);
    }
    void revokeOne()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(bool, ok);
        QFETCH(int, kind);
        SessionsFixture f;
        f.service.on("GET", QStringLiteral("/auth/sessions"),
                     Reply::envelope(sessions({session(1, true), session(2, false)})));
        f.service.onPrefix("DELETE", QStringLiteral("/auth/sessions/"), [=](const Request &) {
            return Reply::envelope(QJsonValue(QJsonValue::Undefined), code, QStringLiteral("m"), status);
        });
        // This load is the first of the list requests counted below, so a count of 1 means that no
        // reload followed.
        await(f.cubit->load());
        QCOMPARE(await(f.cubit->revoke(2)), ok);
        // Exactly one DELETE is expected in each row, so a refusal or a server error must not lead
        // to a second try.
        QCOMPARE(f.service.requestsTo(QStringLiteral("/auth/sessions/2")).size(), 1);
        QVERIFY(!f.state().revokingId);
        QCOMPARE(f.service.countTo(QStringLiteral("/auth/sessions")), ok ? 2 : 1); // a success reloads
        if (ok)
            QVERIFY(!f.state().failure);
        else
            QCOMPARE(int(f.state().failure->kind), kind);
    }

    // While one revoke runs, another revoke gives false and revokeOthers gives no value. The
    // request count at the end shows that revokeOthers never reached the service.
    void oneSignOutAtATime()
    {
        SessionsFixture f;
        f.service.on("GET", QStringLiteral("/auth/sessions"),
                     Reply::envelope(sessions({session(1, true), session(2, false)})));
        f.service.onPrefix("DELETE", QStringLiteral("/auth/sessions/"),
                           [](const Request &) { return Reply::envelope().after(100); });
        f.service.on("POST", QStringLiteral("/auth/sessions/revoke-others"), Reply::envelope(QJsonObject{}));
        // A QCoro task starts running at once and returns at its first suspension, so revokingId
        // is already set on the next line. The 100 ms delay of the DELETE keeps it set during the
        // refused calls.
        auto running = f.cubit->revoke(2);
        QCOMPARE(f.state().revokingId, std::optional<qint64>(2));
        QVERIFY(f.cubit->busy());
        QVERIFY(!await(f.cubit->revoke(3)));
        QVERIFY(!await(f.cubit->revokeOthers()).has_value());
        // The refused calls must not disturb the one that is running, which still ends in success.
        QVERIFY(await(std::move(running)));
        QCOMPARE(f.service.countTo(QStringLiteral("/auth/sessions/revoke-others")), 0);
    }

    void revokeOthers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("count"); // -1: none
        // The fraction is cut off and not rounded: 2.7 gives 2.
        QTest::newRow("count") << QByteArray(R"({"code":0,"data":{"revoked_count":2.7}})") << qint64(2);
        // Empty data is a success with a count of 0, while the next row, where the data key is
        // missing, is a failure.
        QTest::newRow("no count") << QByteArray(R"({"code":0,"data":{}})") << qint64(0);
        QTest::newRow("no data") << QByteArray(R"({"code":0})") << qint64(-1);
        QTest::newRow("no body") << QByteArray() << qint64(-1);
    }
    void revokeOthers()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, count);
        SessionsFixture f;
        f.service.on("GET", QStringLiteral("/auth/sessions"), Reply::envelope(sessions({session(1, true)})));
        // Raw bytes let the rows leave out the data key or the whole body. The HTTP status is 200
        // throughout, so a failure can only come from the body.
        f.service.on("POST", QStringLiteral("/auth/sessions/revoke-others"), Reply::raw(body, 200, "application/json"));
        const auto result = await(f.cubit->revokeOthers());
        QCOMPARE(result.has_value(), count >= 0);
        if (result)
            QCOMPARE(*result, count);
        else
            QVERIFY(f.state().failure && f.state().failure->isServer());
        QVERIFY(!f.state().isRevokingOthers);
        // No list was loaded before, so a request here can only be the reload: 1 after a success,
        // 0 after a failure. It is polled because revokeOthers does not wait for the reload.
        QTRY_COMPARE(f.service.countTo(QStringLiteral("/auth/sessions")), count >= 0 ? 1 : 0);
        // The reload runs on its own; its answer is waited for, so it is not left suspended at exit.
        if (count >= 0)
            QTRY_VERIFY(f.state().hasLoaded);
    }

    // A device name goes before the platform text. Without a name, "ios" gets its own label, while
    // "Windows" with a capital is not recognised and gets the general one.
    void labelsAndTimes()
    {
        SessionDto s;
        s.platform = QStringLiteral("Windows");
        QCOMPARE(DevicesCubit::deviceLabel(s), QStringLiteral("Unknown device"));
        s.platform = QStringLiteral("ios");
        QCOMPARE(DevicesCubit::deviceLabel(s), QStringLiteral("iOS device"));
        s.deviceName = QStringLiteral("Alice's PC");
        QCOMPARE(DevicesCubit::deviceLabel(s), QStringLiteral("Alice's PC"));

        // now is passed in, so the clock does not matter. The calendar day decides, not the age:
        // 00:05 is "today" though almost twelve hours old, while 23:55, only ten minutes earlier,
        // gets its full date.
        const QDateTime now(QDate(2024, 5, 2), QTime(12, 0));
        QCOMPARE(DevicesCubit::formatTime(QDateTime(QDate(2024, 5, 2), QTime(0, 5)), now),
                 QStringLiteral("today 00:05"));
        QCOMPARE(DevicesCubit::formatTime(QDateTime(QDate(2024, 5, 1), QTime(23, 55)), now),
                 QStringLiteral("2024-05-01 23:55"));
    }

    // Feeds one cubit a series of answers and checks what each allows. An identity can be unlinked
    // while another way to sign in remains, here a second identity or a private key.
    void identitiesAndUnlinkRules()
    {
        IdentitiesFixture f;
        f.service.on(
            "GET", QStringLiteral("/auth/identities"),
            Reply::envelope(identities({identity(QStringLiteral("google"), QStringLiteral("not a date")),
                                        identity(QStringLiteral("apple"), QStringLiteral("2024-01-02T03:04:05Z"))})));
        await(f.cubit->load());
        QVERIFY(f.state().hasLoaded);
        // A linked_at text that is not a date only leaves linkedAt empty and the list still loads.
        // Session times are stricter: one bad value there fails the whole list.
        QVERIFY(!f.state().identityFor()->linkedAt);
        QVERIFY(f.state().identityFor(QStringLiteral("apple"))->linkedAt);
        // Two identities and no password: either one can go.
        QVERIFY(f.state().canUnlink(QStringLiteral("google")));
        QVERIFY(f.state().canUnlink(QStringLiteral("apple")));

        // One identity, no password and no private key: unlinking it would leave no way to sign
        // in.
        f.service.on("GET", QStringLiteral("/auth/identities"),
                     Reply::envelope(identities({identity(QStringLiteral("google"))})));
        await(f.cubit->load(true));
        QVERIFY(!f.state().canUnlink(QStringLiteral("google")));
        // The same single identity, but now the private key flag is true, and that is enough to
        // allow the unlink.
        f.service.on("GET", QStringLiteral("/auth/identities"),
                     Reply::envelope(identities({identity(QStringLiteral("google"))}, false, true)));
        await(f.cubit->load(true));
        QVERIFY(f.state().canUnlink(QStringLiteral("google")));

        // Both flags are missing from this answer and must read as false, so an absent flag does
        // not count as a way to sign in.
        f.service.on("GET", QStringLiteral("/auth/identities"),
                     Reply::envelope(QJsonObject{{QStringLiteral("identities"), QJsonArray{}}}));
        await(f.cubit->load(true));
        QVERIFY(!f.state().data->hasPassword);
        QVERIFY(!f.state().data->hasPrivateKey);

        // Built by hand because identity() always adds an email. Here linked_at is a number and
        // the email is absent, and the load must end in a failure.
        f.service.on("GET", QStringLiteral("/auth/identities"),
                     Reply::envelope(identities({QJsonObject{{QStringLiteral("provider"), QStringLiteral("google")},
                                                             {QStringLiteral("linked_at"), 5}}})));
        await(f.cubit->load(true));
        QVERIFY(f.state().failure && f.state().failure->isUnexpected());
    }

    // code is the envelope code. 1029 counts as Unlinked because the identity is gone as
    // requested. The outcome travels as int, so the enum needs no metatype registration.
    void unlink_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("outcome");
        QTest::newRow("done") << 0 << int(LinkedAccountsCubit::UnlinkOutcome::Unlinked);
        QTest::newRow("already unlinked") << 1029 << int(LinkedAccountsCubit::UnlinkOutcome::Unlinked);
        QTest::newRow("last way to sign in") << 1030 << int(LinkedAccountsCubit::UnlinkOutcome::Failed);
        QTest::newRow("session lost") << 401 << int(LinkedAccountsCubit::UnlinkOutcome::Failed);
    }
    void unlink()
    {
        QFETCH(int, code);
        QFETCH(int, outcome);
        IdentitiesFixture f;
        f.service.on("GET", QStringLiteral("/auth/identities"),
                     Reply::envelope(identities({identity(QStringLiteral("google"))}, true)));
        f.service.onPrefix("DELETE", QStringLiteral("/auth/identities/"), [=](const Request &) {
            return Reply::envelope(QJsonValue(QJsonValue::Undefined), code, QStringLiteral("m"));
        });
        await(f.cubit->load());
        // While the unlink runs, the card has already left the list; the reload still shows it here.
        QCOMPARE(int(await(f.cubit->unlink(QStringLiteral("google")))), outcome);
        // Index 0 is the list load and index 1 must be the DELETE, so this checks both the order
        // of the requests and the provider name in the path.
        QCOMPARE(f.service.requests().at(1).path, QStringLiteral("/auth/identities/google"));
        QVERIFY(!f.state().unlinkingProvider);
        // A failure is stored exactly when the outcome is Failed, so the "already unlinked" row
        // must leave none behind.
        QCOMPARE(f.state().failure.has_value(), outcome == int(LinkedAccountsCubit::UnlinkOutcome::Failed));
    }

    void unlinkRemovesCardBeforeReloadAndRefusesSecond()
    {
        IdentitiesFixture f;
        f.service.on("GET", QStringLiteral("/auth/identities"),
                     Reply::envelope(identities({identity(QStringLiteral("google"))}, true)));
        f.service.onPrefix("DELETE", QStringLiteral("/auth/identities/"),
                           [](const Request &) { return Reply::envelope().after(60); });
        await(f.cubit->load());
        // Registered after the first load, so that load shows google and the reload gets the empty
        // list. The delay puts the reload's answer well after the early removal.
        f.service.on("GET", QStringLiteral("/auth/identities"), Reply::envelope(identities({}, true)).after(60));
        bool sawOptimistic = false;
        // An empty list alone could come from the reload. Together with unlinkingProvider it shows
        // that the card left while the unlink was still marked as running.
        connect(f.cubit.get(), &LinkedAccountsCubit::stateChanged, [&] {
            if (f.state().data && f.state().data->identities.isEmpty() && f.state().unlinkingProvider)
                sawOptimistic = true;
        });
        auto running = f.cubit->unlink(QStringLiteral("google"));
        // The unlink of google has started by the time its task is returned, so this call meets it
        // running and gets Busy, which is kept apart from Failed.
        QCOMPARE(int(await(f.cubit->unlink(QStringLiteral("apple")))), int(LinkedAccountsCubit::UnlinkOutcome::Busy));
        QCOMPARE(int(await(std::move(running))), int(LinkedAccountsCubit::UnlinkOutcome::Unlinked));
        QVERIFY(sawOptimistic);
        QVERIFY(f.state().data->identities.isEmpty());
    }

    // The provider name becomes part of the request path: "../sessions" after /auth/identities/
    // would resolve to /auth/sessions, another endpoint. Such a name has to be refused before a
    // request is made.
    void unlinkRefusesPathTricks()
    {
        IdentitiesFixture f;
        f.service.on("GET", QStringLiteral("/auth/identities"),
                     Reply::envelope(identities({identity(QStringLiteral("google"))}, true)));
        await(f.cubit->load());
        QCOMPARE(int(await(f.cubit->unlink(QStringLiteral("../sessions")))),
                 int(LinkedAccountsCubit::UnlinkOutcome::Failed));
        QVERIFY(f.state().failure && f.state().failure->isUnexpected());
        // The one request is the load, so no DELETE was sent.
        QCOMPARE(f.service.requests().size(), 1);
    }
};

// Runs on a QCoreApplication, which gives the network code and the coroutines an event loop
// without a display. The .moc include has to follow because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TstSettingsDevices)
#include "tst_settings_devices.moc"
