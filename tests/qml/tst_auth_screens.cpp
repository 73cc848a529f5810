// The sign-in, sign-up, password and language screens, loaded offscreen with holders over loopback.
#include "app/composition.h"
#include "core/analytics/analytics_service.h"
#include "core/config/env_config.h"
#include "core/config/preference_keys.h"
#include "core/di/registry.h"
#include "core/language/language_manager.h"
#include "core/network/api/auth_api.h"
#include "core/router/app_router.h"
#include "core/storage/token_storage.h"
#include "fake_service.h"
#include "features/auth/auth_repository.h"
#include "features/auth/forgot_password_cubit.h"
#include "features/auth/google_sign_in_service.h"
#include "features/auth/login_cubit.h"
#include "features/auth/register_cubit.h"
#include "features/locale/locale_cubit.h"
#include "platform/preferences.h"
#include "platform/secure_store_memory.h"
#include "screen_rig.h"
#include "shared/toast_center.h"

#include <QCoroQml>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked QML module so that its plugin stays in the program and the page
// types can be created by name.
Q_IMPORT_QML_PLUGIN(OrvaPlugin)

namespace {

// By object name, through the object tree and the visual tree (repeated delegates are only in the latter).
QObject *find(QObject *root, const char *name)
{
    // A null root gives null, so lookups can be chained and a missing page ends in a failed check
    // at the caller.
    if (!root)
        return nullptr;
    if (QObject *o = root->findChild<QObject *>(QLatin1String(name)))
        return o;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        // Searches depth first and returns the first match. Each child is compared by name, then
        // searched through its own object tree and its visual children; the root itself is never
        // compared.
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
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
    // Setting the property from C++ is not an edit, so the signal must follow it, after the text
    // is in place. A page may rewrite the text in its handler, so tests read the property back
    // rather than trusting what they typed.
    field->setProperty("text", text);
    QMetaObject::invokeMethod(field, "textEdited", Q_ARG(QString, text));
}

void click(QObject *button)
{
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
}

QString errorOf(QObject *field)
{
    // A missing field gives a text of its own instead of an empty one; otherwise a check for "no
    // error" would pass on a field that does not exist.
    return field ? field->property("errorText").toString() : QStringLiteral("<no field>");
}

bool hasFocus(QObject *field)
{
    // The text field wraps the real input in its `field` property, and that inner item is what
    // takes the focus. Active focus also needs an active window, so callers poll this.
    auto *input = field ? field->property("field").value<QQuickItem *>() : nullptr;
    return input && input->hasActiveFocus();
}

QString lastToast()
{
    // New toasts are read from the end of the list; with none shown the result is an empty string,
    // which matches no expected message.
    const QVariantList t = di().get<ToastCenter>().toasts();
    return t.isEmpty() ? QString() : t.last().toMap().value(QStringLiteral("message")).toString();
}

} // namespace

class TstAuthScreens final : public QObject {
    Q_OBJECT
    Screen::Rig m_screen{QStringLiteral("tst_auth_screens"), {900, 700}, Screen::Language::Fixed};
    QTemporaryDir m_dir;

    // Shows the page in a window (so fields can take the focus) with the given initial properties;
    // the page makes its own holders through the registry.
    QQuickItem *show(const char *file, const QVariantMap &props = {}, bool fullWindow = true)
    {
        // The page is made through a one-line document that imports the module, as the router does.
        const QString type = QString::fromLatin1(file).section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        // The type name comes from the file name: "features/auth/LoginPage.qml" gives
        // "LoginPage.qml", then "LoginPage", and the document loaded is "LoginPage {}". The
        // folders in the path play no part in the lookup.
        QQuickItem *page = m_screen.loadRoot(type.toUtf8() + " {}", props);
        if (!page)
            return nullptr;
        m_screen.show();
        // Full pages are stretched to the window; a sheet passes false and keeps the size it gives
        // itself.
        if (fullWindow)
            page->setSize(QSizeF(900, 700));
        return page;
    }

private Q_SLOTS:
    void initTestCase() { QCoro::Qml::registerTypes(); }

