/*
 * Tests how a profile load turns the service's answer into cubit state, and when a change of
 * premium status is reported. World chains a loopback service, HTTP client, API, repository and
 * cubit, and records each premium callback in a list. A test sets the next answer, awaits a load,
 * then reads the state and that list. Loads on the same World build on each other, because a
 * change is judged against the previous successful load.
 */
#include "core/network/api/profile_api.h"
#include "fake_service.h"
#include "features/profile/profile_cubit.h"
#include "features/profile/profile_repository.h"
#include "test_util.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds the data part of a good answer. An undefined isPremium leaves the member out altogether,
// which differs from sending null, and a value of another type, such as text, gives a malformed
// membership.
QJsonObject profile(const QJsonValue &isPremium, const QString &email = "ann@example.com")
{
    QJsonObject membership{{"plan_name", "Pro"}, {"days_left", 3.9}, {"expires_at", "2030-01-01T00:00:00Z"}};
    if (!isPremium.isUndefined())
        membership.insert("is_premium", isPremium);
    return QJsonObject{{"user", QJsonObject{{"id", 5}, {"email", email}, {"nickname", "ann"}}},
                       {"membership", membership},
                       {"settings", QJsonObject{{"language", "en"}}},
                       {"stats", QJsonObject{{"total_sessions", 4}, {"data_used", "1 GB"}}}};
}

// Each object takes a reference to the one built before it, so the declaration order matters:
// members are destroyed in reverse, and the cubit goes before the repository, API, client and
// service it relies on.
struct World {
    FakeService svc;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<ProfileApi> api;
    std::unique_ptr<ProfileRepository> repo;
    QList<bool> premiumCalls;
    std::unique_ptr<ProfileCubit> cubit;
    QJsonValue nextPremium = QJsonValue(QJsonValue::Undefined);

    World()
    {
        svc.start();
        // The handler reads nextPremium when a request arrives, so a test can change the flag
        // between two loads without registering a new answer.
        svc.on("GET", "/profile",
               [this](const FakeService::Request &) { return FakeService::Reply::envelope(profile(nextPremium)); });
        http = std::make_unique<HttpClient>(QUrl(svc.baseUrl()));
        api = std::make_unique<ProfileApi>(*http);
        repo = std::make_unique<ProfileRepository>(*api);
        cubit = std::make_unique<ProfileCubit>(*repo, nullptr, [this](bool isPremium) -> QCoro::Task<void> {
            premiumCalls << isPremium;
            co_return;
        });
    }
    void load() { await(cubit->loadAsync()); }
};

} // namespace

