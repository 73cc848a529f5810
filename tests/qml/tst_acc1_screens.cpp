// The sign-in, sign-up, password and language screens, loaded offscreen with holders over loopback.
#include "analytics_service.h"
#include "app_router.h"
#include "auth_api.h"
#include "auth_repository.h"
#include "env_config.h"
#include "fake_service.h"
#include "forgot_password_cubit.h"
#include "google_sign_in_service.h"
#include "language_manager.h"
#include "locale_cubit.h"
#include "login_cubit.h"
#include "preference_keys.h"
#include "preferences.h"
#include "register_cubit.h"
#include "registry.h"
#include "secure_store_memory.h"
#include "toast_center.h"
#include "token_storage.h"

#include <QCoroQml>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Pulls the statically linked QML module into the program; without it "import Orva" in show()
// would not resolve.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

// By object name, through the object tree and the visual tree (repeated delegates are only in the latter).
QObject *find(QObject *root, const char *name)
{
    if (!root)
        return nullptr;
    // The object tree comes first because findChild searches it at all depths in one call; the
    // visual walk below is the fallback.
    if (QObject *o = root->findChild<QObject *>(QLatin1String(name)))
        return o;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            // Each visual child starts both searches again, so an object owned by a repeated
            // delegate is found too.
            if (QObject *o = find(child, name))
                return o;
        }
    }
    return nullptr;
}

// What a user's edit does to an AppTextField: the text changes, then the field reports the edit.
void type(QObject *field, const QString &text)
{
    QVERIFY(field);
    field->setProperty("text", text);
    // Setting the property from code does not count as a user edit, so the signal has to be sent
    // by hand.
    QMetaObject::invokeMethod(field, "textEdited", Q_ARG(QString, text));
}

// Emits the signal directly, without a mouse event. Position, size and the enabled state play no
// part, so this cannot show that a button is reachable.
void click(QObject *button)
{
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
}

// A missing field yields a marker text instead of an empty one; otherwise a check for "no error"
// would pass on a field that is not there.
QString errorOf(QObject *field)
{
    return field ? field->property("errorText").toString() : QStringLiteral("<no field>");
}

// The focus sits on the inner input, which the field exposes as its "field" property, and not on
// the field itself. Callers poll this with QTRY_VERIFY.
bool hasFocus(QObject *field)
{
    auto *input = field ? field->property("field").value<QQuickItem *>() : nullptr;
    return input && input->hasActiveFocus();
}

// New toasts are at the end of the list. Empty means none was shown since init() cleared the
// shared centre.
QString lastToast()
{
    const QVariantList t = ToastCenter::instance().toasts();
    return t.isEmpty() ? QString() : t.last().toMap().value(QStringLiteral("message")).toString();
}

} // namespace

// One fake service serves all the tests, while init() rebuilds the store, the repository chain,
// the engine and the window before each one. A test creates its cubit, shows a page with it, makes
// the page its parent and deletes the page at the end, which frees both.
class TstAcc1Screens final : public QObject {
    Q_OBJECT
    FakeService m_svc;
    // Shared with TokenStorage, so a test can plant entries that the code under test then reads.
    std::shared_ptr<InMemorySecureStore> m_store;
    std::unique_ptr<TokenStorage> m_tokens;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<AuthApi> m_api;
    std::unique_ptr<AuthRepository> m_repo;
    std::unique_ptr<GoogleSignInService> m_google;
    // Declared before the window, so that the window goes first on destruction, the same order
    // cleanup() uses.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QTemporaryDir m_dir;

