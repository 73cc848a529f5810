/*
 * Tests sign-out, account deletion and profile loading, mostly against a journal that plays the
 * session, the service and the way back to sign-in and records what was done in order. The cubits
 * get the journal for both of its interfaces, together with the clean-up steps that reset()
 * builds. One test wires the real object graph to a loopback service instead and checks the
 * request that goes out. Several tests close or delete a cubit while its coroutine is suspended,
 * so the journal has to outlive the cubit.
 */
#include "app/composition.h"
#include "core/di/registry.h"
#include "core/network/auth_interceptor.h"
#include "core/network/client_context_interceptor.h"
#include "core/network/device_context.h"
#include "core/network/dio_client.h"
#include "core/network/exchange_logger.h"
#include "core/network/http_client.h"
#include "core/router/app_router.h"
#include "core/storage/token_storage.h"
#include "fake_service.h"
#include "features/settings/account_reset.h"
#include "features/settings/delete_account_cubit.h"
#include "features/settings/settings_cubit.h"
#include "platform/device_info.h"
#include "platform/preferences.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

// A step that takes a moment, so that ordering and closing while it runs can be seen.
QCoro::Task<> later(int ms)
{
    // The timer lives in the coroutine frame, so it survives the suspension and goes when the
    // coroutine ends.
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await t;
}

struct Journal;

// Steps that finish after a delay run as free coroutines: a coroutine lambda reads its captures
// through the closure, which the cubit may already have destroyed, and the journal itself may be
// gone when a step the sign-out does not wait for finishes.
QCoro::Task<> afterDelay(int ms, std::weak_ptr<int> alive, std::function<void()> record)
{
    co_await later(ms);
    // Checked after the wait and not before, because the journal can go away during it. record
    // points into the journal and must not run then.
    if (!alive.expired())
        record();
}

// The account and the client around a sign-out or a deletion, recording what was done in order.
struct Journal final : AccountSession, SessionExit {
    // Owned by the journal alone. The number is never read: only the lifetime counts, which
    // afterDelay watches through a weak_ptr.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    QStringList steps;
    // clearTokens() empties this, so a sign-out that read the token too late would pass on an
    // empty one.
    std::optional<QString> storedToken = QStringLiteral("tok-1");
    std::optional<QString> tokenSentWith;
    // Read when the profile step runs and not when reset() builds it.
    bool failProfile = false;
    // The service's answers.
    std::function<QCoro::Task<Result<AuthUser>>()> me;
    // Like me, these are empty until a test sets them, and calling an empty std::function throws.
    // A test has to fill in the ones its path reaches.
    std::function<QCoro::Task<Result<Unit>>(QString email)> codeAnswer;
    std::function<QCoro::Task<Result<Unit>>(QString code)> deletionAnswer;

    QCoro::Task<Result<AuthUser>> getMe() override { return me(); }
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return storedToken; }
    // Not a coroutine itself: it hands the lambda to afterDelay, which takes it by value and keeps
    // it in its own frame during the wait.
    QCoro::Task<> tellServiceSignedOut(std::optional<QString> token) override
    {
        // The request leaves after the tokens are already gone.
        return afterDelay(20, alive, [this, token] {
            // Uses the captured copy, because in a sign-out storedToken has been emptied by the
            // time this runs.
            tokenSentWith = token;
            steps << QStringLiteral("service told");
        });
    }
    QCoro::Task<> clearTokens() override
    {
        storedToken.reset();
        steps << QStringLiteral("tokens cleared");
        co_return;
    }
    QCoro::Task<Result<Unit>> sendDeletionCode(QString email) override { return codeAnswer(std::move(email)); }
    QCoro::Task<Result<Unit>> deleteAccount(QString code) override { return deletionAnswer(std::move(code)); }
    void leaveForSignIn() override { steps << QStringLiteral("left for sign-in"); }
    std::shared_ptr<void> holdQuit() override { return nullptr; }

    // The cubit must run the steps in the order they are added, and a step writes its name when it
    // is done, so the order can be compared as a list. The lambdas hold a plain this, which ties
    // them to the life of the journal.
    AccountReset reset()
    {
        AccountReset r;
        // The only step here that finishes later, after 5 ms. Its entry still has to come before
        // "vpn reset", so a runner that did not wait for one step before starting the next would
        // be caught.
        r.add(QStringLiteral("vpn disconnect"), [this]() -> QCoro::Task<> {
            return afterDelay(5, alive, [this] { steps << QStringLiteral("disconnect"); });
        });
        // A coroutine lambda, but it ends without suspending, so it does not read its capture
        // after the closure might be gone.
        r.add(QStringLiteral("vpn reset"), [this]() -> QCoro::Task<> {
            steps << QStringLiteral("vpn reset");
            co_return;
        });
        r.add(QStringLiteral("profile"), [this]() -> QCoro::Task<> {
            // Thrown inside the coroutine, so the exception reaches the runner when it awaits the
            // task and not when it calls the step.
            if (failProfile)
                throw std::runtime_error("profile store broken");
            steps << QStringLiteral("profile");
            co_return;
        });
        r.add(QStringLiteral("free quota"), [this]() -> QCoro::Task<> {
            steps << QStringLiteral("quota");
            co_return;
        });
        r.add(QStringLiteral("notifications"), [this]() -> QCoro::Task<> {
            steps << QStringLiteral("notifications");
            co_return;
        });
        return r;
    }
};