class TstProfile final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsProfileAndMembership()
    {
        World w;
        w.nextPremium = true;
        w.load();
        QVERIFY(w.cubit->hasProfile());
        QCOMPARE(w.cubit->email(), QStringLiteral("ann@example.com"));
        QVERIFY(w.cubit->isPremium());
        const MembershipInfo &m = w.cubit->state().profile->membership;
        // The service sent 3.9 days; the fraction is cut off, not rounded up to 4.
        QCOMPARE(m.daysLeft, std::optional<qint64>(3));
        QCOMPARE(m.planName, std::optional<QString>("Pro"));
        QCOMPARE(w.cubit->membership().value("days_left").toLongLong(), 3);
        QCOMPARE(w.svc.requestsTo("/profile").first().method, QByteArray("GET"));
        // The first load after start never reports a change, whatever the flag.
        QVERIFY(w.premiumCalls.isEmpty());
    }

    void premiumChangesBetweenLoads_data()
    {
        QTest::addColumn<QJsonValue>("before");
        QTest::addColumn<QJsonValue>("after");
        QTest::addColumn<QList<bool>>("calls");
        // An absent flag counts as not premium, so a following false is no change and the callback
        // stays silent.
        QTest::newRow("absent to false") << QJsonValue(QJsonValue::Undefined) << QJsonValue(false) << QList<bool>{};
        QTest::newRow("false to true") << QJsonValue(false) << QJsonValue(true) << QList<bool>{true};
        QTest::newRow("true to false") << QJsonValue(true) << QJsonValue(false) << QList<bool>{false};
        // Null also reads as not premium, so after true it is reported once, as false.
        QTest::newRow("true to null") << QJsonValue(true) << QJsonValue(QJsonValue::Null) << QList<bool>{false};
        QTest::newRow("true stays") << QJsonValue(true) << QJsonValue(true) << QList<bool>{};
    }
    void premiumChangesBetweenLoads()
    {
        QFETCH(QJsonValue, before);
        QFETCH(QJsonValue, after);
        QFETCH(QList<bool>, calls);
        World w;
        w.nextPremium = before;
        w.load();
        w.nextPremium = after;
        w.load();
        QCOMPARE(w.premiumCalls, calls);
    }

    void secondLoadWhileOneRunsSendsNothing()
    {
        World w;
        w.svc.on("GET", "/profile", FakeService::Reply::envelope(profile(true)).after(150));
        auto first = w.cubit->loadAsync();
        // The spy is attached after the first load has started, so it sees only what the second
        // call emits while the first answer is held back for 150 ms.
        QSignalSpy spy(w.cubit.get(), &ProfileCubit::stateChanged);
        await(w.cubit->loadAsync());
        QCOMPARE(spy.size(), 0);
        await(std::move(first));
        // The second call joined in without a request of its own: the service counted one for both
        // loads.
        QCOMPARE(w.svc.countTo("/profile"), 1);
    }

    void failuresKeepTheProfile_data()
    {
        QTest::addColumn<FakeService::Reply>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        using K = Failure::Kind;
        // A code of -9 marks a row whose failure code is not compared; only the kind is checked
        // there.
        QTest::newRow("premium as text") << FakeService::Reply::envelope(profile("yes")) << int(K::Unexpected) << -9;
        QJsonObject badSettings = profile(true);
        badSettings.insert("settings", QJsonObject{{"language", 1}});
        QTest::newRow("settings language as number")
            << FakeService::Reply::envelope(badSettings) << int(K::Unexpected) << -9;
        // The envelope reports success with code 0 but carries null data, and this still has to
        // end as a server failure that keeps the 0.
        QTest::newRow("data null") << FakeService::Reply::json(QJsonObject{{"code", 0}, {"data", QJsonValue::Null}})
                                   << int(K::Server) << 0;
        QTest::newRow("envelope 401") << FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 401)
                                      << int(K::Auth) << -9;
        // Here the envelope's own code is 1 and the 401 is the HTTP status; either place is enough
        // to make it an authentication failure.
        QTest::newRow("HTTP 401") << FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1, "x", 401)
                                  << int(K::Auth) << -9;
        QTest::newRow("offline") << FakeService::Reply::dropped() << int(K::Network) << -9;
    }
    void failuresKeepTheProfile()
    {
        QFETCH(FakeService::Reply, reply);
        QFETCH(int, kind);
        QFETCH(int, code);
        World w;
        w.nextPremium = true;
        w.load();
        // Replaces the answer after one good load, so the second load fails with a premium profile
        // already held.
        w.svc.on("GET", "/profile", reply);
        w.load();
        QVERIFY(w.cubit->hasProfile());
        QVERIFY(w.cubit->isPremium());
        QVERIFY(w.cubit->state().failure);
        QCOMPARE(int(w.cubit->state().failure->kind), kind);
        if (code != -9)
            QCOMPARE(w.cubit->state().failure->code, std::optional<int>(code));
        // A failed load must not pass for a loss of premium, so no false is reported.
        QVERIFY(w.premiumCalls.isEmpty());
        // The next good answer clears the failure left by the one before.
        w.svc.on("GET", "/profile", FakeService::Reply::envelope(profile(true)));
        w.load();
        QVERIFY(!w.cubit->state().failure);
    }

    void missingMembersMeanNotPremium()
    {
        World w;
        // An empty object is still a valid profile: its parts fall back to empty values instead of
        // failing the load.
        w.svc.on("GET", "/profile", FakeService::Reply::envelope(QJsonObject{}));
        w.load();
        QVERIFY(w.cubit->hasProfile());
        QVERIFY(!w.cubit->isPremium());
        QCOMPARE(w.cubit->email(), QString());
        QVERIFY(!w.cubit->state().profile->user.id);
        QVERIFY(w.cubit->membership().isEmpty());
    }

    void answerAfterResetIsDropped()
    {
        World w;
        w.svc.on("GET", "/profile", FakeService::Reply::envelope(profile(true, "first@example.com")).after(150));
        auto late = w.cubit->loadAsync();
        // Waits until the service has the first request, so that the answer registered below
        // serves the second load and not this one.
        QTRY_COMPARE(w.svc.countTo("/profile"), 1);
        w.cubit->reset();
        QCOMPARE(w.cubit->state(), ProfileState{});
        // The next account signs in and loads while the first answer is still under way.
        w.svc.on("GET", "/profile", FakeService::Reply::envelope(profile(false, "second@example.com")));
        // The reset must also free the cubit for a new load; if the old one still counted as
        // running, this call would send nothing.
        await(w.cubit->loadAsync());
        // Lets the older answer finish too, since only then can the checks below show that it did
        // not overwrite the second account.
        await(std::move(late));
        QCOMPARE(w.cubit->email(), QStringLiteral("second@example.com"));
        QVERIFY(!w.cubit->isPremium());
        QVERIFY(!w.cubit->isLoading());
        // The first account was premium and the second is not, yet no change is reported: after a
        // reset the next load counts as a first one.
        QVERIFY(w.premiumCalls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstProfile)
#include "tst_profile.moc"