    // Shows the page in a window (so fields can take the focus) with the given initial properties.
    QQuickItem *show(const char *file, const QVariantMap &props, bool fullWindow = true)
    {
        // The page is made through a one-line document that imports the module, as the router does.
        const QString type = QString::fromLatin1(file).section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        QQmlComponent c(m_engine.get());
        // Only the base name of the path counts: "features/auth/LoginPage.qml" becomes the type
        // LoginPage and the document "LoginPage {}". The URL is just a base for the inline text
        // and need not exist.
        c.setData(QStringLiteral("import QtQuick\nimport Orva\n%1 {}\n").arg(type).toUtf8(),
                  QUrl(QStringLiteral("qrc:/tst_acc1_screens/") + type + QStringLiteral("Host.qml")));
        if (c.isError()) {
            for (const QQmlError &e : c.errors())
                qWarning().noquote() << e.toString();
            return nullptr;
        }
        // The properties are set during creation, so the page has its cubit before its completion
        // handlers run. The caller owns the result.
        auto *page = qobject_cast<QQuickItem *>(c.createWithInitialProperties(props));
        if (!page) {
            qWarning() << c.errorString();
            return nullptr;
        }
        // Sets only the visual parent. The window does not own the page, so each test has to
        // delete it.
        page->setParentItem(m_window->contentItem());
        // A sheet passes false and keeps the size it gives itself.
        if (fullWindow)
            page->setSize(QSizeF(900, 700));
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to happen before any QML deals with the results of coroutines.
        QCoro::Qml::registerTypes();
        QVERIFY(m_svc.start());
        // Sign-in is always refused here. The reply carries "x", yet the sign-in test expects
        // "Invalid email or password", so the toast wording is not taken from that string.
        m_svc.on("POST", "/auth/login",
                 FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1003, "x", 401));
        m_svc.on("POST", "/auth/send-code", FakeService::Reply::envelope());
        m_svc.on("POST", "/auth/reset-password", FakeService::Reply::envelope());
    }

    void init()
    {
        // These three are shared by the whole process, so anything one test leaves in them, such
        // as the Google settings, would reach the next.
        EnvConfig::resetForTesting();
        AppRouter::instance().resetForTesting();
        ToastCenter::instance().clear();
        // Drops the recorded requests, so that the countTo checks start at zero. The routes set up
        // in initTestCase are still needed.
        m_svc.clearRequests();
        m_store = std::make_shared<InMemorySecureStore>();
        // From here each object is built on the one before: storage on the store, the API on the
        // HTTP client, the repository on the API and the storage. They are passed by reference, so
        // a test must not replace one while a cubit is alive.
        m_tokens = std::make_unique<TokenStorage>(m_store);
        m_http = std::make_unique<HttpClient>(QUrl(m_svc.baseUrl()));
        m_api = std::make_unique<AuthApi>(*m_http);
        m_repo = std::make_unique<AuthRepository>(
            *m_api, *m_tokens, [] {}, nullptr);
        m_google =
            std::make_unique<GoogleSignInService>(std::make_unique<DesktopGoogleOAuth>(DesktopGoogleOAuth::Hooks{}));
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(900, 700);
        m_window->show();
    }

    void cleanup()
    {
        // The window goes before the engine, because the items it shows were created by that
        // engine. This also runs after a failed test.
        m_window.reset();
        m_engine.reset();
    }

    void signInMarksFieldsAndSendsNothingWhenEmpty()
    {
        // Has no owner until setParent below, which is why the failure path deletes it by hand.
        auto *cubit = new LoginCubit(*m_repo, *m_google, *m_tokens);
        QQuickItem *page = show("features/auth/LoginPage.qml", {{"cubit", QVariant::fromValue<QObject *>(cubit)}});
        if (!page)
            delete cubit;
        QVERIFY(page);
        cubit->setParent(page);
        QObject *email = find(page, "emailField");
        QObject *password = find(page, "passwordField");
        click(find(page, "signInButton"));
        QCOMPARE(errorOf(email), QStringLiteral("Email is required"));
        QCOMPARE(errorOf(password), QStringLiteral("Password is required"));
        // Of the two marked fields the first one gets the focus.
        QTRY_VERIFY(hasFocus(email));
        QCOMPARE(m_svc.countTo("/auth/login"), 0);
        // The marks follow a language switch at once.
        LanguageManager::instance().addEngine(m_engine.get());
        LanguageManager::instance().setLanguage(QStringLiteral("vi"));
        // Looked up in the same catalogue rather than written out. Without a translation
        // translate() returns the source text, so the check below makes sure that the next
        // comparison proves something.
        const QString viEmail = QCoreApplication::translate("AuthValidation", "Email is required");
        QVERIFY(viEmail != QStringLiteral("Email is required"));
        QCOMPARE(errorOf(email), viEmail);
        // The language manager outlives this test and init() does not reset it, while the other
        // tests compare English texts.
        LanguageManager::instance().setLanguage(QStringLiteral("en"));
        QCOMPARE(errorOf(email), QStringLiteral("Email is required"));

        type(password, "x");
        // The first edit takes away the "required" mark, even for a password of one character.
        QCOMPARE(errorOf(password), QString());
        type(email, "ann@");
        // A half-typed address is marked while typing, but emptying the field again removes the
        // mark instead of bringing back "required".
        QCOMPARE(errorOf(email), QStringLiteral("Enter a valid email"));
        type(email, "");
        QCOMPARE(errorOf(email), QString());

        // Without the Google settings the whole Google block is absent.
        QVERIFY(!find(page, "googleSignIn")->property("visible").toBool());
        // Deletes the cubit along with the page, while the repository it refers to still exists.
        delete page;
    }

    void signInRewritesPastedLinkAndShowsTheServiceText()
    {
        auto *cubit = new LoginCubit(*m_repo, *m_google, *m_tokens);
        QQuickItem *page = show("features/auth/LoginPage.qml", {{"cubit", QVariant::fromValue<QObject *>(cubit)}});
        cubit->setParent(page);
        QObject *email = find(page, "emailField");
        type(email, " mailto:ann@example.com?subject=hi ");
        type(find(page, "passwordField"), "Secret1!");
        click(find(page, "signInButton"));
        // The field itself is rewritten as soon as the button is pressed: blanks, the scheme and
        // the query are gone before any reply arrives.
        QCOMPARE(email->property("text").toString(), QStringLiteral("ann@example.com"));
        QTRY_COMPARE(lastToast(), QStringLiteral("Invalid email or password"));
        // Read only after the toast, when the request must have reached the service, so first()
        // has something to return.
        QCOMPARE(m_svc.requestsTo("/auth/login").first().json().toObject().value("email").toString(),
                 QStringLiteral("ann@example.com"));
        delete page;
    }

    void rememberedCredentialsFillTheForm()
    {
        // Planted before the cubit is built, as if an earlier run had saved them.
        m_store->entries.insert(TokenStorage::kEmailKey, "ann@example.com");
        m_store->entries.insert(TokenStorage::kPasswordKey, "Secret1!");
        auto *cubit = new LoginCubit(*m_repo, *m_google, *m_tokens);
        QQuickItem *page = show("features/auth/LoginPage.qml", {{"cubit", QVariant::fromValue<QObject *>(cubit)}});
        cubit->setParent(page);
        // Loading finishes later, so the first check polls. The password and the check box are
        // then tested at once and must have been filled in the same go.
        QTRY_COMPARE(find(page, "emailField")->property("text").toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(find(page, "passwordField")->property("text").toString(), QStringLiteral("Secret1!"));
        QVERIFY(find(page, "rememberMe")->property("value").toBool());
        delete page;
    }

    void registrationDetailsStep()
    {
        // Both settings have to be there before the page is created. With them the Google block is
        // visible, while the sign-in test, which runs without them, expects it hidden.
        EnvConfig::setForTesting(EnvConfig::Keys::googleDesktopClientId, "cid");
        EnvConfig::setForTesting(EnvConfig::Keys::googleDesktopClientSecret, "sec");
        auto *cubit = new RegisterCubit(*m_repo);
        auto *google = new LoginCubit(*m_repo, *m_google, *m_tokens);
        QQuickItem *page =
            show("features/auth/RegisterPage.qml", {{"cubit", QVariant::fromValue<QObject *>(cubit)},
                                                    {"googleCubit", QVariant::fromValue<QObject *>(google)}});
        cubit->setParent(page);
        google->setParent(page);
        QVERIFY(find(page, "googleSignIn")->property("visible").toBool());

        // A bad Google invite code is refused before anything starts.
        type(find(page, "googleInviteField"), "a-b");
        // "a-b" breaks both rules, with three characters and a hyphen. The Google button reports
        // "activated", so click() would not do here.
        QMetaObject::invokeMethod(find(page, "googleSignIn"), "activated");
        QCOMPARE(errorOf(find(page, "googleInviteField")),
                 QStringLiteral("Invite code must be 4–20 letters, numbers, or underscores"));
        // The refusal comes before the flow starts, so the cubit must not have gone into its
        // loading state.
        QVERIFY(!google->isLoading());

        type(find(page, "emailField"), "  MAILTO:Ann@Example.com?x=1 ");
        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(find(page, "registerDetailsStep"));
        // The scheme is recognised in capitals too, while the address keeps its own case.
        QCOMPARE(find(page, "codeSentTo")->property("text").toString(), QStringLiteral("Code sent to Ann@Example.com"));

        click(find(page, "createAccountButton"));
        // Each required field gets its mark in one press: the code has a text of its own, nickname
        // and password share one. The invite code is optional and stays unmarked.
        QCOMPARE(errorOf(find(page, "codeField")), QStringLiteral("Enter the verification code"));
        QCOMPARE(errorOf(find(page, "nicknameField")), QStringLiteral("All fields are required"));
        QCOMPARE(errorOf(find(page, "passwordField")), QStringLiteral("All fields are required"));
        QCOMPARE(errorOf(find(page, "inviteField")), QString());
        QTRY_VERIFY(hasFocus(find(page, "codeField")));

        type(find(page, "codeField"), "12 34 56 78");
        // Blanks are dropped and the rest is cut to six digits, so 12345678 becomes 123456 in the
        // field itself.
        QCOMPARE(find(page, "codeField")->property("text").toString(), QStringLiteral("123456"));
        type(find(page, "nicknameField"), "ann lee");
        QCOMPARE(errorOf(find(page, "nicknameField")),
                 QStringLiteral("Nickname can only contain letters, numbers, and underscores"));

        // "Change" goes back with the e-mail still typed; the details survive a new code.
        click(find(page, "changeEmailButton"));
        QTRY_VERIFY(find(page, "registerEmailStep"));
        // Kept exactly as typed, blanks and scheme included; only the address sent and shown was
        // cleaned.
        QCOMPARE(find(page, "emailField")->property("text").toString(),
                 QStringLiteral("  MAILTO:Ann@Example.com?x=1 "));
        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(find(page, "registerDetailsStep"));
        // The details step was left and entered again, so these values cannot live only in fields
        // that are made anew with the step.
        QCOMPARE(find(page, "codeField")->property("text").toString(), QStringLiteral("123456"));
        QCOMPARE(find(page, "nicknameField")->property("text").toString(), QStringLiteral("ann lee"));
        // The details were never valid, so pressing "create" must not have reached the service.
        QCOMPARE(m_svc.countTo("/auth/register"), 0);
        delete page;
    }

    void changePasswordReturnsTrue()
    {
        auto *cubit = new ForgotPasswordCubit(*m_repo);
        QQuickItem *page = show("features/auth/ForgotPasswordPage.qml",
                                {{"cubit", QVariant::fromValue<QObject *>(cubit)}, {"email", "ann@example.com"}});
        cubit->setParent(page);
        // The password step comes first here and the code step second, so there is nothing to go
        // back to yet.
        QVERIFY(find(page, "forgotPasswordStep"));
        QVERIFY(!find(page, "backButton")->property("visible").toBool());

        type(find(page, "newPasswordField"), "New1!pass");
        // Differs from the password only in its last character.
        type(find(page, "confirmPasswordField"), "New1!pasX");
        QCOMPARE(errorOf(find(page, "confirmPasswordField")), QStringLiteral("Passwords do not match"));
        click(find(page, "sendCodeButton"));
        // The mismatch stops the request and moves the focus to the confirmation, the field to be
        // corrected.
        QTRY_VERIFY(hasFocus(find(page, "confirmPasswordField")));
        QCOMPARE(m_svc.countTo("/auth/send-code"), 0);
        // Fixing the password re-checks the confirmation at once.
        type(find(page, "newPasswordField"), "New1!pasX");
        // The confirmation was not touched, so its mark can only go if an edit of the other field
        // checks it again.
        QCOMPARE(errorOf(find(page, "confirmPasswordField")), QString());

        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(find(page, "forgotOtpStep"));
        QVERIFY(find(page, "backButton")->property("visible").toBool());
        type(find(page, "codeField"), "12345");
        click(find(page, "resetPasswordButton"));
        // Five digits are refused on the page; the same button works once the sixth is there.
        QCOMPARE(errorOf(find(page, "codeField")), QStringLiteral("Enter the 6-digit code"));
        type(find(page, "codeField"), "123456");
        click(find(page, "resetPasswordButton"));
        // Depends on the service's reply, so it is polled. The toast is then checked at once and
        // must be there by the time success is reported.
        QTRY_VERIFY(cubit->isSuccess());
        QCOMPARE(lastToast(), QStringLiteral("Password changed"));
        delete page;
    }

    void languagePickerAppliesOnlyOnConfirm()
    {
        auto prefs = std::make_shared<Preferences>(m_dir.filePath("locale.ini"));
        // The system language list is passed in, so "en-US" gives "en" whatever machine this runs
        // on. Lives on the stack, so the sheet that points to it has to be deleted first.
        LocaleCubit locale(prefs, nullptr, [] { return QStringList{"en-US"}; });
        QQuickItem *sheet = show("features/locale/LanguagePickerSheet.qml",
                                 {{"localeCubit", QVariant::fromValue<QObject *>(&locale)}}, false);
        QVERIFY(sheet);
        QMetaObject::invokeMethod(find(sheet, "language_zh"), "tapped");
        QCOMPARE(sheet->property("pending").toString(), QStringLiteral("zh"));
        // A tap changes only the sheet's pending choice. The mark in the list follows that choice,
        // while the cubit keeps the old language until it is confirmed.
        QCOMPARE(locale.locale(), QStringLiteral("en"));
        QVERIFY(find(sheet, "language_zh")->property("selected").toBool());
        click(find(sheet, "confirmLanguageButton"));
        QCOMPARE(locale.locale(), QStringLiteral("zh"));
        // Confirming also writes the choice to the preferences, not just to the cubit.
        QCOMPARE(prefs->getString(PrefKeys::appLocale), std::optional<QString>("zh"));
        delete sheet;
        LocaleCubit back(prefs, nullptr, [] { return QStringList{"en-US"}; });
        // Goes through a new cubit over the same preferences and puts English back, so the Chinese
        // choice does not outlast this test.
        back.setLocale("en");
    }
};

// Unlike a core-only test, this one creates windows and so needs the GUI application object that
// this macro sets up.
QTEST_MAIN(TstAcc1Screens)
#include "tst_acc1_screens.moc"