// result is taken by value because the frame must own it during the wait. A reference to the
// caller's temporary would dangle.
QCoro::Task<Result<AuthUser>> userAfter(int ms, Result<AuthUser> result)
{
    co_await later(ms);
    co_return result;
}

// The plus sign in the email matters: loadProfile checks that it is encoded in a query.
AuthUser alice()
{
    AuthUser u;
    u.id = 7;
    u.email = QStringLiteral("al+ice@example.com");
    u.nickname = QStringLiteral("alice");
    return u;
}

} // namespace

// Where a test uses a Journal, it declares it before the cubit, so a cubit on the stack is
// destroyed first and its references stay valid.
class TstSettingsSignOut final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signOutRunsEveryStepAndEndsSignedOut()
    {
        Journal j;
        j.failProfile = true; // one broken step must not keep the others from running
        SettingsCubit cubit(j, j, j.reset());
        QList<std::pair<bool, bool>> flags;
        // Records both flags at each change, so an in-between state such as both true would show
        // up. Exactly two changes are expected: running, then signed out.
        connect(&cubit, &SettingsCubit::stateChanged, [&] { flags.append({cubit.loggingOut(), cubit.loggedOut()}); });
        await(cubit.logout());
        // "profile" is missing because its step threw. Only the first five entries are compared,
        // since "service told" is added by a timer of its own.
        QCOMPARE(j.steps.mid(0, 5),
                 (QStringList{QStringLiteral("disconnect"), QStringLiteral("vpn reset"), QStringLiteral("quota"),
                              QStringLiteral("notifications"), QStringLiteral("tokens cleared")}));
        QCOMPARE(flags, (QList<std::pair<bool, bool>>{{true, false}, {false, true}}));
        QVERIFY(!j.storedToken);
        // The service call was not awaited, yet it carries the token read before the deletion.
        QTRY_VERIFY(j.steps.contains(QStringLiteral("service told")));
        QCOMPARE(j.tokenSentWith, std::optional<QString>(QStringLiteral("tok-1")));
    }

    // The first call is suspended in the delayed disconnect step when the second arrives. If both
    // ran, "tokens cleared" would be counted twice.
    void secondSignOutWhileOneRunsDoesNothing()
    {
        Journal j;
        SettingsCubit cubit(j, j, j.reset());
        auto first = cubit.logout();
        await(cubit.logout());
        await(std::move(first));
        QCOMPARE(j.steps.count(QStringLiteral("tokens cleared")), 1);
    }

    // The cubit is deleted while the sign-out waits for the disconnect step. The coroutine has to
    // go on without it, clear the tokens and still leave for sign-in.
    void signOutFinishesWhenTheScreenGoes()
    {
        Journal j;
        auto *cubit = new SettingsCubit(j, j, j.reset());
        auto running = cubit->logout();
        delete cubit;
        await(std::move(running));
        QVERIFY(j.steps.contains(QStringLiteral("tokens cleared")));
        QVERIFY(j.steps.contains(QStringLiteral("left for sign-in")));
        QVERIFY(!j.storedToken);
    }

    void signOutRequestCarriesTheTokenOverLoopback()
    {
        // The client's own sign-out as the registry wires it, over loopback: the service hears of
        // the session by the token read before the stored tokens were deleted, and nothing of the
        // session stays in the store.
        FakeService service;
        QVERIFY(service.start());
        service.on("POST", QStringLiteral("/auth/logout"), FakeService::Reply::envelope());
        auto store = std::make_shared<InMemorySecureStore>();
        // The test keeps its own pointer to the store, so it can look at the entries after the
        // sign-out. Both tokens are put in before compose() hands the store to the object graph.
        store->entries.insert(TokenStorage::kAccessKey, QStringLiteral("tok-1"));
        store->entries.insert(TokenStorage::kRefreshKey, QStringLiteral("refresh-1"));
        // Keeps the preferences file out of the user's real settings, and the folder is removed
        // when dir goes out of scope.
        QTemporaryDir dir;
        CompositionInputs in;
        in.version = std::make_shared<AppVersion>(
            AppVersion{QStringLiteral("ORVA VPN"), QStringLiteral("1.0.0"), QStringLiteral("1")});
        in.preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
        in.secureStore = store;
        in.apiBaseUrl = QUrl(service.baseUrl());
        // Points at the same loopback service, so a geo-IP request from the object graph would
        // stay local too.
        in.geoIpBaseUrl = QUrl(service.baseUrl());
        // The registry is shared, so it is emptied before composing and again at the end.
        // Otherwise objects from one composition could reach the next.
        di().reset();
        compose(di(), in);

        std::unique_ptr<SettingsCubit> made = di().create<SettingsCubit>();
        SettingsCubit &cubit = *made;
        await(cubit.logout());
        QVERIFY(cubit.loggedOut());
        QVERIFY(!store->entries.contains(TokenStorage::kAccessKey));
        QVERIFY(!store->entries.contains(TokenStorage::kRefreshKey));
        // Polled because logout() does not wait for this request to arrive.
        QTRY_COMPARE(service.countTo(QStringLiteral("/auth/logout")), 1);
        QCOMPARE(service.requestsTo(QStringLiteral("/auth/logout")).first().header("Authorization"),
                 QByteArray("Bearer tok-1"));
        // Comes before di().reset() because the router is fetched from the registry, which is
        // empty afterwards.
        di().get<AppRouter>().resetForTesting();
        di().reset();
    }

    void loadProfile()
    {
        Journal j;
        j.me = [] { return userAfter(5, alice()); };
        SettingsCubit cubit(j, j, j.reset());
        // Without a user there is no email to add, and the result is an empty string, not the bare
        // path.
        QCOMPARE(cubit.locationWithEmail(QStringLiteral("/change-password")), QString());
        await(cubit.loadProfile());
        QVERIFY(!cubit.profileLoading());
        QCOMPARE(cubit.nickname(), QStringLiteral("alice"));
        // The plus sign becomes %2B and the at sign %40. A bare plus in a query is often read as a
        // space, which would change the address.
        QCOMPARE(cubit.locationWithEmail(QStringLiteral("/delete-account")),
                 QStringLiteral("/delete-account?email=al%2Bice%40example.com"));

        // A failure keeps the user and is stored without being shown.
        Journal failingService;
        failingService.me = [] { return userAfter(5, fail(Failure::network())); };
        SettingsCubit failing(failingService, failingService, failingService.reset());
        await(failing.loadProfile());
        QVERIFY(failing.state().failure && failing.state().failure->isNetwork());
        QVERIFY(!failing.hasUser());
    }

    // close() comes while the answer is 30 ms away. The task can still be awaited to its end, but
    // the user it brings must not be stored.
    void closingDuringProfileLoadPublishesNothing()
    {
        Journal j;
        j.me = [] { return userAfter(30, alice()); };
        SettingsCubit cubit(j, j, j.reset());
        auto load = cubit.loadProfile();
        cubit.close();
        await(std::move(load));
        QVERIFY(!cubit.hasUser());
    }

    // Goes through a deletion in order: a code request that fails, one that works, a code that is
    // too short, one the service refuses and one it accepts. sent collects emails and codes in one
    // list, so its size shows whether a request was made.
    void deletionTwoSteps()
    {
        Journal j;
        QStringList sent;
        j.codeAnswer = [&](QString email) -> QCoro::Task<Result<Unit>> {
            sent << email;
            Result<Unit> answer = Unit{};
            // The email of this call is already in the list, so size 1 means the first call, which
            // fails, and later calls succeed.
            if (sent.size() == 1)
                answer = fail(Failure::network());
            co_return answer;
        };
        j.deletionAnswer = [&](QString code) -> QCoro::Task<Result<Unit>> {
            sent << code;
            if (code == QLatin1String("000000"))
                co_return fail(Failure::server(QStringLiteral("expired"), 3019));
            // Drops the token directly and not through clearTokens(), so no "tokens cleared" entry
            // is expected in the final list.
            j.storedToken.reset();
            co_return Unit{};
        };
        DeleteAccountCubit cubit(j, j, j.reset(), QStringLiteral("a@b.co"));
        QStringList errors;
        connect(&cubit, &DeleteAccountCubit::errorRaised, [&](const QString &text) { errors << text; });

        await(cubit.requestOtp()); // fails: stays on the first step with a toast
        QCOMPARE(cubit.step(), DeleteStep::Confirm);
        QCOMPARE(errors.size(), 1);
        await(cubit.requestOtp());
        QCOMPARE(cubit.step(), DeleteStep::Otp);
        QCOMPARE(sent.first(), QStringLiteral("a@b.co"));

        await(cubit.confirm(QStringLiteral("12345"))); // refused before any request
        QCOMPARE(cubit.state().validationError,
                 std::optional<AuthValidationError>(AuthValidationError::codeIncomplete));
        // Still the two emails from the code requests, so the five-digit code never reached the
        // service.
        QCOMPARE(sent.size(), 2);
        await(cubit.confirm(QStringLiteral("000000")));
        QVERIFY(cubit.state().failure && cubit.state().failure->code == 3019);
        QCOMPARE(cubit.step(), DeleteStep::Otp);
        QVERIFY(!cubit.loading());
        // A refused deletion leaves the account in place, so no clean-up step may have run.
        QVERIFY(j.steps.isEmpty());

        // The spaces are trimmed before the code is sent: " 123456 " arrives as "123456".
        await(cubit.confirm(QStringLiteral(" 123456 ")));
        QCOMPARE(sent.last(), QStringLiteral("123456"));
        QVERIFY(cubit.deleted());
        // The whole list is compared, so a sign-out entry such as "service told" would fail the
        // test. confirm() also has to wait for the delayed disconnect, or the list would be
        // incomplete here.
        QCOMPARE(j.steps,
                 (QStringList{QStringLiteral("disconnect"), QStringLiteral("vpn reset"), QStringLiteral("profile"),
                              QStringLiteral("quota"), QStringLiteral("notifications")}));
    }

    // The cubit is deleted while the answer is 20 ms away. Once the service has deleted the
    // account, the local data still has to be reset, even though no screen is left to show it.
    void deletionResetsEvenWhenTheScreenClosed()
    {
        Journal j;
        // Captures nothing, so it can suspend: after the wait it needs nothing from a closure that
        // went with the cubit.
        j.deletionAnswer = [](QString) -> QCoro::Task<Result<Unit>> {
            co_await later(20);
            co_return Unit{};
        };
        auto *cubit = new DeleteAccountCubit(j, j, j.reset(), QStringLiteral("a@b.co"));
        auto running = cubit->confirm(QStringLiteral("123456"));
        delete cubit;
        await(std::move(running));
        QVERIFY(j.steps.contains(QStringLiteral("notifications")));
        // Leaving comes after the reset steps, so sign-in does not open while data of the deleted
        // account is still being cleaned up.
        QCOMPARE(j.steps.last(), QStringLiteral("left for sign-in"));
    }
};

QTEST_GUILESS_MAIN(TstSettingsSignOut)
#include "tst_settings_sign_out.moc"