    void init()
    {
        m_screen.start();
        // Sign-in is set up to fail, while sending a code and resetting a password succeed. A test
        // that needs other answers must set them after this.
        m_screen.app().service.on("POST", "/auth/login",
                                  FakeService::Reply::envelope(QJsonValue(QJsonValue::Undefined), 1003, "x", 401));
        m_screen.app().service.on("POST", "/auth/send-code", FakeService::Reply::envelope());
        m_screen.app().service.on("POST", "/auth/reset-password", FakeService::Reply::envelope());
    }

    void cleanup() { m_screen.stop(); }

    void signInMarksFieldsAndSendsNothingWhenEmpty()
    {
        QQuickItem *page = show("features/auth/LoginPage.qml");
        QVERIFY(page);
        QObject *email = find(page, "emailField");
        QObject *password = find(page, "passwordField");
        // With both fields empty, both are marked in one go and the focus goes to the first wrong
        // one. The request count then shows that the check happens before anything is sent.
        click(find(page, "signInButton"));
        QCOMPARE(errorOf(email), QStringLiteral("Email is required"));
        QCOMPARE(errorOf(password), QStringLiteral("Password is required"));
        QTRY_VERIFY(hasFocus(email));
        QCOMPARE(m_screen.app().service.countTo("/auth/login"), 0);
        // The marks follow a language switch at once.
        di().get<LanguageManager>().addEngine(m_screen.engine());
        di().get<LanguageManager>().setLanguage(QStringLiteral("vi"));
        const QString viEmail = QCoreApplication::translate("AuthValidation", "Email is required");
        // Guards the next comparison: with no catalogue loaded, translate() would return the
        // English source and the check after it would prove nothing.
        QVERIFY(viEmail != QStringLiteral("Email is required"));
        QCOMPARE(errorOf(email), viEmail);
        di().get<LanguageManager>().setLanguage(QStringLiteral("en"));
        QCOMPARE(errorOf(email), QStringLiteral("Email is required"));

        // Any character clears the "required" mark on the password. The e-mail is judged as it is
        // typed, so "ann@" is refused, but emptying it leaves no mark: "required" comes from
        // pressing the button.
        type(password, "x");
        QCOMPARE(errorOf(password), QString());
        type(email, "ann@");
        QCOMPARE(errorOf(email), QStringLiteral("Enter a valid email"));
        type(email, "");
        QCOMPARE(errorOf(email), QString());

        // Without the Google settings the whole Google block is absent.
        QVERIFY(!find(page, "googleSignIn")->property("visible").toBool());
        // The page goes before cleanup() stops the rig, so its holders do not outlive the services
        // they use.
        m_screen.dropPage();
    }

    void signInRewritesPastedLinkAndShowsTheServiceText()
    {
        QQuickItem *page = show("features/auth/LoginPage.qml");
        QVERIFY(page);
        QObject *email = find(page, "emailField");
        type(email, " mailto:ann@example.com?subject=hi ");
        type(find(page, "passwordField"), "Secret1!");
        click(find(page, "signInButton"));
        QCOMPARE(email->property("text").toString(), QStringLiteral("ann@example.com"));
        // The prepared reply carries the text "x", while the toast has a full sentence: the
        // wording is chosen by the client. Once it shows, the request has been recorded and
        // first() is valid.
        QTRY_COMPARE(lastToast(), QStringLiteral("Invalid email or password"));
        QCOMPARE(m_screen.app().service.requestsTo("/auth/login").first().json().toObject().value("email").toString(),
                 QStringLiteral("ann@example.com"));
        m_screen.dropPage();
    }

