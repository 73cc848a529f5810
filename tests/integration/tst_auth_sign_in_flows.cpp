// Sign-in, registration, password reset and change through their state holders, over loopback.
#include "core/analytics/analytics_service.h"
#include "core/config/env_config.h"
#include "core/network/api/auth_api.h"
#include "core/storage/token_storage.h"
#include "fake_service.h"
#include "features/auth/auth_repository.h"
#include "features/auth/forgot_password_cubit.h"
#include "features/auth/google_sign_in_service.h"
#include "features/auth/login_cubit.h"
#include "features/auth/register_cubit.h"
#include "platform/secure_store_memory.h"
#include "test_util.h"

#include <QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

// Builds a three-part token, header.payload.signature, around the given claims. The signature is
// the fixed text "sig" and the header names no algorithm, so this serves code that reads the
// payload without verifying it, as LoginCubit::emailFromIdToken() does in the "ok" row of
// idTokenEmail().
QString fakeIdToken(const QJsonObject &payload)
{
    // Tokens of this form use the URL alphabet without padding, so '+', '/' and '=' cannot appear
    // in a part and the dots stay the sole separators.
    const auto b64 = [](const QByteArray &b) {
        return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return b64(R"({"alg":"none"})") + '.' + b64(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + ".sig";
}

// The data part of a successful sign-in or registration answer. "acc" is the value the tests later
// look for under kAccessKey, so the two have to change together. isNew is true just for the
// registration test.
QJsonObject loginData(qint64 id, bool isNew = false)
{
    return QJsonObject{{"access_token", "acc"},
                       {"refresh_token", "ref"},
                       {"is_new_user", isNew},
                       {"user", QJsonObject{{"id", id}, {"email", "ann@example.com"}}}};
}

// Follows the sign-in address to the loopback redirect with a code, or cancels.
struct Browser {
    // Read when open() runs, so a test may set it at any time before it starts the sign-in.
    bool cancel = false;
    // Owns the replies that open() starts and does not wait for, so it has to live at least until
    // the flow has received its redirect.
    QNetworkAccessManager nam;
    // Takes the address by value because a coroutine keeps its parameters in its own frame; a
    // reference could outlive the caller's object. It does not open the address itself: it goes
    // straight to the redirect a consent page would end with.
    QCoro::Task<bool> open(QUrl address)
    {
        const QUrlQuery q(address);
        QUrl back(q.queryItemValue("redirect_uri", QUrl::FullyDecoded) + "/");
        QUrlQuery a;
        if (cancel)
            a.addQueryItem("error", "access_denied");
        else
            a.addQueryItem("code", "c0de");
        // The state value goes back unchanged for a code and for a refusal alike, so the flow can
        // match the answer to the request it started.
        a.addQueryItem("state", q.queryItemValue("state", QUrl::FullyDecoded));
        back.setQuery(a);
        nam.get(QNetworkRequest(back)); // answered while the flow waits
        co_return true;
    }
};

// The service, store and objects needed for one test, wired as in the application. Later members
// hold references to earlier ones: the repository to the API and tokens, the API to the client.
// Destruction runs in reverse order, so a new member belongs after whatever it uses. The token
// handler and the browser hook capture this, so a World has to stay where it was built.
struct World {
    FakeService svc;
    // Shared with TokenStorage, so a test can seed entries before a call and look at them
    // afterwards without going through the storage class.
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    TokenStorage tokens{store};
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<AuthApi> api;
    AnalyticsService analytics;
    std::unique_ptr<AuthRepository> repo;
    Browser browser;
    // The /token handler reads this when the request comes in, not when it is registered, so a
    // test can replace it after the World is built, as googleSignInOutcomes() does.
    QString idToken = fakeIdToken(QJsonObject{{"email", "g@example.com"}});
    std::unique_ptr<GoogleSignInService> google;

    World()
    {
        // The service starts before its base address is read for the client and for the token
        // endpoint below.
        svc.start();
        svc.on("POST", "/token", [this](const FakeService::Request &) {
            return FakeService::Reply::json(QJsonObject{{"id_token", idToken}});
        });
        http = std::make_unique<HttpClient>(QUrl(svc.baseUrl()));
        api = std::make_unique<AuthApi>(*http);
        repo = std::make_unique<AuthRepository>(
            *api, tokens, [] {}, &analytics);
        DesktopGoogleOAuth::Hooks hooks;
        // Copied into the hook below, so the configuration does not depend on this local after the
        // constructor returns.
        const QString token = svc.baseUrl() + "/token";
        // The authorize address is never fetched: Browser::open() takes just the query from it.
        // The token address is real and leads to the handler registered above.
        hooks.config = [token] { return GoogleOAuthConfig{"cid", "csecret", "https://auth.example/o", token}; };
        hooks.openBrowser = [this](QUrl u) { return browser.open(std::move(u)); };
        google = std::make_unique<GoogleSignInService>(
            std::make_unique<DesktopGoogleOAuth>(std::move(hooks), GoogleSignInTimings{2000ms, 2000ms, 1000ms}));
    }
    // The holder borrows the repository, the Google service and the tokens, so it must not outlive
    // this World. The tests declare it after the World, which destroys it first.
    std::unique_ptr<LoginCubit> login() { return std::make_unique<LoginCubit>(*repo, *google, tokens); }
};

} // namespace

// Slots that talk to a service build a new World or FakeService, so routes, stored entries and
// request counts do not carry over from one test or data row to the next.
class TstAuthSignInFlows final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Starts with remembered credentials from an earlier sign-in. Success without "remember me"
    // has to erase them, and success with it has to store the new pair, which
    // loadSavedCredentials() then reads back.
    void emailSignInRemembersOnlyWhenAsked()
    {
        World w;
        w.svc.on("POST", "/auth/login", FakeService::Reply::envelope(loginData(7)));
        w.store->entries.insert(TokenStorage::kEmailKey, "old@example.com");
        w.store->entries.insert(TokenStorage::kPasswordKey, "OldPass1!");
        auto cubit = w.login();
        // Attached before the submit so that the change to loading is counted too.
        QSignalSpy spy(cubit.get(), &LoginCubit::stateChanged);

        await(cubit->submitAsync("  mailto:Ann@Example.com?x  ", "Pass1!word", false));
        QCOMPARE(cubit->status(), LoginCubit::Status::Success);
        QCOMPARE(spy.size(), 2); // loading, success
        QCOMPARE(w.svc.requestsTo("/auth/login").first().json().toObject().value("email").toString(),
                 QStringLiteral("Ann@Example.com"));
        // Passing false is more than not saving: the pair seeded above has to be gone, or the old
        // account would be offered again.
        QVERIFY(!w.store->entries.contains(TokenStorage::kEmailKey));
        QVERIFY(!w.store->entries.contains(TokenStorage::kPasswordKey));

        await(cubit->submitAsync("ann@example.com", "Pass1!word", true));
        QCOMPARE(w.store->entries.value(TokenStorage::kPasswordKey), QStringLiteral("Pass1!word"));
        const auto saved = await(cubit->loadSavedCredentials());
        QVERIFY(saved && saved->first == "ann@example.com");
    }

    // The requests column separates refusals made locally, which send nothing, from the one the
    // service makes. "ann@" has no domain, so it stops before the network although a password is
    // given.
    void emailSignInRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("requests");
        QTest::newRow("empty") << ""
                               << ""
                               << "Email and password are required" << 0;
        QTest::newRow("bad e-mail") << "ann@"
                                    << "x"
                                    << "Enter a valid email" << 0;
        QTest::newRow("service refuses") << "ann@example.com"
                                         << "wrong"
                                         << "Invalid email or password" << 1;
    }
    // The counterpart of emailSignInRemembersOnlyWhenAsked(): "remember me" is off here too, but
    // the sign-in fails, so the remembered e-mail has to survive. Erasing before the outcome is
    // known would break this.
    void emailSignInRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, text);
        QFETCH(int, requests);
        World w;
        w.store->entries.insert(TokenStorage::kEmailKey, "keep@example.com");
        w.store->entries.insert(TokenStorage::kPasswordKey, "Keep1!me");
        // An undefined data value makes an envelope with just a code and message. The expected
        // text is the application's own wording; the service's "bad" must not reach the user. The
        // two locally refused rows never get as far as this route.
        w.svc.on("POST", "/auth/login",
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1003, "bad", 401));
        auto cubit = w.login();
        await(cubit->submitAsync(email, password, false));
        QCOMPARE(cubit->status(), LoginCubit::Status::Error);
        QCOMPARE(cubit->errorText(), text);
        QCOMPARE(w.svc.countTo("/auth/login"), requests);
        QCOMPARE(w.store->entries.value(TokenStorage::kEmailKey), QStringLiteral("keep@example.com"));
    }

    // Remembering is a convenience, so a failing store must not turn a good sign-in into an error.
    // Both paths are tried: true makes the holder write the pair, false makes it remove the pair,
    // and PickyStore refuses either.
    void rememberMeStoreFailureIsIgnored()
    {
        // A store that keeps tokens but refuses the remembered credentials.
        class PickyStore final : public SecureStore {
        public:
            // Public so that the test can check what was really stored behind the refusals.
            InMemorySecureStore inner;
            QCoro::Task<StoreResult<std::optional<QString>>> read(QString key) override
            {
                co_return co_await inner.read(key);
            }
            QCoro::Task<StoreResult<void>> write(QString key, QString value) override
            {
                // Refuses by key prefix, so the access and refresh tokens still reach the inner
                // store. Refusing those as well would test a different failure.
                if (key.startsWith("saved_"))
                    co_return std::unexpected(SecureStoreError{"locked"});
                co_return co_await inner.write(key, value);
            }
            QCoro::Task<StoreResult<void>> remove(QString key) override
            {
                if (key.startsWith("saved_"))
                    co_return std::unexpected(SecureStoreError{"locked"});
                co_return co_await inner.remove(key);
            }
        };
        World w;
        auto picky = std::make_shared<PickyStore>();
        // A second storage and repository over the picky store; the World still provides the
        // service, the API and the Google side. The holder below has to get this same storage, not
        // the World's.
        TokenStorage tokens(picky);
        AuthRepository repo(
            *w.api, tokens, [] {}, nullptr);
        w.svc.on("POST", "/auth/login", FakeService::Reply::envelope(loginData(7)));
        // Each round uses a new holder, so the second success cannot be left over from the first.
        for (const bool remember : {true, false}) {
            LoginCubit cubit(repo, *w.google, tokens);
            await(cubit.submitAsync("ann@example.com", "Pass1!word", remember));
            QCOMPARE(cubit.status(), LoginCubit::Status::Success);
        }
        // The tokens were kept although the credentials were refused, so the session itself is
        // complete.
        QCOMPARE(picky->inner.entries.value(TokenStorage::kAccessKey), QStringLiteral("acc"));
    }

    // serviceCode 0 stands for an accepted sign-in, other values for the refusal code in the
    // envelope. Code 1026 offers linking to the existing password account. hasLink is a column of
    // its own because the offer can stand without an address: in the "no e-mail" row it is true
    // while linkEmail is empty.
    void googleSignInOutcomes_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("serviceCode");
        QTest::addColumn<QString>("tokenEmail");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("linkEmail");
        QTest::addColumn<bool>("hasLink");
        QTest::newRow("signed in") << false << 0 << "g@example.com" << int(LoginCubit::Status::Success) << "" << false;
        // Cancelling is the user's choice, not a failure, so the holder returns to Initial rather
        // than Error.
        QTest::newRow("cancelled") << true << 0 << "g@example.com" << int(LoginCubit::Status::Initial) << "" << false;
        QTest::newRow("password account")
            << false << 1026 << "g@example.com" << int(LoginCubit::Status::Error) << "g@example.com" << true;
        QTest::newRow("password account, no e-mail")
            << false << 1026 << "" << int(LoginCubit::Status::Error) << "" << true;
        QTest::newRow("other refusal") << false << 1001 << "g@example.com" << int(LoginCubit::Status::Error) << ""
                                       << false;
    }
    void googleSignInOutcomes()
    {
        QFETCH(bool, cancel);
        QFETCH(int, serviceCode);
        QFETCH(QString, tokenEmail);
        QFETCH(int, status);
        QFETCH(QString, linkEmail);
        QFETCH(bool, hasLink);
        World w;
        w.browser.cancel = cancel;
        // An empty column means a payload without any "email" claim. An empty claim is a separate
        // case, covered by idTokenEmail().
        w.idToken = fakeIdToken(tokenEmail.isEmpty() ? QJsonObject{{"sub", "1"}} : QJsonObject{{"email", tokenEmail}});
        // A single route serves both kinds of row; the refusal carries no data, so the e-mail for
        // linking can come just from the token.
        w.svc.on("POST", "/auth/oauth/google",
                 serviceCode == 0 ? FakeService::Reply::envelope(loginData(9))
                                  : FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), serviceCode, "x"));
        auto cubit = w.login();
        await(cubit->submitGoogleAsync(QString("INV_1")));
        QCOMPARE(int(cubit->status()), status);
        QCOMPARE(cubit->hasLinkExistingEmail(), hasLink);
        QCOMPARE(cubit->linkExistingEmail(), linkEmail);
        if (!cancel) {
            const auto body = w.svc.requestsTo("/auth/oauth/google").first().json().toObject();
            QCOMPARE(body.value("id_token").toString(), w.idToken);
            QCOMPARE(body.value("invite_code").toString(), QStringLiteral("INV_1"));
        } else {
            // A cancelled flow has no token to send, so the application's service must not be
            // asked at all.
            QCOMPARE(w.svc.countTo("/auth/oauth/google"), 0);
        }
        if (status == int(LoginCubit::Status::Success))
            QCOMPARE(w.store->entries.value(TokenStorage::kAccessKey), QStringLiteral("acc"));
    }

    // The code arrives but exchanging it fails. The error comes from the OAuth step, not from the
    // application's service, and is shown with the general text instead of the raw
    // "invalid_grant".
    void googleFlowErrorIsSomethingWentWrong()
    {
        World w;
        // Registering the same route again takes the place of the handler from the World
        // constructor.
        w.svc.on("POST", "/token", FakeService::Reply::json(QJsonObject{{"error", "invalid_grant"}}, 400));
        auto cubit = w.login();
        await(cubit->submitGoogleAsync());
        QCOMPARE(cubit->status(), LoginCubit::Status::Error);
        QVERIFY(cubit->state().failure && cubit->state().failure->isUnexpected());
        QCOMPARE(cubit->errorText(), QStringLiteral("Something went wrong"));
    }

    // Closes the holder while the service's answer is still on its way. The task must still
    // finish, but the late success must not change the state or emit a signal.
    void closedHolderDropsTheGoogleResult()
    {
        World w;
        // The delay of 200 leaves time to close the holder between the arrival of the request and
        // its answer.
        w.svc.on("POST", "/auth/oauth/google", FakeService::Reply::envelope(loginData(9)).after(200));
        auto cubit = w.login();
        QSignalSpy spy(cubit.get(), &LoginCubit::stateChanged);
        auto task = cubit->submitGoogleAsync();
        // Waits until the request has reached the service. Closing earlier would stop the flow at
        // another stage and test something else.
        QTRY_COMPARE(w.svc.countTo("/auth/oauth/google"), 1);
        cubit->close();
        await(std::move(task));
        QCOMPARE(spy.size(), 1); // loading only
        QCOMPARE(cubit->status(), LoginCubit::Status::Loading);
    }

    // Each row after "ok" fails at a later stage than the one before: number of parts, base64,
    // JSON, type of the claim, empty claim. The number 5 is valid JSON but not text, so it must
    // not be turned into "5".
    void idTokenEmail_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        QTest::newRow("ok") << fakeIdToken(QJsonObject{{"email", "a@b.co"}}) << "a@b.co";
        QTest::newRow("two parts") << "a.b"
                                   << "";
        QTest::newRow("not base64") << "a.!!!.c"
                                    << "";
        QTest::newRow("not json") << "a." + QString::fromLatin1(QByteArray("nope").toBase64()) + ".c"
                                  << "";
        QTest::newRow("email not text") << fakeIdToken(QJsonObject{{"email", 5}}) << "";
        QTest::newRow("email empty") << fakeIdToken(QJsonObject{{"email", ""}}) << "";
    }
    // A missing value is compared as an empty string, and QCOMPARE treats null and empty QStrings
    // as equal, so "" in the table means that no usable address was found.
    void idTokenEmail()
    {
        QFETCH(QString, token);
        QFETCH(QString, email);
        QCOMPARE(LoginCubit::emailFromIdToken(token).value_or(QString()), email);
    }

    // Client id and secret are needed together; either one alone leaves Google sign-in
    // unsupported.
    void googleButtonFollowsConfiguration_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("clientSecret");
        QTest::addColumn<bool>("supported");
        QTest::newRow("neither") << ""
                                 << "" << false;
        QTest::newRow("id only") << "cid"
                                 << "" << false;
        QTest::newRow("secret only") << ""
                                     << "sec" << false;
        QTest::newRow("both") << "cid"
                              << "sec" << true;
    }
    void googleButtonFollowsConfiguration()
    {
        QFETCH(QString, clientId);
        QFETCH(QString, clientSecret);
        QFETCH(bool, supported);
        const EnvConfig config = EnvConfig::fromValues({{EnvConfig::Keys::googleDesktopClientId, clientId},
                                                        {EnvConfig::Keys::googleDesktopClientSecret, clientSecret}});
        // No OAuth object is passed because nothing signs in here: isSupported() has to follow
        // from the configuration alone. The holder's googleSupported() must then report the same
        // answer to the page.
        GoogleSignInService service(nullptr, GoogleSignInService::configFrom(config));
        QCOMPARE(service.isSupported(), supported);
        World w;
        LoginCubit cubit(*w.repo, service, w.tokens);
        QCOMPARE(cubit.googleSupported(), supported);
    }

    // Walks through registration in order: a submit before any code was sent, the code request,
    // two inputs refused locally, then the accepted one. Request counts and bodies show which
    // steps reached the service.
    void registrationWithACode()
    {
        World w;
        w.svc.on("POST", "/auth/send-code", FakeService::Reply::envelope());
        w.svc.on("POST", "/auth/register", FakeService::Reply::envelope(loginData(11, true)));
        RegisterCubit cubit(*w.repo);

        // The holder has no e-mail yet, so even complete input is refused: the address comes from
        // the sendOtpAsync() step, not from this call.
        await(cubit.submitAsync("123456", std::nullopt, "ann", "Pass1!word"));
        QCOMPARE(cubit.errorText(), QStringLiteral("Invalid state, restart registration"));

        // The prefix is recognised in capitals too, yet the case of the address itself is kept.
        await(cubit.sendOtpAsync("  MAILTO:Ann@Example.com?subject=x "));
        QCOMPARE(cubit.step(), RegisterCubit::Step::Details);
        QCOMPARE(cubit.email(), QStringLiteral("Ann@Example.com"));
        // Comparing raw bytes also fixes the order of the fields and would show any extra one,
        // which comparing parsed JSON might hide.
        QCOMPARE(w.svc.requestsTo("/auth/send-code").first().body,
                 QByteArray(R"({"email":"Ann@Example.com","purpose":"register"})"));

        // Missing input is reported before the password is judged; the next call then fails on
        // length, as "weak" has four characters. Neither may use up the e-mailed code, hence the
        // count of 0 below.
        await(cubit.submitAsync("", std::nullopt, "ann", "Pass1!word"));
        QCOMPARE(cubit.state().validationError, MaybeValidationError(AuthValidationError::allFieldsRequired));
        await(cubit.submitAsync("123456", std::nullopt, "ann", "weak"));
        QCOMPARE(cubit.state().validationError, MaybeValidationError(AuthValidationError::passwordLength));
        QCOMPARE(w.svc.countTo("/auth/register"), 0);

        // submit() returns without a task, so the result is polled. The blank invite code is left
        // out of the body below, while the spaces around the password are kept, as they may be
        // part of it.
        cubit.submit("123456", "   ", "ann", " Pass1!word ");
        QTRY_VERIFY(cubit.isSuccess());
        QCOMPARE(
            w.svc.requestsTo("/auth/register").first().body,
            QByteArray(R"({"email":"Ann@Example.com","nickname":"ann","password":" Pass1!word ","code":"123456"})"));
        QVERIFY(cubit.state().user && cubit.state().user->isNewUser);
        // Registering also signs in: the tokens from the answer are stored without a separate
        // login.
        QCOMPARE(w.store->entries.value(TokenStorage::kAccessKey), QStringLiteral("acc"));
    }

    // Takes one holder through a series of failures. It must stay on its step, leave the loading
    // state and accept another attempt without being rebuilt.
    void registrationFailuresKeepTheStep()
    {
        World w;
        RegisterCubit cubit(*w.repo);
        await(cubit.sendOtpAsync("   "));
        QCOMPARE(cubit.state().validationError, MaybeValidationError(AuthValidationError::emailRequired));
        await(cubit.sendOtpAsync("nope"));
        QCOMPARE(cubit.state().validationError, MaybeValidationError(AuthValidationError::invalidEmail));

        // The connection ends without an answer, which is reported as a network error and not as a
        // refusal. The step stays at Email because no code is known to have been sent.
        w.svc.on("POST", "/auth/send-code", FakeService::Reply::dropped());
        await(cubit.sendOtpAsync("ann@example.com"));
        QCOMPARE(cubit.step(), RegisterCubit::Step::Email);
        QCOMPARE(cubit.errorText(), QStringLiteral("Network error"));
        QVERIFY(!cubit.isLoading());

        // The routes now answer, so the same holder can go on from the failure above.
        w.svc.on("POST", "/auth/send-code", FakeService::Reply::envelope());
        w.svc.on("POST", "/auth/register",
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1001, "exists"));
        await(cubit.sendOtpAsync("ann@example.com"));
        await(cubit.submitAsync("123456", std::nullopt, "ann", "Pass1!word"));
        QCOMPARE(cubit.step(), RegisterCubit::Step::Details);
        // The same code 1001 has its own wording for registration; the "other refusal" row of
        // googleSignInOutcomes() gets it without a linking offer.
        QCOMPARE(cubit.errorText(), QStringLiteral("Email already registered"));
        // Going back clears everything, including the error and the e-mail, so the state equals a
        // newly constructed one.
        cubit.resetToEmail();
        QCOMPARE(cubit.state(), RegisterState{});
    }

    // A code flow's page closes its holder as it goes, or the holder goes with the page: the answer of
    // a request under way then changes nothing and touches nothing.
    void codeFlowDropsAnAnswerAfterItGoes_data()
    {
        // The two flags cover both flows and both endings, which makes four rows.
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("registration closed") << false << false;
        QTest::newRow("registration gone") << false << true;
        QTest::newRow("reset closed") << true << false;
        QTest::newRow("reset gone") << true << true;
    }
    // The request is started through the concrete class, then the holder moves to a base pointer
    // so that the ending is written once for both flows. Moving a unique_ptr does not move the
    // object, so the running coroutine's pointer to it stays valid.
    void codeFlowDropsAnAnswerAfterItGoes()
    {
        QFETCH(bool, reset);
        QFETCH(bool, destroy);
        World w;
        // Delayed so that the holder is closed or destroyed after the request arrives and before
        // its answer does.
        w.svc.on("POST", "/auth/send-code", FakeService::Reply::envelope().after(200));
        std::unique_ptr<OtpFlowCubit> cubit;
        QCoro::Task<void> task;
        if (reset) {
            auto forgot = std::make_unique<ForgotPasswordCubit>(*w.repo);
            forgot->enterEmail("ann@example.com");
            task = forgot->sendOtpAsync("New1!pass", "New1!pass");
            cubit = std::move(forgot);
        } else {
            auto registration = std::make_unique<RegisterCubit>(*w.repo);
            task = registration->sendOtpAsync("ann@example.com");
            cubit = std::move(registration);
        }
        // QCoro tasks start at once and run to their first suspension, so loading is already set
        // without a turn of the event loop.
        QVERIFY(cubit->isLoading());
        // Attached after the change to loading, so any count above 0 means that the late answer
        // got through.
        QSignalSpy spy(cubit.get(), &OtpFlowCubit::stateChanged);
        QTRY_COMPARE(w.svc.countTo("/auth/send-code"), 1);
        if (destroy)
            cubit.reset();
        else
            cubit->close();
        // Lets the answer arrive and the coroutine run to its end. In the "gone" rows this is the
        // check itself: the coroutine must finish without using the destroyed holder.
        await(std::move(task));
        if (destroy)
            return;
        QCOMPARE(spy.size(), 0);
        // A closed holder is frozen as it was, still loading, rather than being reset or given an
        // error.
        QVERIFY(cubit->isLoading());
        QVERIFY(!cubit->hasError());
        if (reset)
            QCOMPARE(qobject_cast<ForgotPasswordCubit *>(cubit.get())->step(), ForgotPasswordCubit::Step::NewPassword);
        else
            QCOMPARE(qobject_cast<RegisterCubit *>(cubit.get())->step(), RegisterCubit::Step::Email);
    }

    void standInServiceLetsANewcomerRegister()
    {
        FakeService svc;
        installHappyPath(svc);
        QVERIFY(svc.start());
        HttpClient http{QUrl(svc.baseUrl())};
        AuthApi api(http);
        auto store = std::make_shared<InMemorySecureStore>();
        TokenStorage tokens(store);
        AuthRepository repo(
            api, tokens, [] {}, nullptr);
        const auto codeFor = [&svc](const QString &key) {
            return svc.state().value("auth.codes").toMap().value(key).toString();
        };

        QVERIFY(await(repo.sendOtp("new@orva.test", OtpType::registerAccount)));
        const QString code = codeFor("register|new@orva.test");
        QCOMPARE(code.size(), 6);
        // A wrong code is tried first on purpose: the real one has to remain usable, as the next
        // call shows.
        Result<AuthUser> wrong =
            await(repo.registerAccount("000000", "new@orva.test", std::nullopt, "newbie", "Pass1!word"));
        QVERIFY(!wrong);
        QCOMPARE(wrong.error().code, std::optional<int>(1007));
        const Result<AuthUser> user =
            await(repo.registerAccount(code, "new@orva.test", std::nullopt, "newbie", "Pass1!word"));
        QVERIFY(user && user->isNewUser);
        QVERIFY(!await(repo.login("new@orva.test", "wrong")));
        QVERIFY(await(repo.login("new@orva.test", "Pass1!word")));

        QVERIFY(await(repo.sendOtp("new@orva.test", OtpType::resetPassword)));
        QVERIFY(await(repo.resetPassword(codeFor("reset_password|new@orva.test"), "new@orva.test", "Next1!pass")));
        QVERIFY(await(repo.login("new@orva.test", "Next1!pass")));
        QVERIFY(await(repo.login("demo@orva.test", "Demo1234!")));

        // Deleting needs the e-mailed code; afterwards the account cannot sign in any more.
        struct Bearer final : HttpInterceptor {
            // Reads the token anew for each request, so a later sign-in takes effect at once. The
            // condition tests two things: that the store could be read, and that it holds a token.
            // If either fails, the request goes out without the header.
            TokenStorage &tokens;
            explicit Bearer(TokenStorage &t) : tokens(t) {}
            QCoro::Task<void> onRequest(HttpRequest &request) override
            {
                const auto access = co_await tokens.readAccess();
                if (access && *access)
                    request.headers.insert("Authorization", "Bearer " + (*access)->toUtf8());
            }
        };
        http.addInterceptor(std::make_shared<Bearer>(tokens));
        // Signs in again because the last sign-in was the demo account's. Without this the header
        // would carry that account's token and the deletion would concern the wrong account.
        QVERIFY(await(repo.login("new@orva.test", "Next1!pass")));
        QVERIFY(await(repo.sendOtp("new@orva.test", OtpType::deleteAccount)));
        const Result<Unit> badDelete = await(repo.deleteAccount("000000"));
        QVERIFY(!badDelete);
        QCOMPARE(badDelete.error().code, std::optional<int>(1007));
        // The refused deletion left the account intact. The code sent before it is then still
        // accepted.
        QVERIFY(await(repo.login("new@orva.test", "Next1!pass")));
        QVERIFY(await(repo.deleteAccount(codeFor("delete_account|new@orva.test"))));
        QVERIFY(!await(repo.login("new@orva.test", "Next1!pass")));

        // Google through the stand-in consent page's token endpoint.
        World w;
        DesktopGoogleOAuth::Hooks hooks;
        const QString base = svc.baseUrl();
        hooks.config = [base] {
            return GoogleOAuthConfig{"cid", "sec", base + "/google/authorize", base + "/google/token"};
        };
        hooks.openBrowser = [&w](QUrl u) { return w.browser.open(std::move(u)); };
        DesktopGoogleOAuth oauth(std::move(hooks), GoogleSignInTimings{std::chrono::milliseconds(2000)});
        const GoogleSignInOutcome token = await(oauth.signIn());
        // Two layers to check: the flow may have failed, or it may have ended without a token. The
        // double dereference below needs both to hold.
        QVERIFY(token && token->has_value());
        const Result<AuthUser> google = await(repo.loginWithGoogle(**token, std::nullopt));
        QVERIFY(google && google->email == QString("google.user@orva.test"));
    }

    // Takes one holder through a forgotten password, including a step back, and a second through a
    // change of password. In both the new password is entered before the code is requested, and it
    // is sent together with the code at the end.
    void passwordResetAndChange()
    {
        World w;
        w.svc.on("POST", "/auth/send-code", FakeService::Reply::envelope());
        w.svc.on("POST", "/auth/reset-password", FakeService::Reply::envelope());

        ForgotPasswordCubit reset(*w.repo);
        reset.enterEmail("not-an-email");
        QCOMPARE(reset.state().validationError, MaybeValidationError(AuthValidationError::invalidEmail));
        reset.enterEmail(" mailto:ann@example.com ");
        QCOMPARE(reset.step(), ForgotPasswordCubit::Step::NewPassword);
        QCOMPARE(reset.email(), QStringLiteral("ann@example.com"));
        // Differing entries are caught before a code is requested, so no mail goes out for input
        // that cannot be used.
        await(reset.sendOtpAsync("Other1!pass", "New1!pass"));
        QCOMPARE(reset.state().validationError, MaybeValidationError(AuthValidationError::passwordsDoNotMatch));
        QCOMPARE(w.svc.countTo("/auth/send-code"), 0);
        await(reset.sendOtpAsync("New1!pass", "New1!pass"));
        QCOMPARE(reset.step(), ForgotPasswordCubit::Step::Otp);
        QCOMPARE(w.svc.requestsTo("/auth/send-code").first().body,
                 QByteArray(R"({"email":"ann@example.com","purpose":"reset_password"})"));
        // Five digits are one short, so the confirmation is refused locally and the holder remains
        // usable.
        await(reset.confirmAsync("12345"));
        QCOMPARE(reset.state().validationError, MaybeValidationError(AuthValidationError::codeIncomplete));
        // Stepping back keeps the password, so the page can fill it in again. Sending once more
        // asks for a new code, which makes the count 2.
        reset.back();
        QCOMPARE(reset.step(), ForgotPasswordCubit::Step::NewPassword);
        QCOMPARE(reset.state().newPassword, std::optional<QString>("New1!pass"));
        await(reset.sendOtpAsync("New1!pass", "New1!pass"));
        QCOMPARE(w.svc.countTo("/auth/send-code"), 2);
        // Spaces around a pasted code are removed; the body below holds "123456".
        await(reset.confirmAsync(" 123456 "));
        QVERIFY(reset.isSuccess());
        QCOMPARE(w.svc.requestsTo("/auth/reset-password").first().body,
                 QByteArray(R"({"email":"ann@example.com","new_password":"New1!pass","code":"123456"})"));

        // Change mode starts on the new password with the account's e-mail as given.
        ForgotPasswordCubit change(*w.repo);
        change.skipToNewPassword("Ann@Example.com");
        QCOMPARE(change.step(), ForgotPasswordCubit::Step::NewPassword);
        // Six digits would pass the length check, but no code has been requested yet, so the step
        // itself is what is refused.
        await(change.confirmAsync("123456"));
        QCOMPARE(change.state().validationError, MaybeValidationError(AuthValidationError::invalidState));
        // Replaces the accepting route from the start of the test. The user sees the application's
        // text for code 1019, not "too many", and stays on the code step.
        w.svc.on("POST", "/auth/reset-password",
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1019, "too many"));
        await(change.sendOtpAsync("New1!pass", "New1!pass"));
        await(change.confirmAsync("123456"));
        QCOMPARE(change.step(), ForgotPasswordCubit::Step::Otp);
        QCOMPARE(change.errorText(), QStringLiteral("Too many failed attempts, please request a new code"));
        QVERIFY(!change.isSuccess());
    }
};

// Runs with a QCoreApplication and no GUI; an event loop is still needed for the loopback traffic.
// The moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstAuthSignInFlows)
#include "tst_auth_sign_in_flows.moc"