    void rememberedCredentialsFillTheForm()
    {
        // The entries must be in the store before the page is made, since the form is filled from
        // them on opening. The password and the check box are read without polling, as they arrive
        // together with the e-mail.
        m_screen.app().store->entries.insert(TokenStorage::kEmailKey, "ann@example.com");
        m_screen.app().store->entries.insert(TokenStorage::kPasswordKey, "Secret1!");
        QQuickItem *page = show("features/auth/LoginPage.qml");
        QVERIFY(page);
        QTRY_COMPARE(find(page, "emailField")->property("text").toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(find(page, "passwordField")->property("text").toString(), QStringLiteral("Secret1!"));
        QVERIFY(find(page, "rememberMe")->property("value").toBool());
        m_screen.dropPage();
    }

    void registrationDetailsStep()
    {
        // Both Google settings are needed before the page is created; without them the Google
        // block stays hidden, as the sign-in test checks.
        m_screen.app().setConfig(EnvConfig::Keys::googleDesktopClientId, "cid");
        m_screen.app().setConfig(EnvConfig::Keys::googleDesktopClientSecret, "sec");
        QQuickItem *page = show("features/auth/RegisterPage.qml");
        QVERIFY(page);
        // Google sign-in on this page runs through a holder of its own, apart from the `cubit`
        // that registers by e-mail.
        auto *google = page->property("googleCubit").value<LoginCubit *>();
        QVERIFY(google);
        QVERIFY(find(page, "googleSignIn")->property("visible").toBool());

        // A bad Google invite code is refused before anything starts.
        type(find(page, "googleInviteField"), "a-b");
        // "a-b" breaks two rules at once: it has 3 characters where 4 is the least, and a hyphen
        // is not allowed. The holder must not be loading afterwards.
        QMetaObject::invokeMethod(find(page, "googleSignIn"), "activated");
        QCOMPARE(errorOf(find(page, "googleInviteField")),
                 QStringLiteral("Invite code must be 4–20 letters, numbers, or underscores"));
        QVERIFY(!google->isLoading());

        type(find(page, "emailField"), "  MAILTO:Ann@Example.com?x=1 ");
        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(find(page, "registerDetailsStep"));
        QCOMPARE(find(page, "codeSentTo")->property("text").toString(), QStringLiteral("Code sent to Ann@Example.com"));

        // The invite code may stay empty, so it gets no mark while the other three fields do. The
        // focus goes to the topmost marked field.
        click(find(page, "createAccountButton"));
        QCOMPARE(errorOf(find(page, "codeField")), QStringLiteral("Enter the verification code"));
        QCOMPARE(errorOf(find(page, "nicknameField")), QStringLiteral("All fields are required"));
        QCOMPARE(errorOf(find(page, "passwordField")), QStringLiteral("All fields are required"));
        QCOMPARE(errorOf(find(page, "inviteField")), QString());
        QTRY_VERIFY(hasFocus(find(page, "codeField")));

        // Spaces are dropped and the rest is cut to six digits: "12 34 56 78" becomes 12345678,
        // then 123456.
        type(find(page, "codeField"), "12 34 56 78");
        QCOMPARE(find(page, "codeField")->property("text").toString(), QStringLiteral("123456"));
        type(find(page, "nicknameField"), "ann lee");
        QCOMPARE(errorOf(find(page, "nicknameField")),
                 QStringLiteral("Nickname can only contain letters, numbers, and underscores"));

        // "Change" goes back with the e-mail still typed; the details survive a new code.
        click(find(page, "changeEmailButton"));
        // The steps are swapped in and out, so the test waits until the step exists before looking
        // for its fields. The e-mail comes back exactly as typed, not as the cleaned address.
        QTRY_VERIFY(find(page, "registerEmailStep"));
        QCOMPARE(find(page, "emailField")->property("text").toString(),
                 QStringLiteral("  MAILTO:Ann@Example.com?x=1 "));
        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(find(page, "registerDetailsStep"));
        QTRY_VERIFY(!page->property("cubit")
                         .value<RegisterCubit *>()
                         ->isLoading()); // the new code's request has its answer before the page goes
        QCOMPARE(find(page, "codeField")->property("text").toString(), QStringLiteral("123456"));
        QCOMPARE(find(page, "nicknameField")->property("text").toString(), QStringLiteral("ann lee"));
        // The nickname "ann lee" has a space and never became valid, so no registration may have
        // reached the service.
        QCOMPARE(m_screen.app().service.countTo("/auth/register"), 0);
        m_screen.dropPage();
    }

    void changePasswordReturnsTrue()
    {
        // With an e-mail given, the page starts at the new password and skips the e-mail step, so
        // there is nothing to go back to and the back button is hidden.
        QQuickItem *page = show("features/auth/ForgotPasswordPage.qml", {{"email", "ann@example.com"}});
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<ForgotPasswordCubit *>();
        QVERIFY(cubit);
        QVERIFY(find(page, "forgotPasswordStep"));
        QVERIFY(!find(page, "backButton")->property("visible").toBool());

        type(find(page, "newPasswordField"), "New1!pass");
        type(find(page, "confirmPasswordField"), "New1!pasX");
        QCOMPARE(errorOf(find(page, "confirmPasswordField")), QStringLiteral("Passwords do not match"));
        // The two passwords differ in their last letter, so the press must send nothing and move
        // the focus to the confirmation.
        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(hasFocus(find(page, "confirmPasswordField")));
        QCOMPARE(m_screen.app().service.countTo("/auth/send-code"), 0);
        // Fixing the password re-checks the confirmation at once.
        type(find(page, "newPasswordField"), "New1!pasX");
        QCOMPARE(errorOf(find(page, "confirmPasswordField")), QString());

        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(find(page, "forgotOtpStep"));
        QVERIFY(find(page, "backButton")->property("visible").toBool());
        // Five digits are one short, so the press leaves an error under the field; the sixth lets
        // the reset go out.
        type(find(page, "codeField"), "12345");
        click(find(page, "resetPasswordButton"));
        QCOMPARE(errorOf(find(page, "codeField")), QStringLiteral("Enter the 6-digit code"));
        type(find(page, "codeField"), "123456");
        click(find(page, "resetPasswordButton"));
        QTRY_VERIFY(cubit->isSuccess());
        // The message depends on how the page was opened: "Password changed" with an e-mail handed
        // in, "Password reset successful" when the user typed it.
        QCOMPARE(lastToast(), QStringLiteral("Password changed"));
        m_screen.dropPage();
    }

    void passwordResetGoesThroughEveryStep()
    {
        QQuickItem *page = show("features/auth/ForgotPasswordPage.qml");
        QVERIFY(page);
        auto *cubit = page->property("cubit").value<ForgotPasswordCubit *>();
        QVERIFY(cubit);
        QVERIFY(find(page, "forgotEmailStep"));

        click(find(page, "continueButton"));
        QCOMPARE(errorOf(find(page, "emailField")), QStringLiteral("Email is required"));
        QTRY_VERIFY(hasFocus(find(page, "emailField")));
        type(find(page, "emailField"), "ann@");
        QCOMPARE(errorOf(find(page, "emailField")), QStringLiteral("Enter a valid email"));
        // Spaces around the address do not count as an error. The field keeps them, while the
        // holder stores the trimmed address, as the checks after the step show.
        type(find(page, "emailField"), " ann@example.com ");
        QCOMPARE(errorOf(find(page, "emailField")), QString());
        click(find(page, "continueButton"));
        // This step needs no answer from the service, so the next one must be there as soon as the
        // click returns. The old step may take a moment to leave, which is why its absence is
        // polled.
        QVERIFY(find(page, "forgotPasswordStep"));
        QTRY_VERIFY(!find(page, "forgotEmailStep")); // a step that was left goes away
        QCOMPARE(cubit->email(), QStringLiteral("ann@example.com"));

        // Back keeps what was typed on the way.
        QVERIFY(find(page, "backButton")->property("visible").toBool());
        click(find(page, "backButton"));
        QVERIFY(find(page, "forgotEmailStep"));
        QTRY_VERIFY(!find(page, "forgotPasswordStep"));
        QCOMPARE(find(page, "emailField")->property("text").toString(), QStringLiteral(" ann@example.com "));
        click(find(page, "continueButton"));
        QTRY_VERIFY(find(page, "forgotPasswordStep"));

        type(find(page, "newPasswordField"), "New1!pass");
        type(find(page, "confirmPasswordField"), "New1!pass");
        click(find(page, "sendCodeButton"));
        QTRY_VERIFY(find(page, "forgotOtpStep"));
        QCOMPARE(find(page, "codeSentTo")->property("text").toString(), QStringLiteral("Code sent to ann@example.com"));
        // The space is removed first and the length cut afterwards: "1234 567" becomes 1234567,
        // then 123456. Cutting first would have left five digits.
        type(find(page, "codeField"), "1234 567");
        QCOMPARE(find(page, "codeField")->property("text").toString(), QStringLiteral("123456"));
        click(find(page, "resetPasswordButton"));
        QTRY_VERIFY(cubit->isSuccess());
        QCOMPARE(lastToast(), QStringLiteral("Password reset successful"));
        // The body must carry the cleaned code, and as a JSON string: toString() on a number would
        // give an empty text.
        QCOMPARE(m_screen.app()
                     .service.requestsTo("/auth/reset-password")
                     .first()
                     .json()
                     .toObject()
                     .value("code")
                     .toString(),
                 QStringLiteral("123456"));
        m_screen.dropPage();
    }

    void languagePickerAppliesOnlyOnConfirm()
    {
        auto prefs = std::make_shared<Preferences>(m_dir.filePath("locale.ini"));
        // The sheet finds this same object through the registry, so it has to be registered before
        // show(). The list of system languages is fixed to en-US, which makes "en" the starting
        // choice on any machine.
        auto held = std::make_shared<LocaleCubit>(prefs, nullptr, di().get<LanguageManager>(),
                                                  [] { return QStringList{"en-US"}; });
        di().registerReady<LocaleCubit>(held);
        LocaleCubit &locale = *held;
        QQuickItem *sheet = show("features/locale/LanguagePickerSheet.qml", {}, false);
        QVERIFY(sheet);
        // A tap changes `pending` and the row's mark; the language in use stays "en" until the
        // confirm button is pressed.
        QMetaObject::invokeMethod(find(sheet, "language_zh"), "tapped");
        QCOMPARE(sheet->property("pending").toString(), QStringLiteral("zh"));
        QCOMPARE(locale.locale(), QStringLiteral("en"));
        QVERIFY(find(sheet, "language_zh")->property("selected").toBool());
        // A pointer tap on a row marks it the same way, and only it.
        sheet->setWidth(400);
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.window()));
        auto *vi = qobject_cast<QQuickItem *>(find(sheet, "language_vi"));
        QVERIFY(vi);
        // The row is 400 - 32 = 368 wide once the layout has followed the sheet. The click
        // position is computed from that size, so clicking earlier could miss the row.
        QTRY_COMPARE(vi->width(), 400.0 - 32);
        QTest::mouseClick(m_screen.window(), Qt::LeftButton, {},
                          vi->mapToScene(QPointF(vi->width() / 2, vi->height() / 2)).toPoint());
        QCOMPARE(sheet->property("pending").toString(), QStringLiteral("vi"));
        QVERIFY(vi->property("selected").toBool());
        QVERIFY(!find(sheet, "language_zh")->property("selected").toBool());
        // Choosing zh again after vi shows that the last choice wins: confirming applies zh and
        // writes it to the preferences.
        QMetaObject::invokeMethod(find(sheet, "language_zh"), "tapped");
        click(find(sheet, "confirmLanguageButton"));
        QCOMPARE(locale.locale(), QStringLiteral("zh"));
        QCOMPARE(prefs->getString(PrefKeys::appLocale), std::optional<QString>("zh"));
        m_screen.dropPage();
        // The chosen language lives on in the language manager after the sheet is gone, so a
        // second holder over the same preferences switches it back to English.
        LocaleCubit back(prefs, nullptr, di().get<LanguageManager>(), [] { return QStringList{"en-US"}; });
        back.setLocale("en");
    }
};

QTEST_MAIN(TstAuthScreens)
#include "tst_auth_screens.moc"
